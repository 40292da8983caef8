/*
 * Encodes pictures as uncompressed BMP data, either 24-bit or 4-bit with a 16-colour palette, and
 * writes byte buffers to disk. Both encoders call PutHeaders first for the 14-byte file header and
 * 40-byte info header, then append pixel rows from the bottom row up, each padded to a multiple of
 * four bytes. The little-endian helpers are shared with the icon writer. WriteFile goes through
 * QSaveFile, so the target is only replaced once every byte has been written.
 */
#include "bmpwriter.h"

#include <QSaveFile>
#include <stdexcept>

namespace assetgen {

const std::array<QRgb, 16> kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(127, 127, 127),
    qRgb(191, 191, 191), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
};

void PutLe16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void PutLe32(Bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
}

namespace {

constexpr std::uint32_t kPixelsPerMetre72Dpi = 2835;

void PutHeaders(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t paletteBytes,
                std::uint32_t imageBytes) {
  // Pixel data starts after both headers and the palette: 14 + 40 + 64 = 118 for the 4-bit form,
  // 54 for 24-bit.
  const std::uint32_t offset = 14 + 40 + paletteBytes;
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, offset + imageBytes);
  PutLe32(out, 0);
  PutLe32(out, offset);
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(width));
  PutLe32(out, static_cast<std::uint32_t>(height));
  PutLe16(out, 1);
  PutLe16(out, static_cast<unsigned>(bitsPerPixel));
  PutLe32(out, 0);
  PutLe32(out, imageBytes);
  PutLe32(out, kPixelsPerMetre72Dpi);
  PutLe32(out, kPixelsPerMetre72Dpi);
  // Colours in use: 16 for 4 bits per pixel, 0 for 24 bits, which carry no palette.
  PutLe32(out, bitsPerPixel <= 8 ? (1u << bitsPerPixel) : 0u);
  PutLe32(out, 0);
}

}  // namespace

Bytes EncodeBmp24(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  // Rows round up to four bytes: a width of 450 gives 1350 bytes, padded to 1352.
  const int stride = (width * 3 + 3) & ~3;
  Bytes out;
  PutHeaders(out, width, height, 24, 0, static_cast<std::uint32_t>(stride * height));
  // A positive height in the header means the bottom row is stored first.
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      // Each pixel is stored blue, green, red.
      out.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
      out.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
      out.push_back(static_cast<std::uint8_t>(qRed(row[x])));
    }
    for (int pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

Bytes EncodeBmp4(int width, int height, const std::vector<std::uint8_t>& indices,
                 const std::array<QRgb, 16>& palette) {
  // Two pixels per byte, rounded up, then to four bytes: width 5 needs 3 bytes, padded to 4.
  const int stride = ((width + 1) / 2 + 3) & ~3;
  Bytes out;
  PutHeaders(out, width, height, 4, 16 * 4, static_cast<std::uint32_t>(stride * height));
  for (QRgb colour : palette) {
    out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
    out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
    out.push_back(static_cast<std::uint8_t>(qRed(colour)));
    out.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(stride), 0);
    for (int x = 0; x < width; ++x) {
      // `indices` must hold width × height entries; only the low four bits are kept.
      const std::uint8_t index = indices[static_cast<std::size_t>(y * width + x)] & 0x0f;
      // The even (left) pixel of each pair goes in the high nibble.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteFile(const QString& path, const Bytes& bytes) {
  QSaveFile file(path);
  // A short write also counts as failure; without a commit QSaveFile discards the partial file and
  // the target is left as it was.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
  }
}

}  // namespace assetgen
