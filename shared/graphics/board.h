#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "core/board.h"
#include "core/moves.h"
#include "shared/graphics/keyed.h"
#include "shared/graphics/pictures.h"

namespace prism {

inline constexpr int kBoardPixels = 450;   // the board and Hintergrund are square
inline constexpr int kZielPixels = 180;    // the small goal picture
inline constexpr int kKleinCellPixels = 20;

// Hintergrund as the programs keep it: the decoded background in a 450 x 450
// RGB32 bitmap, which every repaint copies with one memcpy. (An RGB888
// Hintergrund works too, at a few times the cost per repaint.)
QImage MakeHintergrund();

// Top-left corner of a cell (1..81) on the board.
QPoint CellCorner(CellIndex cell);

// The square a cell (1..81) covers on the board; empty for other cells.
QRect CellArea(CellIndex cell);

// Draws the stone of `cell` in `current` with its key at the cell's corner,
// over whatever the board shows there. Cells outside 1..81 and kinds outside
// 1..12 draw nothing.
void ShowStone(QImage& board, const Pictures& pictures, const Layout& current, CellIndex cell);

// The ring picture on ringPlus, then on ringMinus, each when above 0.
void ShowRing(QImage& board, const Pictures& pictures, const MoveState& state);

// Copies Hintergrund onto the board (made 450 x 450 RGB32 when it is not)
// and draws the stones of cells 1 to 81: the board painting both programs share.
void PaintBoardStones(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current);

// The game's board painting: background, the 81 stones, then the rings.
void SpielfeldPaint(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current,
                    const MoveState& state);

// The goal picture before anything is drawn into it: 180 x 180 black.
QImage MakeEmptyZiel();

// Redraws the 180 x 180 goal picture: black, with the small stone of every
// occupied cell copied in whole (made 180 x 180 RGB32 when it is not).
void ShowZiel(QImage& ziel180, const Pictures& pictures, const Layout& goal);

// The editor's white grid on its copy of the background: ten lines each way
// covering pixels 45 to 404.
void DrawGrid(QImage& hintergrund);

}  // namespace prism
