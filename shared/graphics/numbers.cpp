#include "shared/graphics/numbers.h"

#include <algorithm>
#include <string>

#include "shared/graphics/keyed.h"

namespace prism {

void DrawNumber(QImage& panel, QImage& strip, int patchTop, std::int32_t number, int row) {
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
