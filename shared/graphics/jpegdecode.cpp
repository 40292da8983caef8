#include "shared/graphics/jpegdecode.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace prism {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Warnings mean damaged data (a truncated file, for one); remember the first.
void KeepWarning(j_common_ptr info, int level) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  if (level < 0 && manager->base.num_warnings++ == 0) (*info->err->format_message)(info, manager->message);
}

// Kept free of objects with destructors: libjpeg leaves it by longjmp on errors.
bool DecodeInto(const unsigned char* data, unsigned long size, int width, int height, bool rgb32, QImage* out,
                char* message) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOut;
  errors.base.emit_message = KeepWarning;
  errors.message[0] = '\0';
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Checked before jpeg_start_decompress, which for a progressive picture
  // already buffers all of its coefficients.
  if (info.image_width != static_cast<JDIMENSION>(width) || info.image_height != static_cast<JDIMENSION>(height)) {
    std::snprintf(message, JMSG_LENGTH_MAX, "Das Bild ist %u x %u Pixel groß statt %d x %d.", info.image_width,
                  info.image_height, width, height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Format_RGB32 is B, G, R, 255 in memory; libjpeg-turbo writes that order
  // itself, so the picture needs no second pass.
  info.out_color_space = rgb32 ? JCS_EXT_BGRA : JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  jpeg_start_decompress(&info);
  if (info.output_width != static_cast<JDIMENSION>(width) || info.output_height != static_cast<JDIMENSION>(height) ||
      info.output_components != (rgb32 ? 4 : 3)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "Die Farben des Bildes sind nicht lesbar.");
    return false;
  }
  *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                rgb32 ? QImage::Format_RGB32 : QImage::Format_RGB888);
  if (out->isNull()) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "Nicht genug Speicher.");
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (errors.base.num_warnings > 0) {
    std::snprintf(message, JMSG_LENGTH_MAX, "Die Bilddaten sind beschädigt: %.160s", errors.message);
    return false;
  }
  return true;
}

}  // namespace

QImage DecodeJpeg(std::span<const std::byte> data, QSize expected, std::string* error, QImage::Format format) {
  QImage image;
  char message[JMSG_LENGTH_MAX] = {};
  if (data.empty()) {
    if (error) *error = "Die Bilddaten fehlen.";
    return {};
  }
  if (expected.width() <= 0 || expected.height() <= 0) {
    if (error) *error = "Keine Bildgröße erwartet.";
    return {};
  }
  if (format != QImage::Format_RGB888 && format != QImage::Format_RGB32) {
    if (error) *error = "Dieses Pixelformat wird nicht geliefert.";
    return {};
  }
  if (!DecodeInto(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()),
                  expected.width(), expected.height(), format == QImage::Format_RGB32, &image, message)) {
    if (error) *error = message;
    return {};
  }
  return image;
}

}  // namespace prism
