#pragma once

#include <QDialog>
#include <array>

#include "game/rules/highscorelist.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace prism {

struct Pictures;

// Where the headline's words stand in the list panel: the left edge of a
// left-aligned column, or the right edge of a right-aligned one.
struct HeadlineColumn {
  int edge;
  bool rightAligned;
};
inline constexpr HeadlineColumn kHeadlineColumns[] = {{10, false}, {53, false}, {231, true}, {286, true}};

// The list of the ten best games; at the end of a good game it inserts the
// score and asks for a name.
class THighScoreForm : public QDialog, public HighScoreView {
 public:
  THighScoreForm(GameState& state, const Pictures& pictures, bool startedFromCdRom, QWidget* parent);

  // Shows the window modally; the rules read the mode from the game state.
  void ShowModal();

  HighScoreList& Rules() { return rules_; }
  QLabel* NameLabel(int place) const { return names_[Slot(place)]; }
  QLabel* LevelLabel(int place) const { return levels_[Slot(place)]; }
  QLabel* ScoreLabel(int place) const { return scores_[Slot(place)]; }
  QLineEdit* NeuerEintrag() { return EntryField(); }
  QPushButton* EraseButton() const { return eraseButton_; }
  QPushButton* OKButton() const { return okButton_; }

  // HighScoreView
  void MoveWindow(std::int32_t left, std::int32_t top) override;
  void SetNameLabel(int place, const std::string& text) override;
  void SetLevelLabel(int place, const std::string& text) override;
  void SetScoreLabel(int place, const std::string& text) override;
  void ClearEntryField() override;
  void ShowEntryField() override;
  void HideEntryField() override;
  void MoveEntryField(int top) override;
  void FocusEntryField() override;
  std::string EntryText() const override;
  void FocusOKButton() override;
  void ShowInformation(const std::string& text) override;
  void ShowIoError(const std::string& text) override;
  void CloseWindow() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  static std::size_t Slot(int place) { return static_cast<std::size_t>(place - 1); }
  QLineEdit* EntryField();

  HighScoreList rules_;
  std::array<QLabel*, kHighScorePlaces> names_{};
  std::array<QLabel*, kHighScorePlaces> levels_{};
  std::array<QLabel*, kHighScorePlaces> scores_{};
  QWidget* panel_ = nullptr;
  QLineEdit* neuerEintrag_ = nullptr;
  QPushButton* eraseButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace prism
