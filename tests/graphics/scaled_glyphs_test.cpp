// The button glyphs and window icons on denser screens: each drawn for the
// screen's pixels, not the 1x picture enlarged.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <set>

#include "asset_support.h"
#include "shared/graphics/keyed.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

const Pictures& P() { return LoadPictures(PictureSet::Game); }

// The drawn sets and ratios between two of them.
constexpr double kRatios[] = {1.0, 1.25, 1.5, 2.0, 3.0, 1.75};

QImage Drawn(const QIcon& icon, int side, double ratio, QIcon::Mode mode = QIcon::Normal) {
  QImage image = icon.pixmap(QSize(side, side), ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1.0);
  return image;
}

bool NearPurple(QRgb pixel) {
  return qRed(pixel) > 80 && qBlue(pixel) > 80 && qGreen(pixel) < 60 && qAlpha(pixel) > 0;
}

class EraseGlyphTest : public ::testing::TestWithParam<double> {};

// Both looks at each ratio: the screen's pixels, see-through where the key
// was, with no purple left at the edges, in the colours of the 1x cells.
TEST_P(EraseGlyphTest, EachLookAtTheScreensPixelsWithoutKeyFringe) {
  const double ratio = GetParam();
  const QIcon icon = EraseGlyphIcon(P());
  const int side = ScaledLength(16, ratio);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
    SCOPED_TRACE(mode == QIcon::Normal ? "enabled" : "disabled");
    const QImage glyph = Drawn(icon, 16, ratio, mode);
    ASSERT_EQ(glyph.size(), QSize(side, side));
    EXPECT_EQ(qAlpha(glyph.pixel(0, side - 1)), 0) << "the key's corner";
    EXPECT_EQ(qAlpha(glyph.pixel(side - 1, side - 1)), 0);
    int purple = 0;
    double covered = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const QRgb p = glyph.pixel(x, y);
        purple += NearPurple(p);
        covered += qAlpha(p) / 255.0;
        if (qAlpha(p) == 255) colours.insert(p | 0xff000000u);
      }
    EXPECT_EQ(purple, 0);
    const QImage& single = mode == QIcon::Normal ? P().eraseGlyphEnabled : P().eraseGlyphDisabled;
    std::set<QRgb> singleColours;
    int opaque1x = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (qAlpha(single.pixel(x, y)) == 255) {
          ++opaque1x;
          singleColours.insert(single.pixel(x, y) | 0xff000000u);
        }
    // The pencil covers about as much of the cell at every ratio.
    EXPECT_NEAR(covered / (ratio * ratio), opaque1x, opaque1x * 0.25);
    // A drawn set keeps the standard colours of the 1x glyph, hard-edged.
    if (ratio == PictureScaleFor(ratio)) {
      EXPECT_EQ(colours, singleColours);
    }
  }
  if (ratio == 1.0) {
    EXPECT_EQ(Drawn(icon, 16, 1.0), P().eraseGlyphEnabled.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Drawn(icon, 16, 1.0, QIcon::Disabled), P().eraseGlyphDisabled.convertToFormat(QImage::Format_ARGB32));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRatio, EraseGlyphTest, ::testing::ValuesIn(kRatios));

TEST(EraseGlyph, EachSetIsTheCommittedFileWithItsCellsOnTheKey) {
  for (const double scale : kDenseScales) {
    const QString name = ScaledAssetName(QStringLiteral("EraseButton.bmp"), scale);
    EXPECT_EQ(AssetBytes(name), AssetFile(name)) << name.toStdString();
    const QImage strip = LoadPicture(QStringLiteral("EraseButton.bmp"), scale);
    EXPECT_EQ(strip.size(), QSize(ScaledLength(32, scale), ScaledLength(16, scale)));
    EXPECT_EQ(KeyColour(strip), qRgb(128, 0, 128));
  }
}

// Each theme size on each screen: a picture of exactly the screen's pixels,
// at a drawn scale the theme picture of that many pixels itself.
TEST(WindowIcon, EverySizeAtEveryRatioIsDrawnForItsPixels) {
  for (const auto& [icon, name] : {std::pair{&GameWindowIcon(), "prismatika"},
                                   std::pair{&EditorWindowIcon(), "prismatika-editor"}}) {
    for (const double ratio : kRatios) {
      if (ratio == 1.0) continue;
      for (const QSize& size : icon->availableSizes()) {
        const int side = ScaledLength(size.width(), ratio);
        const QImage drawn = Drawn(*icon, size.width(), ratio);
        ASSERT_EQ(drawn.size(), QSize(side, side)) << name << " " << size.width() << " at " << ratio;
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(drawn.pixel(side / 2, side / 4)), 255);
        if (ratio != PictureScaleFor(ratio) || side == 32) continue;
        QImage theme;
        ASSERT_TRUE(theme.loadFromData(AssetBytes(QStringLiteral("icons/%1-%2.png").arg(name).arg(side)), "PNG"))
            << side;
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  theme.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << name << " " << side;
      }
    }
  }
}

TEST(WindowIcon, DenseSizesAreEmbeddedAndNotOfferedAsSizes) {
  const QList<int> sides = DenseIconSides();
  EXPECT_TRUE(sides.contains(512));  // 256 at 2x
  EXPECT_TRUE(sides.contains(20));   // 16 at 1.25x
  for (const int side : sides)
    for (const char* name : {"prismatika", "prismatika-editor"}) {
      const QString file = QStringLiteral("icons/%1-%2.png").arg(name).arg(side);
      EXPECT_EQ(AssetBytes(file), AssetFile(file)) << file.toStdString();
      EXPECT_FALSE(GameWindowIcon().availableSizes().contains(QSize(side, side))) << side;
    }
}

}  // namespace
}  // namespace prism::testing_support
