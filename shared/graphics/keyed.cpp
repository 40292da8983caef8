/*
 * Draws pictures whose bottom-left pixel is a see-through key, and copies rectangles, clipping
 * each against both images. Each function takes a direct 32-bit path when the formats allow it,
 * and otherwise a per-pixel path through pixel and setPixel. KeyedSprite finds each row's non-key
 * runs once, in its constructor, so its DrawKeyed copies whole runs with CopyPixels instead of
 * comparing every pixel.
 */
#include "shared/graphics/keyed.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace prism {
namespace {

// Both formats hold one 32-bit QRgb per pixel, so their rows can be read and written as QRgb
// arrays.
bool IsFast32(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

struct Clip {
  int dx, dy, sx, sy, w, h;
  bool Empty() const { return w <= 0 || h <= 0; }
};

// Cuts the rectangle wherever an offset is negative or it runs past either image. Example: dx -3,
// sx 0 and w 10, on a 100-wide target and a 10-wide source, give dx 0, sx 3 and w 7. A width or
// height of 0 or less means there is nothing to copy.
Clip ClipTo(const QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h) {
  const int left = std::max({0, -dx, -sx});
  const int top = std::max({0, -dy, -sy});
  const int right = std::min({w, target.width() - dx, source.width() - sx});
  const int bottom = std::min({h, target.height() - dy, source.height() - sy});
  return {dx + left, dy + top, sx + left, sy + top, right - left, bottom - top};
}

}  // namespace

QRgb KeyColour(const QImage& picture) {
  // A null picture gives key 0.
  return picture.isNull() ? 0u : picture.pixel(0, picture.height() - 1);
}

void DrawKeyed(QImage& target, int x, int y, const QImage& picture) {
  if (target.isNull() || picture.isNull()) return;
  const Clip c = ClipTo(target, x, y, picture, 0, 0, picture.width(), picture.height());
  if (c.Empty()) return;
  if (IsFast32(target) && picture.format() == QImage::Format_RGB32) {
    const QRgb key = reinterpret_cast<const QRgb*>(picture.constScanLine(picture.height() - 1))[0];
    uchar* out = target.bits() + static_cast<qsizetype>(c.dy) * target.bytesPerLine() + c.dx * 4;
    const uchar* in = picture.constBits() + static_cast<qsizetype>(c.sy) * picture.bytesPerLine() + c.sx * 4;
    for (int row = 0; row < c.h; ++row, out += target.bytesPerLine(), in += picture.bytesPerLine())
      BlendKeyed(reinterpret_cast<QRgb*>(out), reinterpret_cast<const QRgb*>(out), reinterpret_cast<const QRgb*>(in), c.w, key);
    return;
  }
  // Other formats compare and write colours one pixel at a time.
  const QRgb key = KeyColour(picture);
  for (int row = 0; row < c.h; ++row)
    for (int i = 0; i < c.w; ++i) {
      const QRgb colour = picture.pixel(c.sx + i, c.sy + row);
      if (colour != key) target.setPixel(c.dx + i, c.dy + row, colour);
    }
}

KeyedSprite::KeyedSprite(const QImage& picture) : image_(picture.convertToFormat(QImage::Format_RGB32)) {
  rowStart_.reserve(static_cast<std::size_t>(image_.height()) + 1);
  rowStart_.push_back(0);
  // rowStart_ begins with 0, so Runs(row) spans rowStart_[row] to rowStart_[row+1]. A null image
  // keeps only that first entry.
  if (image_.isNull()) return;
  pixels_ = reinterpret_cast<const QRgb*>(image_.constBits());
  stride_ = image_.bytesPerLine() / 4;
  const int width = image_.width(), height = image_.height();
  const QRgb key = Row(height - 1)[0];
  for (int y = 0; y < height; ++y) {
    const QRgb* line = Row(y);
    for (int x = 0; x < width;) {
      if (line[x] == key) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < width && line[x] != key) ++x;
      // With key K, a row K A B K C gives the runs {1, 2} and {4, 1}.
      runs_.push_back({left, x - left});
    }
    rowStart_.push_back(static_cast<std::int32_t>(runs_.size()));
  }
}

void DrawKeyed(QImage& target, int x, int y, const KeyedSprite& sprite) {
  if (target.isNull() || sprite.image().isNull()) return;
  // Target formats other than 32-bit use the per-pixel path of the plain picture.
  if (!IsFast32(target)) {
    DrawKeyed(target, x, y, sprite.image());
    return;
  }
  const Clip c = ClipTo(target, x, y, sprite.image(), 0, 0, sprite.width(), sprite.height());
  if (c.Empty()) return;
  const int clipLeft = c.sx, clipRight = c.sx + c.w;
  const int stride = static_cast<int>(target.bytesPerLine() / 4);
  // out is shifted back by c.sx, so out plus a sprite column addresses that column's target pixel.
  // Drawn at x -3, c.sx is 3, and a run over columns 1 to 5 clips to 3 to 5 and is written from
  // target column 0.
  auto* out = reinterpret_cast<QRgb*>(target.bits()) + static_cast<qsizetype>(c.dy) * stride + (c.dx - c.sx);
  for (int row = c.sy; row < c.sy + c.h; ++row, out += stride) {
    const QRgb* in = sprite.Row(row);
    for (const KeyedSprite::Run& run : sprite.Runs(row)) {
      const int left = std::max(run.left, clipLeft), right = std::min(run.left + run.width, clipRight);
      if (left < right) CopyPixels(out + left, in + left, right - left);
    }
  }
}

void CopyRect(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h) {
  if (target.isNull() || source.isNull()) return;
  const Clip c = ClipTo(target, dx, dy, source, sx, sy, w, h);
  if (c.Empty()) return;
  if (target.format() == source.format() && target.depth() == 32) {
    // Detach the target before reading, in case both share one buffer.
    target.bits();
    // Within one image, a copy to lower rows goes bottom-up, so no source row is overwritten
    // before it is read. memmove handles overlap inside a row.
    const bool downward = &target == &source && c.dy > c.sy;
    for (int i = 0; i < c.h; ++i) {
      const int row = downward ? c.h - 1 - i : i;
      std::memmove(target.scanLine(c.dy + row) + c.dx * 4, source.constScanLine(c.sy + row) + c.sx * 4,
                   static_cast<std::size_t>(c.w) * 4);
    }
    return;
  }
  // The part is copied out first, so an overlapping copy within one image reads everything before
  // it writes.
  const QImage part = source.copy(c.sx, c.sy, c.w, c.h);
  for (int row = 0; row < c.h; ++row)
    for (int i = 0; i < c.w; ++i) target.setPixel(c.dx + i, c.dy + row, part.pixel(i, row));
}

QImage KeyToAlpha(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  // The key gets full alpha to match the pixels of the ARGB32 conversion, which are opaque for a
  // picture without alpha. Matching pixels become 0, fully transparent.
  const QRgb key = KeyColour(picture) | 0xff000000u;
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return result;
}

}  // namespace prism
