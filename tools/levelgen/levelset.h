#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scramble.h"

namespace prism::levelgen {

inline constexpr std::uint64_t kLevelSetSeed = 0x5052495353544F4EULL;
inline constexpr const char* kSolutionsFileName = "solutions.txt";

// Scramble moves for a level: 3 for the first, growing to 27 for the last.
int ScrambleMovesFor(int level, int levelCount);

struct LevelSet {
  std::vector<ScrambledLevel> levels;
  std::string error;  // names the design at fault; empty when all went well
};

// Builds every designed level; the same on every run.
LevelSet GenerateLevelSet();

// The level file: the records one after the other.
std::vector<std::byte> LevelFileContent(const std::vector<ScrambledLevel>& levels);

// One line per level with its solving clicks; "41>40" clicks a stone, then one of its rings.
std::string SolutionsText(const std::vector<ScrambledLevel>& levels);

// Reads SolutionsText back: the solutions in level order, or nothing when a line is malformed.
std::optional<std::vector<std::vector<SolutionMove>>> ParseSolutions(std::string_view text);

}  // namespace prism::levelgen
