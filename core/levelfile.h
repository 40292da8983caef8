#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "board.h"
#include "filesystem.h"

namespace prism {

inline constexpr int kMaxLevels = 99;
inline constexpr const char* kLevelFileName = "prism.dat";

struct LevelTable {
  std::array<LevelRecord, kMaxLevels> records{};
  std::uint16_t count = 0;

  // Levels are numbered from 1; a number outside 1 to 99 throws
  // std::out_of_range rather than reaching past the table.
  LevelRecord& operator[](int level) { return records.at(static_cast<std::size_t>(level - 1)); }
  const LevelRecord& operator[](int level) const { return records.at(static_cast<std::size_t>(level - 1)); }
};

struct LevelFileReport {
  FileError error;              // CannotOpen or Io; either way the table is left empty
  bool readOnly = false;        // only asked for when the caller wants it
  std::uintmax_t ignoredRecords = 0;  // complete records past the 99th
  std::uintmax_t trailingBytes = 0;   // an incomplete last record, left out
};

// Reads every complete record, at most 99, into `table` (cleared first).
// Opens without waiting and reads at most 100 records, so that any file,
// pipe or device is answered at once. A file that cannot be opened as a
// regular file gives CannotOpen, a read failing half-way Io.
LevelFileReport ReadLevelFile(const std::filesystem::path& file, LevelTable& table, bool queryReadOnly);

struct LevelSaveResult {
  enum class Refusal { None, EqualLayouts, EmptyStart, EmptyGoal };
  Refusal refusal = Refusal::None;
  // CannotCreate: nothing was written, a write-protected file included;
  // Io: a later step failed.
  FileError error;

  bool Saved() const { return refusal == Refusal::None && !error; }
};

// The editor's save: refuses a working level whose start equals its goal,
// or whose start or goal holds no stone (the file is not touched), otherwise
// replaces the file with levels 1 to table.count (at most 99). A failure at
// any step leaves the previous file as it was.
LevelSaveResult SaveLevelFile(const std::filesystem::path& file, const LevelTable& table, const LevelRecord& work);

// Replaces the file with exactly these levels (at most 99), through the
// same crash-safe write as the editor's save: a failure leaves the previous
// file as it was. Io with EOVERFLOW for more than 99 levels.
FileError WriteLevelFile(const std::filesystem::path& file, std::span<const LevelRecord> levels);

}  // namespace prism
