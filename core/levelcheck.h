#pragma once

#include <array>
#include <string>
#include <vector>

#include "board.h"

namespace prism {

// What an author needs to know about one level before shipping it.
struct LevelCheck {
  std::array<int, kKindCount + 1> goalCounts{};   // by kind, 0 = empty
  std::array<int, kKindCount + 1> startCounts{};
  int goalForeign = 0;   // bytes above 12
  int startForeign = 0;
  bool stonesDiffer = false;  // the layouts hold different stones: no sequence of swaps solves it
  // A move only swaps two stones, so a cell empty in one layout and not in
  // the other can never be put right.
  bool emptyCellsDiffer = false;
  bool alreadySolved = false;

  // Nothing that can be seen without searching rules the level out. Whether
  // it can really be solved, and in how many moves, takes Solve (solver.h).
  bool PassesQuickChecks() const {
    return !stonesDiffer && !emptyCellsDiffer && !alreadySolved && goalForeign == 0 && startForeign == 0;
  }
};

LevelCheck CheckLevel(const LevelRecord& level);

}  // namespace prism
