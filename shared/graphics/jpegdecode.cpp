#include "shared/graphics/jpegdecode.h"

#include <dlfcn.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace prism {
namespace {

// The decoder's entry points, from the library mapped for the decode. The
// programs decode one picture at start-up and perhaps one more when a window
// moves to a denser screen; a library linked for good would keep half a
// megabyte of its code resident for the whole run.
struct JpegLibrary {
  void* handle = nullptr;
  decltype(&jpeg_std_error) std_error = nullptr;
  decltype(&jpeg_CreateDecompress) create_decompress = nullptr;
  decltype(&jpeg_mem_src) mem_src = nullptr;
  decltype(&jpeg_read_header) read_header = nullptr;
  decltype(&jpeg_start_decompress) start_decompress = nullptr;
  decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
  decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
  decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;

  JpegLibrary() : handle(::dlopen(PRISM_JPEG_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) return;
    const bool all = Find(std_error, "jpeg_std_error") && Find(create_decompress, "jpeg_CreateDecompress") &&
                     Find(mem_src, "jpeg_mem_src") && Find(read_header, "jpeg_read_header") &&
                     Find(start_decompress, "jpeg_start_decompress") &&
                     Find(read_scanlines, "jpeg_read_scanlines") &&
                     Find(finish_decompress, "jpeg_finish_decompress") &&
                     Find(destroy_decompress, "jpeg_destroy_decompress");
    if (!all) {
      ::dlclose(handle);
      handle = nullptr;
    }
  }
  ~JpegLibrary() {
    if (handle) ::dlclose(handle);
  }
  JpegLibrary(const JpegLibrary&) = delete;
  JpegLibrary& operator=(const JpegLibrary&) = delete;

  template <typename Function>
  bool Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
  }
};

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
bool DecodeInto(const JpegLibrary& jpeg, const unsigned char* data, unsigned long size, int width, int height, bool rgb32, QImage* out,
                char* message) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg.std_error(&errors.base);
  errors.base.error_exit = JumpOut;
  errors.base.emit_message = KeepWarning;
  errors.message[0] = '\0';
  if (setjmp(errors.jump)) {
    jpeg.destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    return false;
  }
  jpeg.create_decompress(&info, JPEG_LIB_VERSION, sizeof info);
  jpeg.mem_src(&info, data, size);
  jpeg.read_header(&info, TRUE);
  // Checked before jpeg_start_decompress, which for a progressive picture
  // already buffers all of its coefficients.
  if (info.image_width != static_cast<JDIMENSION>(width) || info.image_height != static_cast<JDIMENSION>(height)) {
    std::snprintf(message, JMSG_LENGTH_MAX, "Das Bild ist %u x %u Pixel groß statt %d x %d.", info.image_width,
                  info.image_height, width, height);
    jpeg.destroy_decompress(&info);
    return false;
  }
  // Format_RGB32 is B, G, R, 255 in memory; libjpeg-turbo writes that order
  // itself, so the picture needs no second pass.
  info.out_color_space = rgb32 ? JCS_EXT_BGRA : JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  jpeg.start_decompress(&info);
  if (info.output_width != static_cast<JDIMENSION>(width) || info.output_height != static_cast<JDIMENSION>(height) ||
      info.output_components != (rgb32 ? 4 : 3)) {
    jpeg.destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "Die Farben des Bildes sind nicht lesbar.");
    return false;
  }
  *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                rgb32 ? QImage::Format_RGB32 : QImage::Format_RGB888);
  if (out->isNull()) {
    jpeg.destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "Nicht genug Speicher.");
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
    jpeg.read_scanlines(&info, &row, 1);
  }
  jpeg.finish_decompress(&info);
  jpeg.destroy_decompress(&info);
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
  const JpegLibrary jpeg;
  if (!jpeg.handle) {
    const char* const why = ::dlerror();
    if (error) *error = std::string("Die Bildbibliothek " PRISM_JPEG_LIBRARY " ist nicht nutzbar: ") + (why ? why : "");
    return {};
  }
  if (!DecodeInto(jpeg, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()),
                  expected.width(), expected.height(), format == QImage::Format_RGB32, &image, message)) {
    if (error) *error = message;
    return {};
  }
  return image;
}

JpegLibraryHold::JpegLibraryHold() : handle_(::dlopen(PRISM_JPEG_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}

JpegLibraryHold::~JpegLibraryHold() {
  if (handle_) ::dlclose(handle_);
}

}  // namespace prism
