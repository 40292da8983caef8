#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "core/levelfile.h"
#include "game/rules/levelrecords.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace prism {

// The level overview: every level of the file in a grid with the player's
// fewest moves against par and best points; Enter or "Spielen" starts a new
// game at the chosen level.
class TLevelOverview : public QDialog {
  Q_OBJECT

 public:
  TLevelOverview(const LevelTable& levels, const LevelRecords& records, QWidget* parent);

  // Shows the window modally with `current` chosen; the level to start at,
  // or nothing when the window was closed.
  std::optional<std::uint16_t> ChooseLevel(std::uint16_t current);

  // Draws the cells and the line about par afresh, e.g. when a par arrived.
  void Refresh(int parsOpen);

  QTableWidget* Grid() const { return grid_; }
  QLabel* ParLine() const { return parLine_; }
  QPushButton* PlayButton() const { return play_; }

  // What a cell shows and what a screen reader says about it.
  static QString CellText(std::uint16_t level, const LevelBest* best);
  static QString AccessibleText(std::uint16_t level, const LevelBest* best);

 private:
  void Choose();

  const LevelTable& levels_;
  const LevelRecords& records_;
  QTableWidget* grid_ = nullptr;
  QLabel* legend_ = nullptr;
  QLabel* parLine_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* close_ = nullptr;
  std::optional<std::uint16_t> chosen_;
};

}  // namespace prism
