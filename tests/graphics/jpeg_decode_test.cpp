/*
 * Checks the JPEG decoder on the background asset: its size and pixel formats, a coarse check of
 * the brightness of its regions, and refusal with a reason for damaged data, unsupported formats
 * and sizes that differ in the header or in the request. WithDeclaredSize changes the frame header
 * of the good file, so a size refusal can only come from that header.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "asset_support.h"
#include "shared/graphics/jpegdecode.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

struct Mean {
  double r = 0, g = 0, b = 0;
};

// Both bounds are inclusive: columns 26 to 27 over rows 30 to 400 average 2 * 371 = 742 pixels.
Mean MeanOver(const QImage& image, int left, int top, int right, int bottom) {
  Mean m;
  double n = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const QRgb p = image.pixel(x, y);
      // The comma operator adds all three channels and counts the pixel in one statement.
      m.r += qRed(p), m.g += qGreen(p), m.b += qBlue(p), ++n;
    }
  return {m.r / n, m.g / n, m.b / n};
}

TEST(Background, DecodesTo450x450Rgb888) {
  const QImage background = DecodeBackground();
  EXPECT_EQ(background.size(), QSize(450, 450));
  EXPECT_EQ(background.format(), QImage::Format_RGB888);
}

// Decoded straight to 32 bits, every pixel is the 24-bit one, fully opaque;
// damaged data fails the same way, and other formats are refused.
TEST(DecodeJpeg, Rgb32IsTheRgb888PictureOpaque) {
  const QImage rgb888 = DecodeBackground();
  const QImage rgb32 = DecodeBackground(QImage::Format_RGB32);
  ASSERT_EQ(rgb32.format(), QImage::Format_RGB32);
  EXPECT_EQ(rgb32, rgb888.convertToFormat(QImage::Format_RGB32));
  for (int y = 0; y < rgb32.height(); ++y)
    for (int x = 0; x < rgb32.width(); ++x) ASSERT_EQ(qAlpha(rgb32.pixel(x, y)), 255) << x << "," << y;

  const QByteArray good = AssetFile("Original.jpg");
  std::string error;
  EXPECT_TRUE(DecodeJpeg(Bytes(good.left(good.size() / 2)), kBackgroundSize, &error, QImage::Format_RGB32).isNull());
  EXPECT_FALSE(error.empty());
  error.clear();
  // Valid data in an unsupported output format is refused with a reason.
  EXPECT_TRUE(DecodeJpeg(Bytes(good), kBackgroundSize, &error, QImage::Format_ARGB32).isNull());
  EXPECT_FALSE(error.empty());
}

TEST(Background, HasFrameEdgeAndBrighteningPlasterField) {
  const QImage background = DecodeBackground();
  // The top 21 rows are taken as the frame.
  const Mean frame = MeanOver(background, 0, 0, 449, 20);
  EXPECT_NEAR(frame.r, 83, 15);
  EXPECT_NEAR(frame.g, 86, 15);
  const Mean edge = MeanOver(background, 26, 30, 27, 400);
  const Mean farEdge = MeanOver(background, 30, 421, 400, 422);
  // The edge lines must sum to under 120 across the three channel means.
  EXPECT_LT(edge.r + edge.g + edge.b, 3 * 40);
  EXPECT_LT(farEdge.r + farEdge.g + farEdge.b, 3 * 40);
  const Mean field = MeanOver(background, 28, 28, 420, 420);
  EXPECT_NEAR(field.r, 127, 12);
  EXPECT_NEAR(field.g, 131, 12);
  EXPECT_NEAR(field.b, 128, 12);
  const Mean middle = MeanOver(background, 204, 204, 244, 244);
  const Mean corner = MeanOver(background, 30, 30, 70, 70);
  // The middle must be 12% to 40% brighter than the corner patch.
  const double ratio = (middle.r + middle.g + middle.b) / (corner.r + corner.g + corner.b);
  EXPECT_GT(ratio, 1.12);
  EXPECT_LT(ratio, 1.4);
}

TEST(DecodeJpeg, RejectsDamagedDataWithAReason) {
  const QByteArray good = AssetFile("Original.jpg");
  for (const QByteArray& bad : {QByteArray(), QByteArray("not a picture at all"), good.left(good.size() / 2),
                                good.left(200)}) {
    std::string error;
    EXPECT_TRUE(DecodeJpeg(Bytes(bad), kBackgroundSize, &error).isNull());
    EXPECT_FALSE(error.empty());
  }
  // The error pointer may be left out; the result is still null.
  EXPECT_TRUE(DecodeJpeg(Bytes(QByteArray("xx")), kBackgroundSize).isNull());
}

// The background with the size in its frame header changed: the picture data
// stays that of 450 x 450, so only a check on the header can refuse the
// large ones at once; decoding them would first buffer the declared size.
QByteArray WithDeclaredSize(QByteArray jpeg, int width, int height) {
  // i + 8 < size keeps the whole width field in range. After FF C0 or FF C2 come the length (2
  // bytes), the precision (1 byte), then the height at i+5 and the width at i+7, big-endian.
  for (qsizetype i = 2; i + 8 < jpeg.size(); ++i) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    if (static_cast<unsigned char>(jpeg[i]) != 0xFF || (marker != 0xC0 && marker != 0xC2)) continue;
    jpeg[i + 5] = static_cast<char>(height >> 8);
    jpeg[i + 6] = static_cast<char>(height & 0xFF);
    jpeg[i + 7] = static_cast<char>(width >> 8);
    jpeg[i + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
  }
  // Records a failure and returns the copy unchanged.
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

TEST(DecodeJpeg, RefusesAPictureOfAnotherSizeOnItsHeader) {
  const QByteArray good = AssetFile("Original.jpg");
  struct Case {
    int width, height;
  };
  // One too wide, one row high, and very large sizes: each must be refused by its header with the
  // exact message naming the declared size.
  for (const Case c : {Case{451, 450}, Case{450, 1}, Case{11833, 19508}, Case{65500, 65500}}) {
    std::string error;
    EXPECT_TRUE(DecodeJpeg(Bytes(WithDeclaredSize(good, c.width, c.height)), kBackgroundSize, &error).isNull());
    EXPECT_EQ(error, "Das Bild ist " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                         " Pixel groß statt 450 x 450.");
  }
  // The same picture asked for at another size is refused too.
  std::string error;
  EXPECT_TRUE(DecodeJpeg(Bytes(good), QSize(449, 450), &error).isNull());
  EXPECT_FALSE(error.empty());
  // The unaltered file at the requested size decodes to 450 x 450.
  EXPECT_EQ(DecodeJpeg(Bytes(good), kBackgroundSize).size(), kBackgroundSize);
}

}  // namespace
}  // namespace prism::testing_support
