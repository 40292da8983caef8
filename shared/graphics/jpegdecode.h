#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <span>
#include <string>

namespace prism {

// Decodes a JPEG of exactly `expected` pixels into `format`, Format_RGB888 or
// Format_RGB32 (straight from the decoder, no conversion pass). Returns a
// null image for data that is not a complete, readable JPEG of that size,
// and then sets *error (when given) to the reason. The size is checked on
// the header, before anything is decoded or buffered, so a small file that
// declares a huge picture costs nothing.
QImage DecodeJpeg(std::span<const std::byte> data, QSize expected, std::string* error = nullptr,
                  QImage::Format format = QImage::Format_RGB888);

// The JPEG library is mapped for each decode and let go after it. A caller
// that decodes many pictures in a row holds it mapped with one of these.
class JpegLibraryHold {
 public:
  JpegLibraryHold();
  ~JpegLibraryHold();
  JpegLibraryHold(const JpegLibraryHold&) = delete;
  JpegLibraryHold& operator=(const JpegLibraryHold&) = delete;

 private:
  void* handle_;
};

inline constexpr QSize kBackgroundSize{450, 450};

}  // namespace prism
