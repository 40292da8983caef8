/*
 * Reads one image out of icon file bytes, and builds QIcons whose engine makes each size only when
 * it is asked for. DecodeIconImage walks the icon directory to the first entry of the wanted depth
 * and passes that entry's bytes to DecodeEntry. DecodeEntry checks the header and the sizes of the
 * palette and masks before it reads any pixel. ImageIconEngine holds the IconPicture makers, and
 * paint, pixmap and actualSize all choose their picture through Best.
 */
#include "shared/graphics/iconimage.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace prism {
namespace {

// Reads `bytes` bytes at `at` as a little-endian number: the bytes 0x34, 0x12 with bytes 2 give
// 0x1234.
std::uint32_t Le(std::span<const std::byte> data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | std::to_integer<std::uint32_t>(data[at + static_cast<std::size_t>(i)]);
  return value;
}

QImage DecodeEntry(std::span<const std::byte> image, int width, int height, int bits) {
  if (image.size() < 40) return {};
  const std::uint32_t headerSize = Le(image, 0, 4);
  // The bitmap header size at 0 must be at least 40, the bit count at 14 must equal `bits`, and
  // the compression at 16 must be zero.
  if (headerSize < 40 || Le(image, 14, 2) != static_cast<std::uint32_t>(bits) || Le(image, 16, 4) != 0) return {};
  std::uint32_t colours = Le(image, 32, 4);
  // A colour count of 0 means the full palette, for example 16 colours at 4 bits.
  if (colours == 0) colours = 1u << bits;
  if (colours > (1u << bits)) return {};
  const std::size_t paletteAt = headerSize;
  const std::size_t xorAt = paletteAt + colours * 4;
  // Each row is padded to four bytes. Width 32 at 4 bits takes 16 bytes a row, and its one-bit
  // mask row takes 4 bytes.
  const std::size_t xorStride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  const std::size_t andAt = xorAt + xorStride * static_cast<std::size_t>(height);
  const std::size_t andStride = static_cast<std::size_t>((width + 31) / 32 * 4);
  // Every byte the loops below read lies before this end, so this one check covers all of them.
  if (image.size() < andAt + andStride * static_cast<std::size_t>(height)) return {};

  QImage result(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom first.
    const std::size_t fromBottom = static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t ux = static_cast<std::size_t>(x);
      const auto maskByte = std::to_integer<unsigned>(image[andAt + fromBottom * andStride + ux / 8]);
      // A set mask bit makes the pixel transparent, whatever its colour index.
      if (maskByte & (0x80u >> (ux % 8))) {
        result.setPixel(x, y, 0);
        continue;
      }
      unsigned index = std::to_integer<unsigned>(image[xorAt + fromBottom * xorStride + ux * static_cast<std::size_t>(bits) / 8]);
      // At 4 bits an even pixel is the high nibble of its byte and an odd pixel the low nibble.
      if (bits == 4) index = (ux % 2 == 0) ? index >> 4 : index & 0x0f;
      // A single index past the palette makes the whole image null.
      if (index >= colours) return {};
      const std::size_t entry = paletteAt + index * 4;
      // Palette entries are stored blue, green, red.
      result.setPixel(x, y, qRgb(static_cast<int>(Le(image, entry + 2, 1)), static_cast<int>(Le(image, entry + 1, 1)),
                                 static_cast<int>(Le(image, entry, 1))));
    }
  }
  return result;
}

class ImageIconEngine final : public QIconEngine {
 public:
  explicit ImageIconEngine(QList<IconPicture> pictures) : pictures_(std::move(pictures)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->drawImage(rect, Make(rect.size(), mode));
  }
  // The base class paints into an uninitialised pixmap, so the transparent
  // corners would show whatever memory held before. QIcon asks here with the
  // size in device pixels, so a denser screen gets the picture drawn for it.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const QImage image = Make(size, mode);
    if (size == image.size()) return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // Only 1x pictures count, and the result is bounded by the request: a 48 picture asked for 32
    // reports 32.
    return Best(size, mode, false).size.boundedTo(size);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconPicture& picture : pictures_)
      if (picture.mode == QIcon::Normal && !picture.dense) sizes.append(picture.size);
    return sizes;
  }
  QIconEngine* clone() const override { return new ImageIconEngine(pictures_); }

 private:
  // A dense picture that cannot be made gives way to the 1x ones.
  QImage Make(const QSize& size, QIcon::Mode mode) const {
    // Dense pictures compete first, so a size times the screen ratio can find one. The retry goes
    // to the 1x pictures.
    QImage image = Best(size, mode, true).make();
    if (image.isNull()) image = Best(size, mode, false).make();
    return image;
  }

  // The exact size, else the smallest larger one, else the largest there is,
  // among the pictures of the mode (or the Normal ones when it has none).
  const IconPicture& Best(const QSize& size, QIcon::Mode mode, bool withDense) const {
    const bool ownLook = std::any_of(pictures_.begin(), pictures_.end(),
                                     [mode](const IconPicture& picture) { return picture.mode == mode; });
    const QIcon::Mode look = ownLook ? mode : QIcon::Normal;
    const IconPicture* best = nullptr;
    for (const IconPicture& picture : pictures_) {
      if (picture.mode != look || (picture.dense && !withDense)) continue;
      const QSize& side = picture.size;
      if (side == size) return picture;
      if (!best) {
        best = &picture;
        continue;
      }
      const bool fits = side.width() >= size.width() && side.height() >= size.height();
      const bool bestFits = best->size.width() >= size.width() && best->size.height() >= size.height();
      // Once a picture is kept, only widths are compared. With sizes 16, 32 and 48 asked for 24:
      // 16 is kept, 32 replaces it because it fits where 16 does not, and 48 fits but is wider, so
      // 32 wins. Asked for 64, none fits and each wider one replaces the last, so 48 wins.
      if (fits ? (!bestFits || side.width() < best->size.width()) : (!bestFits && side.width() > best->size.width()))
        best = &picture;
    }
    // When no picture of the look is left after the filter, the list's first picture is taken.
    return best ? *best : pictures_.front();
  }

  QList<IconPicture> pictures_;
};

}  // namespace

QImage DecodeIconImage(std::span<const std::byte> ico, int bitsPerPixel) {
  // The file header holds 0, then 1 for an icon, then the entry count. Directory entries are 16
  // bytes each.
  if (ico.size() < 6 || Le(ico, 0, 2) != 0 || Le(ico, 2, 2) != 1) return {};
  const std::uint32_t count = Le(ico, 4, 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + static_cast<std::size_t>(i) * 16;
    if (ico.size() < entry + 16) return {};
    if (Le(ico, entry + 6, 2) != static_cast<std::uint32_t>(bitsPerPixel)) continue;
    // A size byte of 0 means 256.
    const int width = Le(ico, entry, 1) == 0 ? 256 : static_cast<int>(Le(ico, entry, 1));
    const int height = Le(ico, entry + 1, 1) == 0 ? 256 : static_cast<int>(Le(ico, entry + 1, 1));
    const std::size_t size = Le(ico, entry + 8, 4), offset = Le(ico, entry + 12, 4);
    // The check uses subtraction so that offset plus size cannot overflow. An entry that points
    // past the data makes the result null instead of trying the next entry.
    if (offset > ico.size() || size > ico.size() - offset) return {};
    return DecodeEntry(ico.subspan(offset, size), width, height, bitsPerPixel);
  }
  return {};
}

QIcon IconFromImage(const QImage& image) { return IconFromImages({image}); }

QIcon IconFromImages(const QList<QImage>& images) {
  QList<IconPicture> pictures;
  for (const QImage& image : images) pictures.append({image.size(), [image] { return image; }});
  return IconFromPictures(std::move(pictures));
}

QIcon IconFromPictures(QList<IconPicture> pictures) { return QIcon(new ImageIconEngine(std::move(pictures))); }

std::function<QImage()> MadeOnce(std::function<QImage()> make) {
  // The kept image sits in a shared_ptr, so every copy of the returned function shares it. A maker
  // that returns a null image is called again on the next call.
  auto kept = std::make_shared<QImage>();
  return [kept, make = std::move(make)] {
    if (kept->isNull()) *kept = make();
    return *kept;
  };
}

}  // namespace prism
