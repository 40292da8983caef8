/*
 * Checks colour-key drawing: DrawKeyed skips only pixels exactly equal to the picture's
 * bottom-left colour, copies the rest unchanged, clips at each edge, and gives the same result in
 * RGB32 and RGB888. KeyedSprite's precomputed runs are compared with per-pixel DrawKeyed for every
 * stone, the ring and the labels at clipped positions. The file also covers overlapping CopyRect
 * and KeyToAlpha.
 */
#include <gtest/gtest.h>

#include "asset_support.h"
#include "shared/graphics/board.h"

namespace prism::testing_support {
namespace {

QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(DrawKeyed, SkipsExactlyTheBottomLeftColourAndCopiesTheRestUnchanged) {
  QImage picture = Filled(3, 2, qRgb(10, 20, 30));
  // The key is the bottom-left (10,20,30); one step off in blue must still be copied.
  picture.setPixel(0, 0, qRgb(10, 20, 31));  // differs from the key by one step
  picture.setPixel(2, 1, qRgb(200, 0, 0));
  QImage target = Filled(5, 4, qRgb(1, 2, 3));
  DrawKeyed(target, 1, 1, picture);
  EXPECT_EQ(target.pixel(1, 1), qRgb(10, 20, 31));
  EXPECT_EQ(target.pixel(3, 2), qRgb(200, 0, 0));
  // Picture (1,0) holds the key, so target (2,1) keeps its fill; likewise (0,1) maps to (1,2).
  EXPECT_EQ(target.pixel(2, 1), qRgb(1, 2, 3));
  EXPECT_EQ(target.pixel(1, 2), qRgb(1, 2, 3));
  EXPECT_EQ(target.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(DrawKeyed, ClipsAtEveryEdge) {
  const QImage& stone = LoadPictures().stones[4];
  // Partly off the top-left, the bottom-right and the left; one column visible at x 449; entirely
  // outside at 500.
  for (const auto& [x, y] : {std::pair{-20, -20}, {430, 430}, {-39, 200}, {449, 0}, {500, 500}}) {
    QImage target = Filled(450, 450, qRgb(0, 0, 255));
    DrawKeyed(target, x, y, stone);
    for (int py = 0; py < 40; ++py)
      for (int px = 0; px < 40; ++px) {
        const int tx = x + px, ty = y + py;
        if (tx < 0 || ty < 0 || tx >= 450 || ty >= 450) continue;
        const QRgb expected = stone.pixel(px, py) == KeyColour(stone) ? qRgb(0, 0, 255) : stone.pixel(px, py);
        ASSERT_EQ(target.pixel(tx, ty), expected) << x << "," << y;
      }
  }
}

TEST(DrawKeyed, GivesTheSameResultOnOtherFormats) {
  const QImage& label = LoadPictures().testImage;
  QImage fast = Filled(130, 20, qRgb(9, 9, 9));
  QImage slow = fast.convertToFormat(QImage::Format_RGB888);
  DrawKeyed(fast, 3, 2, label);
  DrawKeyed(slow, 3, 2, label.convertToFormat(QImage::Format_RGB888));
  EXPECT_EQ(slow.convertToFormat(QImage::Format_RGB32), fast);
}

TEST(DrawKeyed, StoneOnTheBackgroundLeavesOnlyTheCornersVisible) {
  const QImage background = DecodeBackground().convertToFormat(QImage::Format_RGB32);
  // The key pixels of stone 1 serve for every kind, so all twelve stones must share the same
  // transparent corners.
  const std::vector<int> corners = KeyPixels(LoadPictures().stones[1]);
  for (int kind = 1; kind <= 12; ++kind) {
    QImage board = background;
    DrawKeyed(board, 45, 45, LoadPictures().stones[static_cast<std::size_t>(kind)]);
    std::vector<int> visible;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if (board.pixel(45 + x, 45 + y) == background.pixel(45 + x, 45 + y)) visible.push_back(y * 40 + x);
    EXPECT_EQ(visible, corners) << "kind " << kind;
    // Columns from 85 onward, right of the cell at 45 to 84, stay untouched.
    EXPECT_EQ(board.copy(85, 0, 365, 450), background.copy(85, 0, 365, 450));
  }
}

TEST(DrawKeyed, RingOverAStoneLeavesTheStoneVisibleInTheHole) {
  const Pictures& p = LoadPictures();
  QImage cell = Filled(40, 40, qRgb(0, 0, 255));
  DrawKeyed(cell, 0, 0, p.stones[7]);
  const QImage stoneOnly = cell;
  DrawKeyed(cell, 0, 0, p.ring);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb expected = p.ring.pixel(x, y) == KeyColour(p.ring) ? stoneOnly.pixel(x, y) : p.ring.pixel(x, y);
      ASSERT_EQ(cell.pixel(x, y), expected);
    }
  // The ring's centre is key, so the stone shows through; at (0,0) both pictures are key and the
  // blue fill remains.
  EXPECT_EQ(cell.pixel(20, 20), stoneOnly.pixel(20, 20));
  EXPECT_EQ(cell.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(DrawKeyed, ModeLabelLosesItsRedGround) {
  const QImage& label = LoadPictures().testImage;
  QImage board = Filled(450, 450, qRgb(50, 60, 70));
  DrawKeyed(board, 25, 5, label);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < label.width(); ++x) ASSERT_NE(board.pixel(25 + x, 5 + y), qRgb(255, 0, 0));
  EXPECT_EQ(board.pixel(25, 5), label.pixel(0, 0));
}

TEST(CopyRect, CopiesWithinOneImageAndClips) {
  QImage image = Filled(10, 2, qRgb(0, 0, 0));
  for (int x = 0; x < 10; ++x) image.setPixel(x, 0, qRgb(x, 0, 0));
  // Copies 6 pixels of row 0 to (6,1); only x 6 to 9 fit in the width of 10.
  CopyRect(image, 6, 1, image, 0, 0, 6, 1);
  for (int x = 6; x < 10; ++x) EXPECT_EQ(image.pixel(x, 1), qRgb(x - 6, 0, 0));
  // Source and target overlap in one row; the result must read as if the source were copied first,
  // so x 2 to 9 hold 0 to 7.
  CopyRect(image, 2, 0, image, 0, 0, 8, 1);  // overlapping
  for (int x = 2; x < 10; ++x) EXPECT_EQ(image.pixel(x, 0), qRgb(x - 2, 0, 0));
}

TEST(KeyToAlpha, MakesOnlyTheKeyTransparent) {
  const QImage alpha = KeyToAlpha(LoadPictures().ring);
  // The corner and the ring's hole become transparent; (20,1) is opaque and keeps its colour.
  EXPECT_EQ(qAlpha(alpha.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(alpha.pixel(20, 20)), 0);
  EXPECT_EQ(alpha.pixel(20, 1), LoadPictures().ring.pixel(20, 1));
}

// The precomputed runs must draw exactly what the per-pixel key test draws,
// for every keyed picture (the ring has a hole, the labels gaps between
// letters) and wherever it is clipped.
TEST(KeyedSprite, DrawsExactlyWhatTheKeyTestDraws) {
  const Pictures& p = LoadPictures();
  std::vector<const QImage*> pictures = {&p.ring, &p.zielImage, &p.startImage, &p.testImage};
  for (std::size_t kind = 1; kind <= 12; ++kind) pictures.push_back(&p.stones[kind]);
  for (const QImage* picture : pictures) {
    const KeyedSprite sprite(*picture);
    // Includes positions partly off each side and (450,0), which is entirely off the board.
    for (const auto& [x, y] : {std::pair{45, 45}, {-20, -7}, {430, 441}, {-123, 3}, {449, 449}, {450, 0}}) {
      QImage expected = DecodeBackground().convertToFormat(QImage::Format_RGB32).copy(0, 0, 450, 450);
      QImage drawn = expected;
      DrawKeyed(expected, x, y, *picture);
      DrawKeyed(drawn, x, y, sprite);
      ASSERT_EQ(drawn, expected) << picture->width() << "x" << picture->height() << " at " << x << "," << y;
    }
  }
}

TEST(KeyedSprite, FindsTheRunsOfARowWithHoles) {
  QImage picture = Filled(9, 2, qRgb(255, 0, 0));
  // The key is red, taken from the bottom-left. Row 0 gets non-key pixels at 0, 2-4 and 8, giving
  // runs (0,1), (2,3), (8,1); row 1 is all key and has no runs.
  for (int x : {0, 2, 3, 4, 8}) picture.setPixel(x, 0, qRgb(x, 0, 0));
  const KeyedSprite sprite(picture);
  std::vector<std::pair<int, int>> runs;
  for (const KeyedSprite::Run& run : sprite.Runs(0)) runs.emplace_back(run.left, run.width);
  EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {8, 1}}));
  EXPECT_TRUE(sprite.Runs(1).empty());
}

TEST(KeyedSprite, PicturesCarryTheirStonesRingAndLabelsAsSprites) {
  const Pictures& p = LoadPictures();
  // Each sprite's image is the plain picture it was made from.
  for (std::size_t kind = 1; kind <= 12; ++kind) EXPECT_EQ(p.keyedStones[kind].image(), p.stones[kind]);
  EXPECT_EQ(p.keyedRing.image(), p.ring);
  EXPECT_EQ(p.keyedZielImage.image(), p.zielImage);
  EXPECT_EQ(p.keyedStartImage.image(), p.startImage);
  EXPECT_EQ(p.keyedTestImage.image(), p.testImage);
}

}  // namespace
}  // namespace prism::testing_support
