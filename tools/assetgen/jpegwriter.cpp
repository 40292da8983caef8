/*
 * Encodes a QImage as an in-memory JPEG through libjpeg. The image is converted to packed 8-bit
 * RGB, and the compressor gets a memory destination. Libjpeg's defaults are then overridden with
 * fixed settings and two tables derived by Squeeze, and rows are fed top to bottom. Finally the
 * malloc'd output is copied into Bytes and freed; any libjpeg error ends the process through
 * ThrowOnError.
 */
#include "jpegwriter.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace assetgen {
namespace {

// The usual luminance and chrominance shapes, squeezed into 2..7 so that the
// plaster texture survives and the table limits hold.
constexpr unsigned kLuminanceShape[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr unsigned kChrominanceShape[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Maps each shape entry linearly onto 2..7, rounding to nearest. For the luminance shape low is 10
// and high is 121, so 16 gives (30 + 55) / 111 = 0, that is 2, and 121 gives (555 + 55) / 111 = 5,
// that is 7.
void Squeeze(const unsigned (&shape)[64], unsigned (&table)[64]) {
  unsigned low = shape[0], high = shape[0];
  for (unsigned v : shape) {
    low = v < low ? v : low;
    high = v > high ? v : high;
  }
  for (int i = 0; i < 64; ++i) table[i] = 2 + (5 * (shape[i] - low) + (high - low) / 2) / (high - low);
}

// Installed as libjpeg's error_exit, which must not return: this one prints the formatted message
// and exits with status 1.
[[noreturn]] void ThrowOnError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  // The generator is a small tool; a broken encoder is fatal for it.
  std::fprintf(stderr, "assetgen: libjpeg: %s\n", message);
  std::exit(1);
}

}  // namespace

Bytes EncodeJpeg(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = ThrowOnError;
  jpeg_create_compress(&info);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);

  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Must come before the field settings and tables below, since it resets all of them.
  jpeg_set_defaults(&info);
  info.dct_method = JDCT_ISLOW;
  info.optimize_coding = FALSE;
  info.write_JFIF_header = TRUE;
  info.density_unit = 1;
  info.X_density = 72;
  info.Y_density = 72;
  for (int c = 0; c < 3; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  unsigned luminance[64], chrominance[64];
  Squeeze(kLuminanceShape, luminance);
  Squeeze(kChrominanceShape, chrominance);
  // At a scale of 100 percent libjpeg keeps the given values unchanged, so every entry stays
  // within 2..7.
  jpeg_add_quant_table(&info, 0, luminance, 100, TRUE);
  jpeg_add_quant_table(&info, 1, chrominance, 100, TRUE);

  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // RGB888 scan lines are packed three bytes per pixel, matching input_components and JCS_RGB;
    // the cast only suits libjpeg's non-const row type.
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace assetgen
