/*
 * Shared helpers for the graphics tests: reading committed assets from PRISM_ASSETS_DIR, reading
 * little-endian header fields, and measuring pixels and colours.
 */
#include "asset_support.h"

#include <QFile>
#include <cmath>
#include <stdexcept>

#include "shared/graphics/keyed.h"

namespace prism::testing_support {

QByteArray AssetFile(const QString& name) {
  QFile file(QStringLiteral(PRISM_ASSETS_DIR "/") + name);
  // A missing asset throws, which ends the test that asked for it.
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing asset " + name.toStdString());
  return file.readAll();
}

std::uint32_t Le(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  // Starts from the last byte, so the bytes 0x28 0x00 give 40.
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

// A pixel's centre is at +0.5, so pixel (19,19) is about 0.707 from the centre at (20,20).
double DistanceFromCentre(int x, int y) { return std::hypot(x + 0.5 - 20.0, y + 0.5 - 20.0); }

std::vector<int> KeyPixels(const QImage& picture) {
  std::vector<int> pixels;
  const QRgb key = KeyColour(picture);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == key) pixels.push_back(y * picture.width() + x);
  return pixels;
}

int ColourDistance(QRgb pixel, Colour c) {
  // The sum of the channel differences, not a Euclidean distance.
  return std::abs(qRed(pixel) - c.r) + std::abs(qGreen(pixel) - c.g) + std::abs(qBlue(pixel) - c.b);
}

}  // namespace prism::testing_support
