#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/solver.h"

namespace prism::levelgen {

// A small, fully specified generator, so that the shipped file comes out the
// same on every machine and standard library.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // A number from 0 to bound - 1; bound must be positive.
  std::size_t Below(std::size_t bound);

 private:
  std::uint64_t state_;
};

// One forward move of the solution: the stone's cell, and the ring cell to
// take when the stone offers a choice (0 otherwise).
using prism::SolutionMove;

struct ScrambledLevel {
  LevelRecord record;
  std::vector<SolutionMove> solution;
  std::string name;  // the design's, for the solutions file
};

// Derives a start layout from `goal` by at least `moves` reverse moves, each
// swapping stones of different kinds and none undoing the one before, and
// goes on while the start still equals the goal. A walk that runs into a
// dead end is begun again. The solution plays the moves back forward.
// Fails (empty error string otherwise) when no walk succeeds.
struct ScrambleResult {
  ScrambledLevel level;
  std::string error;
};
ScrambleResult Scramble(const Layout& goal, int moves, SplitMix64& random);

// Plays the solution forward on the start layout; true when every move
// moves and the goal is reached at the end.
using prism::SolutionReachesGoal;

}  // namespace prism::levelgen
