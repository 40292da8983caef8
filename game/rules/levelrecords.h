#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/board.h"
#include "core/solver.h"

namespace prism {

inline constexpr const char* kRecordsFileName = "PRecords.dat";

// The fewest moves a level needs, as far as the solver could tell.
struct Par {
  enum class Status : std::uint8_t { Open = 0, Proven = 1, Bound = 2, Unsolvable = 3 };
  Status status = Status::Open;
  // Proven: the minimum; Bound: no solution is shorter than this.
  int moves = 0;

  static Par FromResult(const SolveResult& result);
  friend bool operator==(const Par&, const Par&) = default;
};

// What one player achieved on one level, and the level's par. A record
// belongs to the level's layouts, not to its number, so that an edited
// level or another level file never inherits a stranger's record.
struct LevelBest {
  LevelRecord level;
  bool solved = false;
  std::uint32_t firstSolved = 0;  // the day as yyyymmdd; 0 while unsolved
  int fewestMoves = -1;           // -1 while unsolved
  std::int32_t bestPoints = -1;   // bonus included; -1 while unsolved
  Par par;

  bool AtPar() const { return solved && par.status == Par::Status::Proven && fewestMoves == par.moves; }
  friend bool operator==(const LevelBest&, const LevelBest&) = default;
};

// Why a records file could not be taken.
enum class RecordsDamage { None, Truncated, Overlong, Foreign, Version, Checksum, BadEntry };

struct RecordsDecodeResult {
  RecordsDamage damage = RecordsDamage::None;
  std::uint16_t version = 0;  // the file's version when it is not ours
};

// The records of one player on every level met so far.
class LevelRecords {
 public:
  // The file: "PRISMREC", version (16 bit), entry count (16 bit), the
  // entries of kRecordsEntrySize bytes each, and a CRC-32 of all before it;
  // numbers are little-endian.
  static constexpr std::uint16_t kVersion = 1;
  static constexpr std::size_t kHeaderSize = 12;
  static constexpr std::size_t kEntrySize = 176;
  static constexpr std::size_t kMaxEntries = 4096;
  static constexpr std::size_t kMaxFileSize = kHeaderSize + kMaxEntries * kEntrySize + 4;

  const LevelBest* Find(const LevelRecord& level) const;

  // A won level: solved from `today` on, when it was not before; the moves
  // and points are kept where they beat the old ones. False when nothing changed.
  bool RecordWin(const LevelRecord& level, int moves, std::int32_t points, std::uint32_t today);
  bool SetPar(const LevelRecord& level, const Par& par);

  const std::vector<LevelBest>& Entries() const { return entries_; }

  std::vector<std::byte> Encode() const;
  // Replaces the records with the file's content, or leaves them untouched
  // and tells what is wrong with it.
  RecordsDecodeResult Decode(std::span<const std::byte> bytes);

 private:
  LevelBest& Entry(const LevelRecord& level);

  std::vector<LevelBest> entries_;
};

// Today's date in the player's time zone as yyyymmdd.
std::uint32_t TodayAsNumber();

}  // namespace prism
