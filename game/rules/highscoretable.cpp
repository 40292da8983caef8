/*
 * Keeps the high-score list as plain bytes that are the file's layout: the whole table is bit_cast
 * to and from exactly kHighScoreTableSize bytes, and each score is four little-endian bytes, so
 * the layout does not depend on the host's byte order.
 */
#include "game/rules/highscoretable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace prism {

std::int32_t LittleEndianInt32::Get() const {
  // Byte 0 is the lowest: bytes 10 27 00 00 in hex give 0x2710, that is 10000.
  const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                              std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
  // The 32 bits are read as two's complement, so FF FF FF FF gives -1.
  return std::bit_cast<std::int32_t>(value);
}

void LittleEndianInt32::Set(std::int32_t value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::string HighScoreTable::Name(int place) const {
  const HighScoreName& name = names[Index(place)];
  // The length byte comes from the file and is capped, so no more than the characters array is
  // read.
  const std::size_t length = std::min<std::size_t>(name.length, kHighScoreNameLength);
  return std::string(reinterpret_cast<const char*>(name.characters.data()), length);
}

void HighScoreTable::SetName(int place, std::string_view windows1252) {
  HighScoreName& name = names[Index(place)];
  const std::size_t length = std::min(windows1252.size(), kHighScoreNameLength);
  // Cleared first, so characters past the new length are stored as zeros.
  name = HighScoreName{};
  name.length = static_cast<std::uint8_t>(length);
  std::memcpy(name.characters.data(), windows1252.data(), length);
}

void HighScoreTable::CopyPlace(int from, int to) {
  names[Index(to)] = names[Index(from)];
  levels[Index(to)] = levels[Index(from)];
  scores[Index(to)] = scores[Index(from)];
}

std::array<std::byte, kHighScoreTableSize> HighScoreTable::Bytes() const {
  return std::bit_cast<std::array<std::byte, kHighScoreTableSize>>(*this);
}

HighScoreTable HighScoreTable::FromBytes(std::span<const std::byte> bytes) {
  std::array<std::byte, kHighScoreTableSize> raw{};
  // A shorter span leaves the rest zero; a longer one is cut off.
  std::memcpy(raw.data(), bytes.data(), std::min(bytes.size(), raw.size()));
  return std::bit_cast<HighScoreTable>(raw);
}

}  // namespace prism
