/*
 * Checks the byte layout of HighScoreTable: Bytes gives kHighScoreTableSize bytes, and FromBytes
 * reads them back. The offsets here follow one layout. Bytes 0 to 109 hold ten 11-byte name slots,
 * each a length byte and ten characters. Ten level bytes start at 110, and ten 4-byte
 * little-endian scores start at 120.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "game/rules/highscoretable.h"

namespace prism::testing {
namespace {

std::vector<int> ToInts(std::span<const std::byte> bytes) {
  std::vector<int> ints;
  for (std::byte b : bytes) ints.push_back(std::to_integer<int>(b));
  return ints;
}

TEST(HighScoreTable, FieldsLieAtTheirFileOffsets) {
  HighScoreTable table;
  table.SetName(2, "Ute");
  table.SetLevel(3, 42);
  table.SetScore(1, -2);
  table.SetScore(10, 0x01020304);
  const auto bytes = table.Bytes();
  const std::span<const std::byte> all(bytes);
  // Place 2's slot starts at 11: the length 3, then the characters.
  EXPECT_EQ(ToInts(all.subspan(11, 4)), (std::vector<int>{3, 'U', 't', 'e'}));
  // Place 3's level sits at 110 + 2.
  EXPECT_EQ(std::to_integer<int>(bytes[112]), 42);
  // -2 as place 1's score at byte 120, in two's complement with the lowest byte first.
  EXPECT_EQ(ToInts(all.subspan(120, 4)), (std::vector<int>{0xFE, 0xFF, 0xFF, 0xFF}));
  // Place 10's score starts at 120 + 9 * 4 = 156.
  EXPECT_EQ(ToInts(all.subspan(156, 4)), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(HighScoreTable::FromBytes(bytes), table);
}

TEST(HighScoreTable, LengthByteAboveTenStaysInsideTheSlot) {
  std::array<std::byte, kHighScoreTableSize> bytes{};
  // A length byte of 200 is capped at the slot's ten characters, and the next slot at 11 is read
  // on its own.
  bytes[0] = std::byte{200};
  for (std::size_t i = 1; i <= 10; ++i) bytes[i] = std::byte{'a'};
  bytes[11] = std::byte{3};
  for (std::size_t i = 12; i <= 14; ++i) bytes[i] = std::byte{'b'};
  const HighScoreTable table = HighScoreTable::FromBytes(bytes);
  EXPECT_EQ(table.Name(1), "aaaaaaaaaa");
  EXPECT_EQ(table.Name(2), "bbb");
}

TEST(HighScoreTable, ShortInputLeavesZerosAfterIt) {
  // 121 bytes end just after the first byte of place 1's score.
  std::array<std::byte, 121> bytes{};
  bytes.fill(std::byte{7});
  const auto table = HighScoreTable::FromBytes(bytes);
  const auto raw = table.Bytes();
  EXPECT_EQ(std::to_integer<int>(raw[120]), 7);
  for (std::size_t i = 121; i < raw.size(); ++i) EXPECT_EQ(std::to_integer<int>(raw[i]), 0) << i;
}

TEST(HighScoreTable, SetNameKeepsTenBytesAndClearsTheRest) {
  HighScoreTable table;
  table.SetName(5, "abcdefghijkl");
  EXPECT_EQ(table.Name(5), "abcdefghij");
  table.SetName(5, "xy");
  EXPECT_EQ(table.Name(5), "xy");
  // names is zero-based, so index 4 is place 5; the bytes after a shorter name are zeroed.
  EXPECT_EQ(table.names[4].characters[2], 0);
}

}  // namespace
}  // namespace prism::testing
