#pragma once

#include <QString>

#include "core/board.h"

class QWidget;

namespace prism {

class BoardView;

// The board as a screen reader sees it: 81 cells, one accessible child each,
// named "Zeile 4, Spalte 5: Stein mit Pfeil nach oben" (with a pending ring
// choice), read from the board as asked. The board moves the reader's focus
// to the cell under its cursor with FocusCell(); Qt 6.4 carries a focus
// change to AT-SPI with the cell, whose name the reader then speaks.
// InstallBoardAccessibility() once before the first board is shown.
void InstallBoardAccessibility();
void FocusCell(BoardView* board, CellIndex cell);

}  // namespace prism
