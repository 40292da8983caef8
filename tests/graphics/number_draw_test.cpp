/*
 * Checks DrawNumber on both score panels. It writes a number right-aligned into the 80 x 14 field
 * at x 95 of a given row: first the ground copied from the patch at (100, patchTop), then 12-pixel
 * digits cut from the zahlen strip at x = 12 * digit. Binding picks each panel through a member
 * pointer, together with its patch row.
 */
#include <gtest/gtest.h>

#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"

namespace prism {
namespace {

struct Binding {
  const char* name;
  // Member pointer selecting which image of Pictures this binding draws on.
  QImage Pictures::*panel;
  int patchTop;
};

const Binding kMain{"ShowZiffer", &Pictures::auswertung, kMainPatchTop};
const Binding kResult{"ShowPunkte", &Pictures::punktewertung, kResultPatchTop};

struct NumberCase {
  std::int32_t number;
  int firstX;  // first panel column covered by a digit
};

// The field as it must look: patch ground, then the digits ending at x = 174.
QImage ExpectedField(const QImage& panel, int patchTop, std::int32_t number) {
  const QImage& strip = LoadPictures().zahlen;
  QImage field = panel.copy(100, patchTop, 80, 14);
  const std::string text = std::to_string(number);
  // Digits end at field x 80: 1200 has 4 digits and starts at 32, which is panel x 127; 0 starts
  // at 68, which is panel x 163.
  int x = 80 - 12 * static_cast<int>(text.size());
  for (char c : text) {
    for (int y = 0; y < 14; ++y)
      for (int i = 0; i < 12; ++i) field.setPixel(x + i, y, strip.pixel(12 * (c - '0') + i, y));
    x += 12;
  }
  return field;
}

class DrawNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DrawNumberTest, LandsRightAlignedOverPatchGroundInBothPanels) {
  const NumberCase c = GetParam();
  for (const Binding& binding : {kMain, kResult}) {
    SCOPED_TRACE(binding.name);
    // A copy of the shared panel, so drawing leaves LoadPictures() untouched.
    const QImage original = LoadPictures().*binding.panel;
    QImage panel = original;
    QImage strip = LoadPictures().zahlen;
    const int row = 46;
    DrawNumber(panel, strip, binding.patchTop, c.number, row);
    EXPECT_EQ(panel.copy(95, row, 80, 14), ExpectedField(original, binding.patchTop, c.number));
    // Nothing outside the field changes.
    QImage outside = panel;
    QImage restored = original;
    for (int y = row; y < row + 14; ++y)
      for (int x = 95; x < 175; ++x) outside.setPixel(x, y, restored.pixel(x, y));
    EXPECT_EQ(outside, original);
    // Where the first digit begins the ground ends.
    for (int y = 0; y < 14; ++y) EXPECT_EQ(panel.pixel(c.firstX - 1, row + y), original.pixel(100 + c.firstX - 1 - 95, binding.patchTop + y));
    // DrawNumber takes the strip as non-const, but the ten digit cells (x 0 to 119) must come out
    // unchanged.
    EXPECT_EQ(strip.copy(0, 0, 120, 14), LoadPictures().zahlen.copy(0, 0, 120, 14));
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, DrawNumberTest,
                         ::testing::Values(NumberCase{0, 163}, NumberCase{5, 163}, NumberCase{1200, 127},
                                           NumberCase{99, 151}, NumberCase{123456, 103}, NumberCase{169999, 103}));

TEST(DrawNumber, ShorterNumberCoversALongerOne) {
  QImage panel = LoadPictures().auswertung;
  QImage strip = LoadPictures().zahlen;
  DrawNumber(panel, strip, kMainPatchTop, 1200, 68);
  // The ground covers the whole field, so no digit of 1200 remains beside the 5.
  DrawNumber(panel, strip, kMainPatchTop, 5, 68);
  EXPECT_EQ(panel.copy(95, 68, 80, 14), ExpectedField(LoadPictures().auswertung, kMainPatchTop, 5));
}

TEST(DrawNumber, SameNumberGivesTheSameDigitsInBothWindows) {
  QImage main = LoadPictures().auswertung, result = LoadPictures().punktewertung;
  QImage mainStrip = LoadPictures().zahlen, resultStrip = LoadPictures().zahlen;
  DrawNumber(main, mainStrip, kMainPatchTop, 1695, 109);
  DrawNumber(result, resultStrip, kResultPatchTop, 1695, 109);
  // Four digits span x 127 to 174, 48 pixels.
  EXPECT_EQ(main.copy(127, 109, 48, 14), result.copy(127, 109, 48, 14));
}

TEST(DrawNumber, DigitCellsSurviveManyCallsAndOutOfRangeNumbers) {
  QImage panel = LoadPictures().punktewertung;
  QImage strip = LoadPictures().zahlen;
  const QImage cells = strip.copy(0, 0, 120, 14);
  const int rows[] = {11, 46, 73, 109};
  // The rows cycle; the loop last draws n = 1995 on row 109, so rows 11 and 46 are left as set by
  // the two calls below.
  for (std::int32_t n = 0; n < 2000; n += 7) DrawNumber(panel, strip, kResultPatchTop, n * 97, rows[n % 4]);
  DrawNumber(panel, strip, kResultPatchTop, 12345678, 11);
  DrawNumber(panel, strip, kResultPatchTop, -5, 46);
  EXPECT_EQ(strip.copy(0, 0, 120, 14), cells);
  // 12345678 is shown as 999999 and -5 as 0.
  EXPECT_EQ(panel.copy(95, 11, 80, 14), ExpectedField(LoadPictures().punktewertung, kResultPatchTop, 999999));
  EXPECT_EQ(panel.copy(95, 46, 80, 14), ExpectedField(LoadPictures().punktewertung, kResultPatchTop, 0));
}

TEST(DrawNumber, WindowsCopiesOfTheStripDoNotDisturbEachOther) {
  QImage panel = LoadPictures().auswertung;
  QImage mine = LoadPictures().zahlen;
  DrawNumber(panel, mine, kMainPatchTop, 42, 11);
  // Drawing with a private copy of the strip leaves the shared strip's pixel at (199,5) white.
  EXPECT_EQ(LoadPictures().zahlen.pixel(199, 5), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace prism
