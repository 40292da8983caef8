#pragma once

#include <optional>
#include <string_view>

namespace prism {

// Reads a level number as typed into the level dialog: decimal digits with an
// optional leading sign, blanks allowed before it but not after the digits.
// Anything else gives nothing. Values beyond the range of long are clamped to
// its limits, which no level range contains, so they are refused by the caller.
std::optional<long> ParseLevelNumber(std::string_view text);

}  // namespace prism
