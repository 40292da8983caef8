#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "board.h"
#include "filesystem.h"

namespace prism {

inline constexpr int kMaxLevels = 99;
inline constexpr const char* kLevelFileName = "prism.dat";

struct LevelTable {
  std::array<LevelRecord, kMaxLevels> records{};
  std::uint16_t count = 0;

  // Levels are numbered from 1.
  LevelRecord& operator[](int level) { return records[static_cast<std::size_t>(level - 1)]; }
  const LevelRecord& operator[](int level) const { return records[static_cast<std::size_t>(level - 1)]; }
};

struct LevelFileReport {
  enum class Status { Loaded, CannotOpen, ReadError };
  Status status = Status::Loaded;
  std::string reason;           // the system's words when not Loaded
  bool readOnly = false;        // only asked for when the caller wants it
  std::uintmax_t ignoredRecords = 0;  // complete records past the 99th
  std::uintmax_t trailingBytes = 0;   // an incomplete last record, left out
};

// Reads every complete record, at most 99, into `table` (cleared first).
// A file that cannot be opened as a regular file gives CannotOpen and an
// empty table; a read failing half-way gives ReadError with what was read so far.
LevelFileReport ReadLevelFile(const std::filesystem::path& file, LevelTable& table, bool queryReadOnly);

struct LevelSaveResult {
  enum class Status { Saved, EqualLayouts, CannotCreate, IoError };
  Status status = Status::Saved;
  std::string reason;
};

// The editor's save: refuses a working level whose start equals its goal
// (the file is not touched), otherwise replaces the file with levels 1 to
// table.count. A failure at any step leaves the previous file as it was.
LevelSaveResult SaveLevelFile(const std::filesystem::path& file, const LevelTable& table, const LevelRecord& work);

}  // namespace prism
