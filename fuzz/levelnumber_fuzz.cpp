// The level dialog's number text, checked against a second reading written
// from the rule: blanks, an optional sign, decimal digits, nothing after them;
// values beyond long clamp to its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "shared/dialogs/levelnumber.h"

namespace {

std::optional<long> SecondReading(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Leading zeros change nothing; more than 19 significant digits overflow.
  const std::size_t significant = text.find_first_not_of('0');
  if (significant == std::string_view::npos) return 0;
  text.remove_prefix(significant);
  unsigned long long magnitude = 0;
  bool overflow = false;
  for (const char digit : text) {
    const auto value = static_cast<unsigned long long>(digit - '0');
    if (magnitude > (std::numeric_limits<unsigned long long>::max() - value) / 10) {
      overflow = true;
      break;
    }
    magnitude = magnitude * 10 + value;
  }
  constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long>::max());
  if (negative) {
    if (overflow || magnitude > kMax) return std::numeric_limits<long>::min();
    return -static_cast<long>(magnitude);
  }
  if (overflow || magnitude > kMax) return std::numeric_limits<long>::max();
  return static_cast<long>(magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (prism::ParseLevelNumber(text) != SecondReading(text)) std::abort();
  return 0;
}
