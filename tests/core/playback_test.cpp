/*
 * Tests SolutionPlayback, which plays a stored list of clicks on a layout one Step at a time
 * through a shared MoveState. It finishes at the end of the list or at the first click the layout
 * refuses. Each pair names the clicked cell and the cell to pick when a choice is offered; 0 means
 * no pick.
 */
#include <gtest/gtest.h>

#include "core/playback.h"

namespace prism {
namespace {

// Puts the given digits in row 0, starting at cell 1, with '.' for an empty cell.
Layout Row(const char* stones) {
  Layout layout;
  for (int column = 0; stones[column] != '\0'; ++column) {
    const char c = stones[column];
    layout[CellAt(0, column)] = static_cast<StoneKind>(c == '.' ? 0 : c - '0');
  }
  return layout;
}

TEST(SolutionPlayback, ShowsTheRingForOneStepThenTakesIt) {
  // The two-way stone in the middle has both neighbours and must go right.
  Layout layout = Row("314");
  MoveState state;
  SolutionPlayback playback({{2, 3}});
  EXPECT_EQ(playback.Step(layout, state).result, MoveResult::ChoiceOffered);
  EXPECT_TRUE(state.choicePending);
  EXPECT_FALSE(playback.Finished());
  // The second step takes the offered choice, and the stone moves to cell 3. The two steps count
  // as a single move.
  EXPECT_EQ(playback.Step(layout, state).result, MoveResult::Moved);
  EXPECT_EQ(layout, Row("341"));
  EXPECT_TRUE(playback.Finished());
  EXPECT_EQ(playback.MovesDone(), 1u);
}

TEST(SolutionPlayback, PlaysMovesInOrderToTheGoal) {
  Layout layout = Row("6343");
  MoveState state;
  // Kind 6 steps +1, so clicking where it stands three times carries it right: 6343, 3643, 3463,
  // 3436.
  SolutionPlayback playback({{1, 0}, {2, 0}, {3, 0}});
  int steps = 0;
  while (!playback.Finished()) {
    EXPECT_EQ(playback.Step(layout, state).result, MoveResult::Moved);
    ++steps;
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(layout, Row("3436"));
}

TEST(SolutionPlayback, StopsAtAClickTheLayoutRefuses) {
  // The playback expects a right-arrow stone at cell 1; the layout has none.
  Layout layout = Row("46");
  MoveState state;
  SolutionPlayback playback({{1, 0}, {2, 0}});
  // Cell 1 holds a kind-4 stone, so the expected move fails. Playback finishes at once with the
  // layout unchanged, and further steps keep reporting NoMove.
  EXPECT_EQ(playback.Step(layout, state).result, MoveResult::NoMove);
  EXPECT_TRUE(playback.Finished());
  EXPECT_EQ(layout, Row("46"));
  EXPECT_EQ(playback.Step(layout, state).result, MoveResult::NoMove);
}

}  // namespace
}  // namespace prism
