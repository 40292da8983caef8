/*
 * Skips leading blanks and one sign, then needs at least one digit and nothing else, so "" and "-"
 * give nothing.
 */
#include "levelnumber.h"

#include <limits>

namespace prism {

std::optional<long> ParseLevelNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return std::nullopt;

  // Accumulate as a negative number: its range is one wider than the positive one.
  constexpr long kMin = std::numeric_limits<long>::min();
  long value = 0;
  bool clamped = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    if (clamped) continue;
    // Division truncates towards zero, so this is exactly the test that value * 10 - digit would
    // fall below kMin; after that the value stays at kMin.
    if (value < (kMin + digit) / 10) {
      clamped = true;
      value = kMin;
      continue;
    }
    value = value * 10 - digit;
  }
  if (negative) return value;
  if (value == kMin) return std::numeric_limits<long>::max();
  return -value;
}

}  // namespace prism
