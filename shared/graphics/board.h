#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>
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
// The same at a screen's device pixel ratio: the background drawn for it.
QImage MakeHintergrund(double ratio);

// Where the cells lie in the board picture composed at a device pixel ratio,
// in device pixels: every cell the same whole number of pixels, so that a
// stone drawn for the ratio fits each cell exactly and no cell's edge falls
// between pixels. At ratio 1 these are the constants of core/board.h.
struct BoardGeometry {
  double ratio = 1.0;
  int origin = kBoardOrigin;  // top-left corner of cell 1
  int cell = kCellPixels;
  int side = kBoardPixels;    // the whole picture

  int CellLeft(CellIndex c) const { return origin + cell * ColumnOf(c); }
  int CellTop(CellIndex c) const { return origin + cell * RowOf(c); }
  int End() const { return origin + kBoardSide * cell; }
  // The cell's square in device pixels; empty for other cells.
  QRect DeviceCellArea(CellIndex c) const;
};
BoardGeometry BoardGeometryFor(double ratio);

// A press at `logical` (widget coordinates, as Qt reports them) on a board
// composed at `ratio`, as the point of the 1x board that the rules take: the
// device pixel under the press, and from it the 1x pixel at the same place of
// the same cell, so that a press lands in the cell drawn under it at every
// ratio. At ratio 1 the press's own point.
QPoint BoardPointAt(QPointF logical, double ratio);

// Lines inside a cell's edge, in 1x pixels: `inset` from the edge, `width` wide.
struct FrameLine {
  int inset;
  int width;
  QColor colour;
};
// Draws them with a widget's painter over a board composed at g.ratio, in the
// screen's own pixels: each inset and width times the ratio rounded, on the
// cell's device square.
void DrawDenseFrame(QPainter& painter, const BoardGeometry& g, CellIndex cell, const std::vector<FrameLine>& lines);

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
// The same at `ratio`: nine small cells of the set each way.
QImage MakeEmptyZiel(double ratio);

// Redraws the 180 x 180 goal picture: black, with the small stone of every
// occupied cell copied in whole (made 180 x 180 RGB32 when it is not).
void ShowZiel(QImage& ziel180, const Pictures& pictures, const Layout& goal);

// The editor's white grid on its copy of the background: ten lines each way
// covering pixels 45 to 404. On a background at a ratio other than 1 (its
// devicePixelRatio), the lines lie on that ratio's cell edges, as many device
// pixels wide as the ratio rounds to.
void DrawGrid(QImage& hintergrund);

}  // namespace prism
