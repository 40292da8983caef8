// What reading the pictures leaves loaded in the process. Qt's image reader
// would load every image format plugin, and through the JPEG one keep the
// JPEG library, with the code of the background's decode, resident all run;
// it also asked QCoreApplication for the plugin folders from the thread that
// reads the pictures ahead, while the application was still being made.
#include <gtest/gtest.h>
#include <link.h>

#include <QIcon>
#include <QPixmap>
#include <string>
#include <vector>

#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

std::vector<std::string> LoadedObjects() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name ? info->dlpi_name : "");
        return 0;
      },
      &names);
  return names;
}

bool JpegLibraryLoaded() {
  for (const std::string& name : LoadedObjects())
    if (name.find("libjpeg") != std::string::npos) return true;
  return false;
}

TEST(PictureLibraries, EveryPictureIsReadWithoutImagePluginsAndTheJpegLibraryIsLetGo) {
  // The sanitizer builds load it at start, as LeakSanitizer cannot follow a
  // library loaded by dlopen; there it stays.
  const bool linked = JpegLibraryLoaded();
  for (const double ratio : {1.0, 1.5, 2.0}) {
    const Pictures& pictures = LoadPictures(PictureSet::All, ratio);
    EXPECT_FALSE(pictures.eraseGlyph.isNull());
    EXPECT_FALSE(DecodeBackground(QImage::Format_RGB32, ratio).isNull());
  }
  for (const QIcon* icon : {&GameWindowIcon(), &EditorWindowIcon()}) {
    for (const int side : {16, 48, 256}) EXPECT_FALSE(icon->pixmap(side, side).isNull());
  }
  for (const std::string& name : LoadedObjects()) EXPECT_EQ(name.find("imageformats"), std::string::npos) << name;
  if (!linked) {
    EXPECT_FALSE(JpegLibraryLoaded());
  }
}

}  // namespace
}  // namespace prism::testing_support
