#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace prism {

inline constexpr int kHighScorePlaces = 10;
inline constexpr std::size_t kHighScoreNameLength = 10;
inline constexpr std::size_t kHighScoreTableSize = 160;
inline constexpr const char* kHighScoreFileName = "PScore.dat";

// A length byte, then up to ten Windows-1252 characters.
struct HighScoreName {
  std::uint8_t length = 0;
  std::array<std::uint8_t, kHighScoreNameLength> characters{};
  friend bool operator==(const HighScoreName&, const HighScoreName&) = default;
};

// Stored little-endian whatever the host's byte order.
struct LittleEndianInt32 {
  std::array<std::uint8_t, 4> bytes{};
  std::int32_t Get() const;
  void Set(std::int32_t value);
  friend bool operator==(const LittleEndianInt32&, const LittleEndianInt32&) = default;
};

// The ten places, laid out byte for byte as the high-score file. Places are
// numbered 1 to 10.
struct HighScoreTable {
  std::array<HighScoreName, kHighScorePlaces> names{};
  std::array<std::uint8_t, kHighScorePlaces> levels{};
  std::array<LittleEndianInt32, kHighScorePlaces> scores{};

  // The name's Windows-1252 bytes; a length byte above 10 gives the whole slot.
  std::string Name(int place) const;
  // Keeps the first ten bytes and zeros the rest of the slot.
  void SetName(int place, std::string_view windows1252);
  std::uint8_t Level(int place) const { return levels[Index(place)]; }
  void SetLevel(int place, std::uint8_t level) { levels[Index(place)] = level; }
  std::int32_t Score(int place) const { return scores[Index(place)].Get(); }
  void SetScore(int place, std::int32_t score) { scores[Index(place)].Set(score); }

  void Clear() { *this = HighScoreTable{}; }
  // Place `to` takes name, level and score of place `from`.
  void CopyPlace(int from, int to);

  std::array<std::byte, kHighScoreTableSize> Bytes() const;
  // Bytes missing at the end count as zeros; bytes past 160 are ignored.
  static HighScoreTable FromBytes(std::span<const std::byte> bytes);

  friend bool operator==(const HighScoreTable&, const HighScoreTable&) = default;

 private:
  static std::size_t Index(int place) { return static_cast<std::size_t>(place - 1); }
};

static_assert(sizeof(HighScoreName) == 11);
static_assert(sizeof(HighScoreTable) == kHighScoreTableSize);

}  // namespace prism
