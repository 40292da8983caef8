#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace prism {

enum class LevelDialogVariant { Game, Editor };

// Asks for the number of a level between 1 and an upper bound that the owner
// gives at every showing. Created once and shown again and again; each
// showing starts from the same content.
class TLoadLevelForm : public QDialog {
  Q_OBJECT

 public:
  explicit TLoadLevelForm(LevelDialogVariant variant, QWidget* parent = nullptr);

  // Shows the dialog modally for levels 1 to upperBound; the level chosen,
  // or nothing when cancelled.
  std::optional<std::uint16_t> ChooseLevel(std::uint16_t upperBound);
  // The bound the next showing offers, for owners that show the dialog themselves.
  void SetUpperBound(int upperBound) { nextUpperBound_ = upperBound; }

  // The level accepted by the last showing; empty unless it closed with OK.
  std::optional<int> chosenLevel() const { return chosenLevel_; }
  // The upper bound offered by the current or last showing.
  int upperBound() const { return upperBound_; }

  QLabel* LevelAnzahl() const { return levelAnzahl_; }
  QLineEdit* EditLevel() const { return editLevel_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }

  void setVisible(bool visible) override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  // Whether the dialog may close with `result`; stores the level when it may.
  bool FormCloseQuery(int result);
  void OKBtnClick();
  void CancelBtnClick();

  int nextUpperBound_ = 0;
  int upperBound_ = 0;
  std::optional<int> chosenLevel_;
  bool placed_ = false;

  QFrame* bevel1_ = nullptr;
  QLabel* levelAnzahl_ = nullptr;
  QLineEdit* editLevel_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
};

}  // namespace prism
