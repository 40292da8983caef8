// The JPEG decoder. The first four bytes give the size the caller expects
// (each side 1 to 512, so a picture that passes costs little memory); the
// rest is the picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "shared/graphics/jpegdecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Mapped once for the whole run, not once per input.
  static const prism::JpegLibraryHold library;
  if (size < 4) return 0;
  const int width = 1 + ((data[0] << 8 | data[1]) % 512);
  const int height = 1 + ((data[2] << 8 | data[3]) % 512);
  const auto picture = std::as_bytes(std::span(data + 4, size - 4));
  std::string error;
  const QImage image = prism::DecodeJpeg(picture, QSize(width, height), &error);
  if (image.isNull() == error.empty()) std::abort();  // a reason exactly for a refusal
  if (!image.isNull() && (image.size() != QSize(width, height) || image.format() != QImage::Format_RGB888)) {
    std::abort();
  }
  return 0;
}
