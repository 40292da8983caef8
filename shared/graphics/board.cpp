/*
 * Composes the board picture and the small goal picture from a background and stone pictures. At
 * ratio 1 the board is kBoardPixels square, with cells of kCellPixels starting at kBoardOrigin. At
 * a denser screen ratio, BoardGeometryFor scales the origin, cell and side, and the images carry
 * that device pixel ratio so they show at screen pixels. PaintBoardStones chooses between the
 * row-by-row ComposeBoard, a background copy followed by one stone per cell, and the dense path;
 * SpielfeldPaint draws the ring after it. BoardPointAt maps a press back to 1x board coordinates,
 * and DrawGrid lays white lines over a background.
 */
#include "shared/graphics/board.h"

#include "shared/trace/startuptrace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace prism {
namespace {

// Cells are numbered 1 to kCellCount; any other index, such as 0, stands for no cell and gets an
// empty rectangle or no drawing.
bool IsCell(CellIndex cell) { return cell >= 1 && cell <= kCellCount; }

// The buffer is kept when side and format already match, so repeated paints do not allocate; a new
// image is uninitialised, and each caller writes or fills every pixel.
void EnsureImage(QImage& image, int side) {
  if (image.width() != side || image.height() != side || image.format() != QImage::Format_RGB32)
    image = QImage(side, side, QImage::Format_RGB32);
}

// A board at a ratio other than 1, from its background: the same copy, and
// the picture told its ratio so that it is shown at the screen's pixels.
void CopyDenseBackground(QImage& board, const QImage& hintergrund, double ratio) {
  const int side = BoardGeometryFor(ratio).side;
  EnsureImage(board, side);
  // A single memcpy is used only when format, size and row stride all match; otherwise the board
  // is cleared to black and the background is converted and copied.
  if (hintergrund.format() == QImage::Format_RGB32 && hintergrund.size() == board.size() &&
      hintergrund.bytesPerLine() == board.bytesPerLine()) {
    std::memcpy(board.bits(), hintergrund.constBits(), static_cast<std::size_t>(board.sizeInBytes()));
  } else {
    board.fill(Qt::black);
    CopyRect(board, 0, 0, hintergrund.convertToFormat(QImage::Format_RGB32), 0, 0, side, side);
  }
  // The ratio is set last, because a new image from EnsureImage starts at ratio 1.
  board.setDevicePixelRatio(ratio);
}

void CopyBackground(QImage& board, const QImage& hintergrund) {
  EnsureImage(board, kBoardPixels);
  if (hintergrund.format() == QImage::Format_RGB32 && hintergrund.size() == board.size() &&
      hintergrund.bytesPerLine() == board.bytesPerLine()) {
    std::memcpy(board.bits(), hintergrund.constBits(), static_cast<std::size_t>(board.sizeInBytes()));
    return;
  }
  // A 24-bit background is widened pixel by pixel from its R, G, B bytes, which avoids making a
  // converted copy of the whole image.
  if (hintergrund.format() == QImage::Format_RGB888 && hintergrund.width() >= kBoardPixels &&
      hintergrund.height() >= kBoardPixels) {
    for (int y = 0; y < kBoardPixels; ++y) {
      const uchar* in = hintergrund.constScanLine(y);
      auto* out = reinterpret_cast<QRgb*>(board.scanLine(y));
      for (int x = 0; x < kBoardPixels; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
    }
    return;
  }
  board.fill(Qt::black);
  CopyRect(board, 0, 0, hintergrund.convertToFormat(QImage::Format_RGB32), 0, 0, kBoardPixels, kBoardPixels);
}

}  // namespace

QImage MakeHintergrund() {
  // A background decoded ahead of time is taken when one is waiting; a null image means there is
  // none, and it is decoded here.
  QImage hintergrund = TakeBackgroundPreparedAhead();
  if (hintergrund.isNull()) hintergrund = DecodeBackground(QImage::Format_RGB32);
  StartupMilestone("background decoded");
  return hintergrund;
}

QImage MakeHintergrund(double ratio) {
  if (PictureScaleFor(ratio) == 1.0) return MakeHintergrund();
  QImage hintergrund = TakeBackgroundPreparedAhead();
  // A prepared background made for another ratio is discarded and decoded anew at this one.
  if (hintergrund.isNull() || hintergrund.devicePixelRatio() != ratio)
    hintergrund = DecodeBackground(QImage::Format_RGB32, ratio);
  StartupMilestone("background decoded");
  return hintergrund;
}

QRect BoardGeometry::DeviceCellArea(CellIndex c) const {
  return IsCell(c) ? QRect(CellLeft(c), CellTop(c), cell, cell) : QRect();
}

BoardGeometry BoardGeometryFor(double ratio) {
  // Any ratio whose picture scale is 1 gets the default geometry.
  if (PictureScaleFor(ratio) == 1.0) return {};
  return {ratio, static_cast<int>(std::lround(kBoardOrigin * ratio)), ScaledLength(kCellPixels, ratio),
          ScaledLength(kBoardPixels, ratio)};
}

QPoint BoardPointAt(QPointF logical, double ratio) {
  if (PictureScaleFor(ratio) == 1.0) return logical.toPoint();
  const BoardGeometry g = BoardGeometryFor(ratio);
  // Qt hands the press's device pixel back divided by the ratio.
  const auto device = [ratio](double at) { return static_cast<int>(std::floor(at * ratio + 1e-6)); };
  const auto along = [&g, ratio](int pixel) {
    // Outside the cells, including the frame, the device pixel is simply divided by the ratio.
    if (pixel < g.origin || pixel >= g.End()) return static_cast<int>(std::floor(pixel / ratio));
    const int index = (pixel - g.origin) / g.cell, within = (pixel - g.origin) % g.cell;
    // A cell's first device column is its first 1x column, which presses
    // leave out; the rest spread over the other 39.
    const int inner = within == 0 ? 0 : 1 + (within - 1) * (kCellPixels - 1) / (g.cell - 1);
    return kBoardOrigin + kCellPixels * index + inner;
  };
  return {along(device(logical.x())), along(device(logical.y()))};
}

void DrawDenseFrame(QPainter& painter, const BoardGeometry& g, CellIndex cell, const std::vector<FrameLine>& lines) {
  const QRect square = g.DeviceCellArea(cell);
  if (square.isEmpty()) return;
  // Line insets and widths are given in 1x pixels and multiplied by the rounded ratio: by 2 at
  // ratio 1.5, by 1 at ratio 1.25.
  const int k = std::max(1, static_cast<int>(std::lround(g.ratio)));
  painter.save();
  // This undoes the image's device pixel ratio, so the rectangles below are in device pixels.
  painter.scale(1.0 / g.ratio, 1.0 / g.ratio);
  for (const FrameLine& line : lines) {
    const int inset = line.inset * k, width = line.width * k;
    const QRect r = square.adjusted(inset, inset, -inset, -inset);
    // Four bands inside r (top, bottom, left and right), each width pixels thick; bottom() and
    // right() are the last pixel inside, hence the + 1.
    painter.fillRect(r.left(), r.top(), r.width(), width, line.colour);
    painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, line.colour);
    painter.fillRect(r.left(), r.top(), width, r.height(), line.colour);
    painter.fillRect(r.right() - width + 1, r.top(), width, r.height(), line.colour);
  }
  painter.restore();
}

QPoint CellCorner(CellIndex cell) {
  return {CellLeft(cell), CellTop(cell)};
}

QRect CellArea(CellIndex cell) {
  return IsCell(cell) ? QRect(CellCorner(cell), QSize(kCellPixels, kCellPixels)) : QRect();
}

void ShowStone(QImage& board, const Pictures& pictures, const Layout& current, CellIndex cell) {
  if (!IsCell(cell)) return;
  const StoneKind kind = current[cell];
  // An empty cell, or any value outside 1..kKindCount, draws nothing.
  if (kind < 1 || kind > kKindCount) return;
  const BoardGeometry g = BoardGeometryFor(pictures.ratio);
  // Positions come from the geometry of the pictures' ratio, so the same call serves 1x and dense
  // boards.
  DrawKeyed(board, g.CellLeft(cell), g.CellTop(cell), pictures.keyedStones[kind]);
}

void ShowRing(QImage& board, const Pictures& pictures, const MoveState& state) {
  for (CellIndex cell : {state.ringPlus, state.ringMinus}) {
    if (!IsCell(cell)) continue;
    const BoardGeometry g = BoardGeometryFor(pictures.ratio);
    DrawKeyed(board, g.CellLeft(cell), g.CellTop(cell), pictures.keyedRing);
  }
}

namespace {

// Background and stones composed row by row, every pixel written once: the
// frame from the background, each cell eight pixels at a time from its stone
// or, where the stone shows its key, from the background. Only for the usual
// case: 32-bit board and background, 40 x 40 stones. Built twice, the
// processor choosing at load time: with 32-byte registers a cell's row is five
// steps, and the whole board costs little more than copying the background.
__attribute__((target_clones("avx2", "default"))) bool ComposeBoard(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current) {
  // Returns false for any other layout of the pictures, and PaintBoardStones then takes the slower
  // path.
  if (hintergrund.format() != QImage::Format_RGB32 || hintergrund.width() != kBoardPixels ||
      hintergrund.height() != kBoardPixels)
    return false;
  for (StoneKind kind = 1; kind <= kKindCount; ++kind) {
    const KeyedSprite& stone = pictures.keyedStones[kind];
    if (stone.width() != kCellPixels || stone.height() != kCellPixels) return false;
  }
  EnsureImage(board, kBoardPixels);
  // Row stride in pixels; one offset indexes both images, so they must share it.
  const qsizetype stride = board.bytesPerLine() / 4;
  if (hintergrund.bytesPerLine() / 4 != stride) return false;
  QRgb* const outBase = reinterpret_cast<QRgb*>(board.bits());
  const QRgb* const groundBase = reinterpret_cast<const QRgb*>(hintergrund.constBits());
  // The frame above and below the cells in one copy each.
  const int cellsEnd = kBoardEnd;
  const auto frameBytes = [stride](int rows) { return static_cast<std::size_t>(rows * stride) * 4; };
  std::memcpy(outBase, groundBase, frameBytes(kBoardOrigin));
  std::memcpy(outBase + cellsEnd * stride, groundBase + cellsEnd * stride, frameBytes(kBoardPixels - cellsEnd));
  for (int row = 0; row < kBoardSide; ++row) {
    // The stone and key for each column are looked up once per board row, not once for each of its
    // kCellPixels pixel rows.
    std::array<const KeyedSprite*, kBoardSide> stones{};
    std::array<QRgb, kBoardSide> keyOf{};
    for (int column = 0; column < kBoardSide; ++column) {
      const StoneKind kind = current[CellAt(row, column)];
      if (kind < 1 || kind > kKindCount) continue;
      const KeyedSprite& stone = pictures.keyedStones[kind];
      stones[static_cast<std::size_t>(column)] = &stone;
      // A stone's key colour is its bottom-left pixel, and BlendKeyed is given it for every row of
      // that cell.
      keyOf[static_cast<std::size_t>(column)] = stone.Row(kCellPixels - 1)[0];
    }
    for (int spriteRow = 0; spriteRow < kCellPixels; ++spriteRow) {
      const qsizetype y = kBoardOrigin + row * kCellPixels + spriteRow;
      QRgb* const out = outBase + y * stride;
      const QRgb* const ground = groundBase + y * stride;
      CopyPixels(out, ground, kBoardOrigin);
      for (int column = 0; column < kBoardSide; ++column) {
        const int cellLeft = kBoardOrigin + kCellPixels * column;
        const KeyedSprite* stone = stones[static_cast<std::size_t>(column)];
        if (!stone) {
          CopyPixels(out + cellLeft, ground + cellLeft, kCellPixels);
          continue;
        }
        BlendKeyed(out + cellLeft, ground + cellLeft, stone->Row(spriteRow), kCellPixels,
                   keyOf[static_cast<std::size_t>(column)]);
      }
      CopyPixels(out + kBoardEnd, ground + kBoardEnd, kBoardPixels - kBoardEnd);
    }
  }
  return true;
}

}  // namespace

void PaintBoardStones(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current) {
  // Dense boards skip the fast path: the background is copied, then each stone is drawn at scaled
  // positions.
  if (pictures.ratio != 1.0) {
    CopyDenseBackground(board, hintergrund, pictures.ratio);
    for (CellIndex cell = 1; cell <= kCellCount; ++cell) ShowStone(board, pictures, current, cell);
    return;
  }
  if (ComposeBoard(board, hintergrund, pictures, current)) return;
  CopyBackground(board, hintergrund);
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) ShowStone(board, pictures, current, cell);
}

void SpielfeldPaint(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current,
                    const MoveState& state) {
  PaintBoardStones(board, hintergrund, pictures, current);
  // Drawn after the stones, so the ring lies on top of them.
  ShowRing(board, pictures, state);
}

QImage MakeEmptyZiel() {
  QImage ziel(kZielPixels, kZielPixels, QImage::Format_RGB32);
  ziel.fill(Qt::black);
  return ziel;
}

QImage MakeEmptyZiel(double ratio) {
  if (PictureScaleFor(ratio) == 1.0) return MakeEmptyZiel();
  const int side = kBoardSide * ScaledLength(kKleinCellPixels, ratio);
  QImage ziel(side, side, QImage::Format_RGB32);
  ziel.fill(Qt::black);
  ziel.setDevicePixelRatio(ratio);
  return ziel;
}

void ShowZiel(QImage& ziel180, const Pictures& pictures, const Layout& goal) {
  if (pictures.ratio != 1.0) {
    const int cellSide = ScaledLength(kKleinCellPixels, pictures.ratio);
    EnsureImage(ziel180, kBoardSide * cellSide);
    ziel180.setDevicePixelRatio(pictures.ratio);
    ziel180.fill(Qt::black);
    for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
      const StoneKind kind = goal[cell];
      if (kind < 1 || kind > kKindCount) continue;
      // pictures.klein holds the kinds side by side, so kind 3 starts at 2 * cellSide.
      CopyRect(ziel180, cellSide * ColumnOf(cell), cellSide * RowOf(cell), pictures.klein, cellSide * (kind - 1), 0,
               cellSide, cellSide);
    }
    return;
  }
  EnsureImage(ziel180, kZielPixels);
  ziel180.fill(Qt::black);
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    const StoneKind kind = goal[cell];
    if (kind < 1 || kind > kKindCount) continue;
    CopyRect(ziel180, kKleinCellPixels * ColumnOf(cell), kKleinCellPixels * RowOf(cell), pictures.klein,
             kKleinCellPixels * (kind - 1), 0, kKleinCellPixels, kKleinCellPixels);
  }
}

namespace {

void DrawDenseGrid(QImage& hintergrund, const BoardGeometry& g) {
  const QRgb white = qRgb(255, 255, 255);
  // Lines are the rounded ratio wide and at least 1 pixel: 2 at ratio 2, 1 at ratio 1.25.
  const int width = std::max(1, static_cast<int>(std::lround(g.ratio)));
  const QRect bounds = hintergrund.rect();
  for (int i = 0; i <= kBoardSide; ++i) {
    // kBoardSide + 1 lines in each direction, one at every cell boundary.
    const int line = g.origin + g.cell * i;
    // Clipped to the image, so a smaller background gets only the part of the grid that fits.
    const QRect across = QRect(g.origin, line, g.End() - g.origin, width).intersected(bounds);
    const QRect down = QRect(line, g.origin, width, g.End() - g.origin).intersected(bounds);
    for (const QRect& r : {across, down})
      for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(hintergrund.scanLine(y)) + r.left(), r.width(), white);
  }
}

}  // namespace

void DrawGrid(QImage& hintergrund) {
  if (hintergrund.devicePixelRatio() != 1.0) {
    if (hintergrund.format() != QImage::Format_RGB32) hintergrund = hintergrund.convertToFormat(QImage::Format_RGB32);
    DrawDenseGrid(hintergrund, BoardGeometryFor(hintergrund.devicePixelRatio()));
    return;
  }
  const QRgb white = qRgb(255, 255, 255);
  const int first = kBoardOrigin, last = kBoardEnd - 1;
  if (hintergrund.format() != QImage::Format_RGB32) {
    for (int i = 0; i <= kBoardSide; ++i) {
      const int line = kBoardOrigin + kCellPixels * i;
      for (int along = first; along <= last; ++along) {
        if (line < hintergrund.width() && along < hintergrund.height()) hintergrund.setPixel(line, along, white);
        if (along < hintergrund.width() && line < hintergrund.height()) hintergrund.setPixel(along, line, white);
      }
    }
    return;
  }
  // Straight into the rows: setPixel checks and detaches per pixel.
  const int width = hintergrund.width();
  // The loop runs to last + 1, the row of the bottom line; that row skips the vertical points
  // below.
  for (int y = first; y <= last + 1 && y < hintergrund.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(hintergrund.scanLine(y));
    // The max keeps the end at or past the start when the image is narrower than first.
    if ((y - kBoardOrigin) % kCellPixels == 0) std::fill(row + first, row + std::max(first, std::min(last + 1, width)), white);
    if (y > last) continue;
    for (int i = 0; i <= kBoardSide; ++i)
      if (const int x = kBoardOrigin + kCellPixels * i; x < width) row[x] = white;
  }
}

}  // namespace prism
