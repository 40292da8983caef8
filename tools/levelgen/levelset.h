#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/solver.h"
#include "designs.h"
#include "scramble.h"

namespace prism::levelgen {

inline constexpr std::uint64_t kLevelSetSeed = 0x5052495353544F4EULL;
inline constexpr const char* kSolutionsFileName = "solutions.txt";

inline constexpr int kShippedLevelCount = 99;

// The moves a level is meant to need at the least: 3 for the first design,
// growing to 28 for the last. Deeper levels take the solver too long to prove.
int ScrambleMovesFor(int level, int levelCount);

// The moves meant for the design at `place` (from 1) of DesignedGoals().
int IntendedMovesFor(int place);

// A scramble whose shortest solution falls this far below the moves meant is
// thrown away: a random walk often undoes itself along the way.
int ShortestAcceptedFor(int intended);

// What the generator lets the solver spend on one scramble; a scramble it
// cannot prove within this is thrown away too. Counted in nodes, so that the
// set comes out the same on every machine.
SolverLimits ProofLimits();

struct GeneratedLevel {
  ScrambledLevel level;
  int minimum = 0;    // proven
  int scrambles = 0;  // tried, the accepted one included
  std::string error;
};

// Scrambles the goal until a start is found whose proven shortest solution
// is long enough; the solution kept is an optimal one. `place` (from 1)
// picks the random sequence, so that each design always gets the same level.
GeneratedLevel GenerateLevel(const DesignedGoal& design, int place, int intended);

struct LevelSet {
  std::vector<ScrambledLevel> levels;
  std::vector<int> minimums;  // proven, by level
  std::string error;  // names the design at fault; empty when all went well
};

// Builds every designed level and orders them by their shortest solution,
// designs that need equally many moves in their own order; the same on every
// run. `progress` hears of each design as it is done.
LevelSet GenerateLevelSet(const std::function<void(int place, const GeneratedLevel&)>& progress = {});

// The level file: the records one after the other.
std::vector<std::byte> LevelFileContent(const std::vector<ScrambledLevel>& levels);

// One line per level with its optimal solving clicks; "41>40" clicks a stone, then one of its rings.
std::string SolutionsText(const std::vector<ScrambledLevel>& levels);

// Reads SolutionsText back: the solutions in level order, or nothing when a
// line is malformed. `names`, when given, receives the designs' names.
std::optional<std::vector<std::vector<SolutionMove>>> ParseSolutions(std::string_view text,
                                                                      std::vector<std::string>* names = nullptr);

}  // namespace prism::levelgen
