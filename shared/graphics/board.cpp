#include "shared/graphics/board.h"

#include <cstring>

namespace prism {
namespace {

bool IsCell(CellIndex cell) { return cell >= 1 && cell <= kCellCount; }

void EnsureImage(QImage& image, int side) {
  if (image.width() != side || image.height() != side || image.format() != QImage::Format_RGB32)
    image = QImage(side, side, QImage::Format_RGB32);
}

void CopyBackground(QImage& board, const QImage& hintergrund) {
  EnsureImage(board, kBoardPixels);
  if (hintergrund.format() == QImage::Format_RGB32 && hintergrund.size() == board.size() &&
      hintergrund.bytesPerLine() == board.bytesPerLine()) {
    std::memcpy(board.bits(), hintergrund.constBits(), static_cast<std::size_t>(board.sizeInBytes()));
    return;
  }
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

QImage MakeHintergrund() { return DecodeBackground().convertToFormat(QImage::Format_RGB32); }

QPoint CellCorner(CellIndex cell) {
  return {kBoardOrigin + kCellPixels * ColumnOf(cell), kBoardOrigin + kCellPixels * RowOf(cell)};
}

void ShowStone(QImage& board, const Pictures& pictures, const Layout& current, CellIndex cell) {
  if (!IsCell(cell)) return;
  const StoneKind kind = current[cell];
  if (kind < 1 || kind > kKindCount) return;
  const QPoint corner = CellCorner(cell);
  DrawKeyed(board, corner.x(), corner.y(), pictures.stones[kind]);
}

void ShowRing(QImage& board, const Pictures& pictures, const MoveState& state) {
  for (CellIndex cell : {state.ringPlus, state.ringMinus}) {
    if (!IsCell(cell)) continue;
    const QPoint corner = CellCorner(cell);
    DrawKeyed(board, corner.x(), corner.y(), pictures.ring);
  }
}

void PaintBoardStones(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current) {
  CopyBackground(board, hintergrund);
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) ShowStone(board, pictures, current, cell);
}

void SpielfeldPaint(QImage& board, const QImage& hintergrund, const Pictures& pictures, const Layout& current,
                    const MoveState& state) {
  PaintBoardStones(board, hintergrund, pictures, current);
  ShowRing(board, pictures, state);
}

QImage MakeEmptyZiel() {
  QImage ziel(kZielPixels, kZielPixels, QImage::Format_RGB32);
  ziel.fill(Qt::black);
  return ziel;
}

void ShowZiel(QImage& ziel180, const Pictures& pictures, const Layout& goal) {
  EnsureImage(ziel180, kZielPixels);
  ziel180.fill(Qt::black);
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    const StoneKind kind = goal[cell];
    if (kind < 1 || kind > kKindCount) continue;
    CopyRect(ziel180, kKleinCellPixels * ColumnOf(cell), kKleinCellPixels * RowOf(cell), pictures.klein,
             kKleinCellPixels * (kind - 1), 0, kKleinCellPixels, kKleinCellPixels);
  }
}

void DrawGrid(QImage& hintergrund) {
  const QRgb white = qRgb(255, 255, 255);
  const int first = kBoardOrigin, last = kBoardOrigin + kBoardSide * kCellPixels - 1;
  for (int i = 0; i <= kBoardSide; ++i) {
    const int line = kBoardOrigin + kCellPixels * i;
    for (int along = first; along <= last; ++along) {
      if (line < hintergrund.width() && along < hintergrund.height()) hintergrund.setPixel(line, along, white);
      if (along < hintergrund.width() && line < hintergrund.height()) hintergrund.setPixel(along, line, white);
    }
  }
}

}  // namespace prism
