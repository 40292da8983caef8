#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <utility>

#include "shared/graphics/iconimage.h"
#include "shared/graphics/pictures.h"

namespace prism {
namespace {

// Docks and task switchers ask for large icons; each size must be one drawn
// for it, not the 32-pixel picture blown up.
TEST(WindowIcon, OffersEveryThemeSizeDrawnForIt) {
  for (const QIcon* icon : {&GameWindowIcon(), &EditorWindowIcon()}) {
    const QList<QSize> sizes = icon->availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
      EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
      const QImage image = icon->pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(image.size(), QSize(side, side));
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner of " << side;
      EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 4)), 255) << "stone of " << side;
    }
  }
}

TEST(WindowIcon, LargeSizesAreTheThemePictures) {
  for (const auto& [icon, name] : {std::pair{&GameWindowIcon(), "prismatika"},
                                   std::pair{&EditorWindowIcon(), "prismatika-editor"}}) {
    for (const int side : {48, 256}) {
      QImage theme;
      ASSERT_TRUE(theme.loadFromData(AssetBytes(QStringLiteral("icons/%1-%2.png").arg(name).arg(side)), "PNG"));
      // Compared premultiplied, as pixmaps keep them, so soft edges round alike.
      EXPECT_EQ(icon->pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                theme.convertToFormat(QImage::Format_ARGB32_Premultiplied))
          << name << " " << side;
    }
  }
}

// The large sizes are made for the moment they are asked for, never before
// and never kept, so that a running program holds none of them.
TEST(WindowIcon, PicturesAreMadeOnlyWhenAskedForAndNotKept) {
  int made16 = 0, made256 = 0;
  const auto picture = [](int side, int& made) {
    return IconPicture{QSize(side, side), [side, &made] {
                         ++made;
                         QImage image(side, side, QImage::Format_ARGB32);
                         image.fill(Qt::green);
                         return image;
                       }};
  };
  const QIcon icon = IconFromPictures({picture(16, made16), picture(256, made256)});
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(256, 256)}));
  EXPECT_EQ(made16 + made256, 0);
  EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
  EXPECT_EQ(icon.pixmap(100, 100).size(), QSize(100, 100));  // the nearest larger, scaled down
  EXPECT_EQ(made256, 2);
  EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
  EXPECT_EQ(made16, 1);
}

}  // namespace
}  // namespace prism
