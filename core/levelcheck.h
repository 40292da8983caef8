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
  bool alreadySolved = false;

  bool Solvable() const { return !stonesDiffer && !alreadySolved && goalForeign == 0 && startForeign == 0; }
};

LevelCheck CheckLevel(const LevelRecord& level);

}  // namespace prism
