#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

// The sixteen colours of the standard 4-bit palette, in index order.
extern const std::array<QRgb, 16> kStandardPalette;

Bytes EncodeBmp24(const QImage& image);
// indices: one palette index (0..15) per pixel, row by row from the top.
Bytes EncodeBmp4(int width, int height, const std::vector<std::uint8_t>& indices,
                 const std::array<QRgb, 16>& palette);

void PutLe16(Bytes& out, unsigned value);
void PutLe32(Bytes& out, std::uint32_t value);

// Throws std::runtime_error with the path and reason when the file cannot be written.
void WriteFile(const QString& path, const Bytes& bytes);

}  // namespace assetgen
