/*
 * Builds a 32 × 32 Windows icon holding two images: a 4-bit one in the standard palette restricted
 * to four inks, and an 8-bit one whose palette is the standard sixteen plus the most frequent
 * colours of a separate palette source. EncodeImage writes each image as an info header with
 * doubled height, its palette, the colour rows and then the one-bit transparency mask, both bottom
 * row first. EncodeIcon puts the six-byte header and one sixteen-byte directory entry per image in
 * front of the two images.
 */
#include "icowriter.h"

#include <algorithm>
#include <map>

namespace assetgen {
namespace {

constexpr int kSide = 32;

// Squared distance is enough, since it is only compared.
int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

// The nearest palette entry among `inks`, or among all entries when `inks` is empty.
std::uint8_t Nearest(QRgb colour, const std::vector<QRgb>& palette, const std::vector<std::uint8_t>& inks) {
  // When all entries are searched, index 0 is the starting candidate and the loop begins at 1; on
  // equal distance the earlier candidate stays.
  std::size_t best = inks.empty() ? 0 : inks.front();
  auto consider = [&](std::size_t i) {
    if (Distance(colour, palette[i]) < Distance(colour, palette[best])) best = i;
  };
  if (inks.empty()) {
    for (std::size_t i = 1; i < palette.size(); ++i) consider(i);
  } else {
    for (std::uint8_t i : inks) consider(i);
  }
  return static_cast<std::uint8_t>(best);
}

// The standard sixteen first, then the picture's most frequent colours.
std::vector<QRgb> Palette256(const IconPicture& picture) {
  std::vector<QRgb> palette(kStandardPalette.begin(), kStandardPalette.end());
  std::map<QRgb, int> counts;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (!picture.transparent[static_cast<std::size_t>(y * kSide + x)]) ++counts[picture.colours.pixel(x, y) | 0xff000000u];
  std::vector<std::pair<int, QRgb>> byFrequency;
  for (const auto& [colour, count] : counts)
    if (std::find(palette.begin(), palette.end(), colour) == palette.end()) byFrequency.emplace_back(-count, colour);
  std::sort(byFrequency.begin(), byFrequency.end());
  for (const auto& entry : byFrequency) {
    if (palette.size() == 256) break;
    palette.push_back(entry.second);
  }
  while (palette.size() < 256) palette.push_back(qRgb(0, 0, 0));
  return palette;
}

// In sixteen colours the stone keeps to its own hues: black, olive, yellow and white.
const std::vector<std::uint8_t> kSixteenColourInks = {0, 3, 11, 15};

Bytes EncodeImage(const IconPicture& picture, int bitsPerPixel, const std::vector<QRgb>& palette,
                  const std::vector<std::uint8_t>& inks) {
  // 32 pixels give 16 bytes at 4 bits and 32 bytes at 8 bits, both already multiples of four, so
  // no padding is needed; the mask row is 32 bits, four bytes.
  const int xorStride = kSide * bitsPerPixel / 8;
  const int andStride = 4;
  Bytes out;
  PutLe32(out, 40);
  PutLe32(out, kSide);
  // The height counts the colour image and the mask together, hence twice the side.
  PutLe32(out, 2 * kSide);
  PutLe16(out, 1);
  PutLe16(out, static_cast<unsigned>(bitsPerPixel));
  PutLe32(out, 0);
  // Image size covers colour rows plus mask rows, e.g. (16 + 4) × 32 = 640 bytes at 4 bits.
  PutLe32(out, static_cast<std::uint32_t>((xorStride + andStride) * kSide));
  for (int i = 0; i < 4; ++i) PutLe32(out, 0);
  for (QRgb colour : palette) {
    out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
    out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
    out.push_back(static_cast<std::uint8_t>(qRed(colour)));
    out.push_back(0);
  }
  for (int y = kSide - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(xorStride), 0);
    for (int x = 0; x < kSide; ++x) {
      const bool clear = picture.transparent[static_cast<std::size_t>(y * kSide + x)];
      // Transparent pixels get index 0 in the colour data; the mask marks them as clear.
      const std::uint8_t index = clear ? 0 : Nearest(picture.colours.pixel(x, y), palette, inks);
      if (bitsPerPixel == 8) {
        row[static_cast<std::size_t>(x)] = index;
      } else {
        row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = kSide - 1; y >= 0; --y) {
    Bytes row(andStride, 0);
    for (int x = 0; x < kSide; ++x)
      if (picture.transparent[static_cast<std::size_t>(y * kSide + x)])
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

// `picture` supplies the pixels; `paletteSource` only decides which colours fill the 256-entry
// palette.
Bytes EncodeIcon(const IconPicture& picture, const IconPicture& paletteSource) {
  const std::vector<QRgb> palette16(kStandardPalette.begin(), kStandardPalette.end());
  const Bytes image16 = EncodeImage(picture, 4, palette16, kSixteenColourInks);
  const Bytes image256 = EncodeImage(picture, 8, Palette256(paletteSource), {});

  Bytes out;
  PutLe16(out, 0);
  PutLe16(out, 1);
  // Reserved word 0, type 1 (icon), two images.
  PutLe16(out, 2);
  // The first image starts after the 6-byte header and two 16-byte entries, at 38; each size is
  // added for the next.
  std::uint32_t offset = 6 + 2 * 16;
  for (const auto& [image, colours, bits] : {std::tuple{&image16, 16, 4}, std::tuple{&image256, 0, 8}}) {
    out.push_back(kSide);
    out.push_back(kSide);
    // Colour count 16 for the 4-bit image; 0 stands for 256 in the 8-bit entry.
    out.push_back(static_cast<std::uint8_t>(colours));
    out.push_back(0);
    PutLe16(out, 1);
    PutLe16(out, static_cast<unsigned>(bits));
    PutLe32(out, static_cast<std::uint32_t>(image->size()));
    PutLe32(out, offset);
    offset += static_cast<std::uint32_t>(image->size());
  }
  out.insert(out.end(), image16.begin(), image16.end());
  out.insert(out.end(), image256.begin(), image256.end());
  return out;
}

}  // namespace assetgen
