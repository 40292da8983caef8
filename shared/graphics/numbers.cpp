/*
 * Writes a number, clamped to 0..kLargestNumber, right-aligned into a field of a panel image. The
 * strip holds the digit glyphs side by side from column 0, with a scratch field to their right.
 * The panel's background patch is copied into the scratch field, the digits are drawn over it, and
 * the whole field is copied back to the panel, so the old number is replaced in one copy.
 */
#include "shared/graphics/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shared/graphics/keyed.h"
#include "shared/graphics/pictures.h"

namespace prism {

namespace {

// The same composition on a panel and strip drawn for a denser screen: every
// place and size in the 1x units times the panel's device pixel ratio.
void DrawDenseNumber(QImage& panel, QImage& strip, int patchTop, const std::string& digits, int row) {
  const double ratio = panel.devicePixelRatio();
  // Rounds a 1x place to device pixels: 15 at ratio 1.5 gives 23.
  const auto at = [ratio](int pixels) { return static_cast<int>(std::lround(pixels * ratio)); };
  const int digitWidth = ScaledLength(kDigitWidth, ratio), digitHeight = ScaledLength(kDigitHeight, ratio);
  const int fieldWidth = ScaledLength(kNumberFieldWidth, ratio), scratchLeft = 10 * digitWidth;
  CopyRect(strip, scratchLeft, 0, panel, at(kPatchLeft), at(patchTop), fieldWidth, digitHeight);
  // Right-aligned: for "42", the first digit starts two digit widths left of the field's end.
  int x = scratchLeft + fieldWidth - digitWidth * static_cast<int>(digits.size());
  for (char digit : digits) {
    // The glyph of digit d sits d digit widths from the strip's left edge.
    CopyRect(strip, x, 0, strip, digitWidth * (digit - '0'), 0, digitWidth, digitHeight);
    x += digitWidth;
  }
  CopyRect(panel, at(kNumberFieldLeft), at(row), strip, scratchLeft, 0, fieldWidth, digitHeight);
}

}  // namespace

void DrawNumber(QImage& panel, QImage& strip, int patchTop, std::int32_t number, int row) {
  // A panel drawn at any other device pixel ratio takes the scaled path.
  if (panel.devicePixelRatio() != 1.0) {
    DrawDenseNumber(panel, strip, patchTop, std::to_string(std::clamp(number, std::int32_t{0}, kLargestNumber)), row);
    return;
  }
  const std::string digits = std::to_string(std::clamp(number, std::int32_t{0}, kLargestNumber));
  const int stripWidth = kScratchLeft + kNumberFieldWidth;
  CopyRect(strip, kScratchLeft, 0, panel, kPatchLeft, patchTop, kNumberFieldWidth, kDigitHeight);
  int x = stripWidth - kDigitWidth * static_cast<int>(digits.size());
  for (char digit : digits) {
    CopyRect(strip, x, 0, strip, kDigitWidth * (digit - '0'), 0, kDigitWidth, kDigitHeight);
    x += kDigitWidth;
  }
  CopyRect(panel, kNumberFieldLeft, row, strip, kScratchLeft, 0, kNumberFieldWidth, kDigitHeight);
}

}  // namespace prism
