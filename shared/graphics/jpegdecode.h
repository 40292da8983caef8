#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <span>
#include <string>

namespace prism {

// Decodes a JPEG of exactly `expected` pixels into Format_RGB888. Returns a
// null image for data that is not a complete, readable JPEG of that size,
// and then sets *error (when given) to the reason. The size is checked on
// the header, before anything is decoded or buffered, so a small file that
// declares a huge picture costs nothing.
QImage DecodeJpeg(std::span<const std::byte> data, QSize expected, std::string* error = nullptr);

inline constexpr QSize kBackgroundSize{450, 450};

// The board background: the embedded Original.jpg, decoded to 450 x 450 RGB888.
// Throws std::runtime_error (German words) when the embedded picture cannot be read.
QImage DecodeBackground();

}  // namespace prism
