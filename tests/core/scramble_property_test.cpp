#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/moves.h"

namespace prism {
namespace {

struct Click {
  CellIndex cell;
  CellIndex ring;  // 0 unless the move took a ring
};

// Scrambles by reverse clicks and records, per move, which stone moved and
// where to; the forward clicks on the moved stones, newest first, must then
// restore the board exactly.
TEST(ScrambleProperty, ReverseScramblesAreUndoneForwardInReverseOrder) {
  int scrambles = 0, movesMade = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    std::mt19937 random(seed);
    Layout goal;
    const int fill = std::uniform_int_distribution<int>(20, 81)(random);
    for (CellIndex cell = 1; cell <= 81; ++cell) {
      if (std::uniform_int_distribution<int>(1, 81)(random) <= fill) {
        goal[cell] = static_cast<StoneKind>(std::uniform_int_distribution<int>(1, 12)(random));
      }
    }
    Layout layout = goal;
    MoveState state;
    std::vector<std::pair<CellIndex, CellIndex>> moved;  // (from, to) of each move
    for (int attempt = 0; attempt < 60; ++attempt) {
      const CellIndex cell = std::uniform_int_distribution<int>(1, 81)(random);
      MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Reverse, cell);
      if (outcome.result == MoveResult::ChoiceOffered) {
        const CellIndex ring = random() % 2 ? state.ringPlus : state.ringMinus;
        outcome = ApplyClick(layout, state, MoveDirection::Reverse, ring);
        ASSERT_EQ(outcome.result, MoveResult::Moved);
      }
      if (outcome.result == MoveResult::Moved) {
        moved.emplace_back(outcome.selected, outcome.selected + outcome.offset);
      }
    }
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
      const auto [from, to] = *it;
      MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Forward, to);
      if (outcome.result == MoveResult::ChoiceOffered) {
        outcome = ApplyClick(layout, state, MoveDirection::Forward, from);
      }
      ASSERT_EQ(outcome.result, MoveResult::Moved) << "seed " << seed;
      ASSERT_EQ(outcome.selected + outcome.offset, from) << "seed " << seed;
    }
    ASSERT_EQ(layout, goal) << "seed " << seed;
    ++scrambles;
    movesMade += static_cast<int>(moved.size());
  }
  EXPECT_EQ(scrambles, 3000);
  EXPECT_GT(movesMade, 3000 * 10);  // the scrambles really moved stones
}

}  // namespace
}  // namespace prism
