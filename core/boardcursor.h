#pragma once

#include "board.h"
#include "screen.h"

namespace prism {

enum class CursorStep { Up, Down, Left, Right };

// The cells whose drawing a cursor change touched, 0 where none.
struct CursorChange {
  CellIndex left = 0;     // the cell the cursor's frame left
  CellIndex entered = 0;  // the cell it is drawn on now
  bool Any() const { return left != 0 || entered != 0; }
};

// The board's keyboard cursor. It is drawn only once the keyboard has been
// used on the board, so a mouse player never sees it; a mouse press puts it
// away until the next arrow key, which shows it again where it stood.
class BoardCursor {
 public:
  static constexpr CellIndex kStartCell = CellAt(kBoardSide / 2, kBoardSide / 2);

  CellIndex Cell() const { return cell_; }
  bool Shown() const { return shown_; }

  // An arrow key: a hidden cursor appears where it stands, a shown one moves
  // one cell and stops at the edges.
  CursorChange Step(CursorStep step) {
    if (!shown_) return Show();
    int row = RowOf(cell_), column = ColumnOf(cell_);
    switch (step) {
      case CursorStep::Up: --row; break;
      case CursorStep::Down: ++row; break;
      case CursorStep::Left: --column; break;
      case CursorStep::Right: ++column; break;
    }
    if (row < 0 || row >= kBoardSide || column < 0 || column >= kBoardSide) return {};
    const CellIndex from = cell_;
    cell_ = CellAt(row, column);
    return {from, cell_};
  }

  CursorChange Show() {
    if (shown_) return {};
    shown_ = true;
    return {0, cell_};
  }

  CursorChange Hide() {
    if (!shown_) return {};
    shown_ = false;
    return {cell_, 0};
  }

 private:
  CellIndex cell_ = kStartCell;
  bool shown_ = false;
};

// The board pixel a key press on `cell` stands for: the cell's middle, well
// inside the bounds a mouse press is held to.
constexpr ScreenPoint CellPressPoint(CellIndex cell) {
  return {CellLeft(cell) + kCellPixels / 2, CellTop(cell) + kCellPixels / 2};
}

}  // namespace prism
