#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"

namespace prism {

// One forward move as a player makes it: a click on the stone, and a click on
// the ring to take when the stone offers a choice (0 otherwise).
struct SolutionMove {
  CellIndex stone = 0;
  CellIndex ring = 0;
  friend bool operator==(const SolutionMove&, const SolutionMove&) = default;
};

// Plays the moves forward through the game's rules on the start layout; true
// when every move moves and the goal is reached at the end.
bool SolutionReachesGoal(const LevelRecord& level, const std::vector<SolutionMove>& solution);

struct SolverLimits {
  // 0 means no limit. A node budget gives the same answer on every machine;
  // a time budget does not. Once either is spent, finding some solution for
  // an upper bound may take up to a quarter of the time budget more.
  std::uint64_t maxNodes = 0;
  std::chrono::milliseconds maxTime{0};
  // Set from another thread to give up early: the search then ends as if its
  // budget were spent (status Unknown, with what it knows so far).
  const std::atomic<bool>* cancel = nullptr;
  // Threads that share out the search (1: the calling thread alone). On
  // several, a node budget is kept only roughly and the nodes counted vary
  // from run to run; each thread has a table of its own.
  unsigned threads = 1;
  // Entries of the table that remembers layouts already searched (8 bytes each).
  std::size_t tableEntries = std::size_t{1} << 20;
  // A group of cells whose stones never meet those of other groups, and that
  // reaches no more layouts than this, is searched through completely first;
  // this is how a level whose stones could be put right in principle but
  // never are gets proved unsolvable. 0 skips it.
  std::size_t exhaustiveLayouts = 20000;
  // A solution known beforehand (the scramble's, the shipped one): the search
  // stops as soon as it has proved that nothing shorter exists.
  std::vector<SolutionMove> knownSolution;
};

enum class SolveStatus { Solved, Unsolvable, Unknown };

struct SolveResult {
  SolveStatus status = SolveStatus::Unknown;
  // Solved: both equal the proven minimum. Unknown: the minimum lies between
  // them; upperBound is -1 when no solution was found at all.
  int lowerBound = 0;
  int upperBound = -1;
  // Solved: an optimal solution. Unknown: the shortest solution found, if any.
  std::vector<SolutionMove> solution;
  std::string reason;  // why a level cannot be solved
  std::uint64_t nodes = 0;
  double seconds = 0;

  int Minimum() const { return status == SolveStatus::Solved ? lowerBound : -1; }
};

// The shortest sequence of forward moves from the start layout to the goal.
SolveResult Solve(const LevelRecord& level, const SolverLimits& limits = {});

// The bound the search starts from: no solution is shorter. -1 when the
// level cannot be solved for a reason visible without searching.
int MinimumMovesBound(const LevelRecord& level);

}  // namespace prism
