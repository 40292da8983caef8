#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace prism::testing_support {

// The committed file from assets/ on disk.
QByteArray AssetFile(const QString& name);

std::uint32_t Le(const QByteArray& bytes, int at, int size);

inline std::span<const std::byte> Bytes(const QByteArray& bytes) {
  return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Distance of a pixel's centre from the centre of a 40 x 40 stone.
double DistanceFromCentre(int x, int y);

// Pixels equal to the picture's bottom-left pixel, as y * width + x.
std::vector<int> KeyPixels(const QImage& picture);

struct Colour {
  int r, g, b;
};
int ColourDistance(QRgb pixel, Colour c);

}  // namespace prism::testing_support
