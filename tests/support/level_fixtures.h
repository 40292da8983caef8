#pragma once

#include <filesystem>
#include <vector>

#include "core/levelfile.h"
#include "temp_dir.h"

namespace prism::testing_support {

// Levels as a level file holds them, byte for byte.
inline std::vector<unsigned char> LevelFileBytes(const std::vector<LevelRecord>& levels) {
  const auto* first = reinterpret_cast<const unsigned char*>(levels.data());
  return {first, first + levels.size() * sizeof(LevelRecord)};
}

inline void WriteLevelFile(const std::filesystem::path& file, const std::vector<LevelRecord>& levels) {
  WriteBytes(file, LevelFileBytes(levels));
}

// One level: a right-pointing stone at 41 that the start has moved to 40,
// between two down-pointing stones.
inline LevelRecord OneLevel() {
  LevelRecord level;
  level.goal[39] = 4;
  level.goal[40] = 4;
  level.goal[41] = 6;
  level.start[39] = 4;
  level.start[40] = 6;
  level.start[41] = 4;
  return level;
}

// One click on cell 41 solves it: its right-pointing stone swaps with the
// stone to its right.
inline LevelRecord OneMoveLevel() {
  LevelRecord level;
  level.goal[41] = 4;
  level.goal[42] = 6;
  level.start[41] = 6;
  level.start[42] = 4;
  return level;
}

}  // namespace prism::testing_support
