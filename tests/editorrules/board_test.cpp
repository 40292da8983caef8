/*
 * Drives EditorFlow through board presses and palette clicks on the EditorTest fixture, then
 * checks both the calls the fake view recorded and the resulting EditorState. Each test empties
 * the recorded calls with TakeCalls just before the action it checks, so an expected call list
 * holds only that action's calls. Covers goal painting and clearing, which pixels count as inside
 * the grid, which buttons each mode ignores, test moves, the start-mode ring choice and where the
 * palette's selection ring is drawn.
 */
#include <string>
#include <vector>

#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

class BoardTest : public EditorTest {};

TEST_F(BoardTest, GoalModePaintsWithTheLeftAndClearsWithTheRightButton) {
  StartWith(2);
  // Switches from start mode to goal mode, where a press paints or clears the goal.
  flow->StartZielButtonClick();
  flow->FarbeAuswahlClick(7);
  view.TakeCalls();
  Press(80);
  Press(1, MouseButton::Right);
  Press(5, MouseButton::Right);  // already empty: still a change
  EXPECT_EQ(view.TakeCalls(), (Calls{"PaintGoalCell(80,7)", "ClearGoalCell(1)", "ClearGoalCell(5)"}));
  // Cell 80 held the level's marker 1 and now holds the chosen kind 7.
  EXPECT_EQ(state.workRecord.goal[80], 7);
  EXPECT_EQ(state.workRecord.goal[1], kEmpty);
  // Goal mode leaves the start layout alone.
  EXPECT_EQ(state.workRecord.start, TestLevel(1).start);
  EXPECT_TRUE(state.levelChanged);
  EXPECT_TRUE(state.goalRepainted);
}

TEST_F(BoardTest, PaintingAStoneOverTheSameKindCountsAsAChange) {
  StartWith(2);
  flow->StartZielButtonClick();
  flow->FarbeAuswahlClick(kUp);
  // Cell 1 of the goal already holds kUp, so the record stays equal to the level even though
  // levelChanged is set.
  Press(1);
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_TRUE(state.levelChanged);
}

struct PointCase {
  int x;
  int y;
  CellIndex painted;  // 0: the press is ignored
};

class ClickBoundsTest : public EditorTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ClickBoundsTest, OnlyPressesInsideTheGridReachACell) {
  Start();
  view.TakeCalls();
  // With no level file written, a left press paints a goal cell with kind 1, as the expected call
  // shows.
  flow->SpielfeldMouseDown(MouseButton::Left, GetParam().x, GetParam().y);
  if (GetParam().painted == 0) {
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(state.levelChanged);
  } else {
    EXPECT_EQ(view.TakeCalls(), Calls{"PaintGoalCell(" + std::to_string(GetParam().painted) + ",1)"});
  }
}

// The grid covers pixels 46 to 404 on both axes, so 45 and 405 miss it; cells run row by row in
// rows of nine, giving 1 at the top left, 9 at the top right, 73 at the bottom left and 81 at the
// bottom right.
INSTANTIATE_TEST_SUITE_P(Points, ClickBoundsTest,
                         ::testing::Values(PointCase{45, 200, 0}, PointCase{200, 45, 0}, PointCase{405, 200, 0},
                                           PointCase{200, 405, 0}, PointCase{46, 46, 1}, PointCase{404, 404, 81},
                                           PointCase{404, 46, 9}, PointCase{46, 404, 73}, PointCase{0, 0, 0},
                                           PointCase{449, 449, 0}));

TEST_F(BoardTest, MiddleButtonDoesNothingInAnyMode) {
  StartWith(2);
  // The mode number counts the buttons clicked so far: 0 is start mode, 1 is after the goal
  // button, 2 is after the test button as well.
  for (int mode = 0; mode < 3; ++mode) {
    if (mode == 1) flow->StartZielButtonClick();
    if (mode == 2) flow->LevelTestClick();
    // A snapshot of the state, so every field that matters can be compared after the middle-button
    // presses.
    const EditorState before = state;
    view.TakeCalls();
    for (const CellIndex cell : {1, 2, 41}) Press(cell, MouseButton::Middle);
    EXPECT_TRUE(view.calls.empty()) << mode;
    EXPECT_EQ(state.workRecord, before.workRecord);
    EXPECT_EQ(state.levelChanged, before.levelChanged);
    EXPECT_EQ(state.moveState, before.moveState);
  }
}

TEST_F(BoardTest, RightButtonDoesNothingInTestMode) {
  StartWith(2);
  flow->LevelTestClick();
  view.TakeCalls();
  Press(1, MouseButton::Right);
  Press(41, MouseButton::Right);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.workRecord, TestLevel(1));
  // Even the two-way stone on 41 offers no ring choice to the right button in test mode.
  EXPECT_FALSE(state.moveState.choicePending);
}

TEST_F(BoardTest, TestModeMovesForward) {
  StartWith(2);
  flow->LevelTestClick();
  view.TakeCalls();
  Press(1);
  // A forward press on 1 swaps the stones on 1 and 2 and redraws both, which solves the level.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(1)", "ShowStone(2)"}));
  EXPECT_EQ(state.workRecord.start, TestLevel(1).goal);
  // A move made while testing does not count as a change to the level.
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(BoardTest, StartModeRingChoiceIsDrawnAndWaitsForARingCell) {
  StartWith(2);
  Press(41);
  EXPECT_EQ(view.TakeCalls(), Calls{"ShowRing"});
  Press(1);
  // While the ring choice is pending, presses away from a ring cell and on the stone itself are
  // ignored.
  Press(41);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(state.moveState.choicePending);
  Press(42, MouseButton::Right);
  // A right press on the ring cell 42 completes the move and redraws all three cells from 40 to
  // 42.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(40)", "ShowStone(41)", "ShowStone(42)"}));
  EXPECT_FALSE(state.moveState.choicePending);
}

struct PaletteCase {
  StoneKind kind;
  int left;
  int top;
};

class PaletteTest : public EditorTest, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteTest, RingFramesTheSelectedStone) {
  Start();
  view.TakeCalls();
  flow->FarbeAuswahlClick(GetParam().kind);
  EXPECT_EQ(view.TakeCalls(), Calls{"MoveSelectionRing(" + std::to_string(GetParam().left) + "," +
                                    std::to_string(GetParam().top) + ")"});
  EXPECT_EQ(state.selectedKind, GetParam().kind);
}

// Kinds 1 to 6 sit in the column at left 15 and kinds 7 to 12 in the column at left 55, 40 pixels
// apart from top 208; so kind 9 is at 208 + 2·40 = 288, and kind 12 at 408.
INSTANTIATE_TEST_SUITE_P(Kinds, PaletteTest,
                         ::testing::Values(PaletteCase{1, 15, 208}, PaletteCase{6, 15, 408},
                                           PaletteCase{7, 55, 208}, PaletteCase{12, 55, 408},
                                           PaletteCase{9, 55, 288}));

TEST_F(BoardTest, ClickOnTheRingKeepsTheSelection) {
  Start();
  flow->FarbeAuswahlClick(10);
  view.TakeCalls();
  // Kind 0 stands for a click on the ring itself: it is redrawn at the current kind's place, 10 at
  // (55,328), and the selection stays.
  flow->FarbeAuswahlClick(0);
  EXPECT_EQ(view.TakeCalls(), Calls{"MoveSelectionRing(55,328)"});
  EXPECT_EQ(state.selectedKind, 10);
  // Kind 13 lies past the palette, so there is neither a call nor a change.
  flow->FarbeAuswahlClick(13);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.selectedKind, 10);
}

TEST_F(BoardTest, PaletteWorksWhileLocked) {
  // Started from CD-ROM, so editing is locked; picking a kind from the palette still works.
  Start(/*startedFromCdRom=*/true);
  view.TakeCalls();
  flow->FarbeAuswahlClick(4);
  EXPECT_EQ(view.TakeCalls(), Calls{"MoveSelectionRing(15,328)"});
  EXPECT_EQ(state.selectedKind, 4);
}

}  // namespace
}  // namespace prism::testing
