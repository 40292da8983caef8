/*
 * Table-driven check of ParseLevelNumber, where each case pairs a text with the long it yields or
 * with no value. The accepted form is leading spaces, at most one sign, then decimal digits to the
 * end. Tabs, trailing blanks, hex prefixes and fractions are refused. Digit runs beyond the long
 * range clamp to its limits.
 */
#include "shared/dialogs/levelnumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace prism {
namespace {

struct ParseCase {
  std::string text;
  std::optional<long> expected;

  // Quotes the text so failures name their input, with empty and blank inputs still visible.
  friend std::ostream& operator<<(std::ostream& out, const ParseCase& entry) { return out << '"' << entry.text << '"'; }
};

class ParseLevelNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLevelNumberTest, ReadsDecimalWithSignAndLeadingBlanksOnly) {
  EXPECT_EQ(ParseLevelNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

constexpr long kMax = std::numeric_limits<long>::max();
constexpr long kMin = std::numeric_limits<long>::min();

// One past the largest long gives the maximum instead of failing. An overflowing run followed by a
// letter is still refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLevelNumberTest,
    ::testing::Values(ParseCase{"25", 25}, ParseCase{"26", 26}, ParseCase{"0", 0}, ParseCase{"7", 7},
                      ParseCase{"07", 7}, ParseCase{"+7", 7}, ParseCase{" 7", 7}, ParseCase{"   +12", 12},
                      ParseCase{"-1", -1}, ParseCase{"-99", -99}, ParseCase{"300", 300}, ParseCase{"999", 999},
                      ParseCase{"7 ", std::nullopt}, ParseCase{"", std::nullopt}, ParseCase{" ", std::nullopt},
                      ParseCase{"+", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{"abc", std::nullopt},
                      ParseCase{"1a", std::nullopt}, ParseCase{"- 7", std::nullopt}, ParseCase{"+-7", std::nullopt},
                      ParseCase{"\t7", std::nullopt}, ParseCase{"$1F", std::nullopt}, ParseCase{"0x1F", std::nullopt},
                      ParseCase{"1.0", std::nullopt},
                      ParseCase{"9223372036854775807", 9223372036854775807L},
                      ParseCase{"-9223372036854775808", kMin},
                      ParseCase{"9223372036854775808", kMax},
                      ParseCase{"99999999999999999999999999", kMax},
                      ParseCase{"-99999999999999999999999999", kMin},
                      ParseCase{"99999999999999999999999999x", std::nullopt}));

}  // namespace
}  // namespace prism
