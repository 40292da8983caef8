#pragma once

#include <QImage>
#include <cstddef>
#include <span>
#include <string>

namespace prism {

// Decodes a JPEG into Format_RGB888. Returns a null image for data that is not
// a complete, readable JPEG, and then sets *error (when given) to the reason.
QImage DecodeJpeg(std::span<const std::byte> data, std::string* error = nullptr);

// The board background: the embedded Original.jpg, decoded to 450 x 450 RGB888.
// Throws std::runtime_error when the embedded picture cannot be read.
QImage DecodeBackground();

}  // namespace prism
