/*
 * Weighs a level's start against its goal without searching: it tallies each kind in both,
 * compares sorted copies to see whether they hold the same stones, and checks empty places and
 * equality.
 */
#include "levelcheck.h"

#include <algorithm>

namespace prism {
namespace {

void Count(const Layout& layout, std::array<int, kKindCount + 1>& counts, int& foreign) {
  for (StoneKind kind : layout.cells) {
    // Values above kKindCount would index past counts, so they are tallied as foreign instead.
    if (kind > kKindCount) {
      ++foreign;
    } else {
      ++counts[kind];
    }
  }
}

}  // namespace

LevelCheck CheckLevel(const LevelRecord& level) {
  LevelCheck check;
  Count(level.goal, check.goalCounts, check.goalForeign);
  Count(level.start, check.startCounts, check.startForeign);
  auto sortedGoal = level.goal.cells;
  auto sortedStart = level.start.cells;
  // Sorted copies compare equal whenever both layouts hold the same stones in any arrangement.
  std::sort(sortedGoal.begin(), sortedGoal.end());
  std::sort(sortedStart.begin(), sortedStart.end());
  check.stonesDiffer = sortedGoal != sortedStart;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    if ((level.goal[cell] == kEmpty) != (level.start[cell] == kEmpty)) check.emptyCellsDiffer = true;
  }
  check.alreadySolved = level.goal == level.start;
  return check;
}

}  // namespace prism
