/*
 * Tests the clock and board presses. StartUp shows level 1 with the clock stopped. An untouched
 * attempt loses 5 points per tick, from 1200 to 0 in 240 ticks, and ends on the 241st tick. A left
 * press starts the clock even without a move, right and middle presses do nothing, and each move
 * costs 5 points, never going below zero. A ring offer is free until a move takes it.
 */
#include <string>
#include <vector>

#include "gameflowfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

class ClockAndPressTest : public GameFlowTest {
 protected:
  void SetUp() override { StartUp(MakeTable({EndlessLevel(), OneMoveLevel()})); }
};

// Uses the base fixture and calls StartUp itself, with OneMoveLevel as level 1.
TEST_F(GameFlowTest, StartUpShowsLevelOneReadyToPlay) {
  flow.StartUp(MakeTable({OneMoveLevel(), EndlessLevel()}));
  // ShowZiffer rows: 11 is the level, 38 the attempt, 68 the points and 109 the total.
  EXPECT_EQ(view.calls, (Calls{"HideGameOver", "HidePanel", "NextChance(on)", "Spielfeld(on)", "StopClock",
                               "ShowZiffer(1,11)", "ShowZiffer(1,38)", "ShowZiffer(1200,68)", "ShowZiffer(0,109)",
                               "ShowZiel", "SpielfeldPaint"}));
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_EQ(state.workRecord, OneMoveLevel());
  EXPECT_EQ(state.attempt, 1);
  EXPECT_EQ(state.points, 1200);
  EXPECT_EQ(state.totalScore, 0);
  EXPECT_FALSE(view.clockRunning);
}

TEST_F(ClockAndPressTest, UntouchedAttemptLasts240TicksAndEndsAtThe241st) {
  PressFrame(flow);
  EXPECT_EQ(view.TakeCalls(), Calls{"StartClock"});

  Calls expected;
  // 1200 / 5 = 240 ticks, showing 1195, 1190, and so on down to 0.
  for (int points = 1195; points >= 0; points -= 5) expected.push_back("ShowZiffer(" + std::to_string(points) + ",68)");
  Tick(flow, 240);
  EXPECT_EQ(view.TakeCalls(), expected);
  EXPECT_EQ(state.points, 0);
  EXPECT_TRUE(view.clockRunning);
  EXPECT_FALSE(flow.NextVersuchPanelShown());

  // The 241st tick finds 0 points and ends attempt 1 with the panel.
  flow.UhrTimer();
  EXPECT_EQ(view.calls, (Calls{"StopClock", "NextChance(off)",
                               "ShowPanel(Leider sind Deine Punkte aufge- braucht.|Auf zum Versuch Nummer 2.)"}));
  EXPECT_EQ(state.points, 0);
}

TEST_F(ClockAndPressTest, LeftPressWithoutMoveStartsTheClockAndCostsNothing) {
  struct Case { const char* what; int x, y; };
  // Each case is a left press that changes no cell: on the frame, on the board edges, on an empty
  // cell or on a stone that cannot move.
  for (const Case& c : {Case{"frame", 10, 10}, Case{"left edge", 45, 60}, Case{"top edge", 60, 45},
                        Case{"right edge", 405, 60}, Case{"empty cell", 45 + 40 * 5 + 20, 45 + 20},
                        Case{"stuck stone", 45 + 40 + 20, 45 + 20}}) {
    SCOPED_TRACE(c.what);
    // Stopping through the view clears the flag, so each case starts with a stopped clock; that
    // call is logged, so the log is cleared afterwards.
    view.StopClock();
    view.calls.clear();
    const LevelRecord before = state.workRecord;
    flow.SpielfeldMouseDown(MouseButton::Left, c.x, c.y);
    EXPECT_EQ(view.calls, Calls{"StartClock"});
    EXPECT_EQ(state.points, 1200);
    EXPECT_EQ(state.workRecord, before);
  }
}

TEST_F(ClockAndPressTest, LeftPressWithTheClockRunningDoesNotRestartIt) {
  PressFrame(flow);
  view.calls.clear();
  PressFrame(flow);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(ClockAndPressTest, RightAndMiddleButtonsNeitherMoveNorStartTheClock) {
  for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
    PressCell(flow, 1, button);
    PressCell(flow, 41, button);
    flow.SpielfeldMouseDown(button, 10, 10);
  }
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(view.clockRunning);
  EXPECT_EQ(state.workRecord, EndlessLevel());
  EXPECT_EQ(state.points, 1200);
}

TEST_F(ClockAndPressTest, MoveRedrawsBothCellsThenCostsFive) {
  PressCell(flow, 1);
  // The clock starts first, then both changed cells are redrawn, and only then are 5 points
  // charged and shown.
  EXPECT_EQ(view.calls, (Calls{"StartClock", "ShowStone(1)", "ShowStone(2)", "ShowZiffer(1195,68)"}));
  EXPECT_EQ(state.workRecord.start[1], kUp);
  EXPECT_EQ(state.workRecord.start[2], kHorizontal);
}

TEST_F(ClockAndPressTest, RingOfferCostsNothingAndTheMoveTakingItCostsFive) {
  PressCell(flow, 41);
  EXPECT_EQ(view.TakeCalls(), (Calls{"StartClock", "ShowRing"}));
  EXPECT_EQ(state.points, 1200);
  EXPECT_TRUE(state.moveState.choicePending);

  PressCell(flow, 1);  // not a ring: ignored while the choice is open
  EXPECT_TRUE(view.TakeCalls().empty());

  // Taking the ring from cell 41 to cell 40 redraws cells 42, 41 and 40, charges 5 points and
  // leaves cell 41 selected.
  PressCell(flow, 40);
  EXPECT_EQ(view.calls, (Calls{"ShowStone(42)", "ShowStone(41)", "ShowStone(40)", "ShowZiffer(1195,68)"}));
  EXPECT_EQ(state.points, 1195);
  EXPECT_EQ(state.moveState, MoveState{.selectedCell = 41});
}

TEST_F(ClockAndPressTest, NoMoveTakesPointsBelowZero) {
  PressFrame(flow);
  // 239 ticks take 1195 points, leaving 5.
  Tick(flow, 239);
  ASSERT_EQ(state.points, 5);
  view.calls.clear();

  PressCell(flow, 1);
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(1)", "ShowStone(2)", "ShowZiffer(0,68)"}));
  // At 0 points a move still redraws its cells but shows no new score, and the points stay at 0.
  PressCell(flow, 2);
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(2)", "ShowStone(1)"}));
  EXPECT_EQ(state.points, 0);
}

TEST_F(ClockAndPressTest, TickWithTheClockStoppedDoesNothing) {
  // The clock was never started, so a tick neither costs points nor draws.
  flow.UhrTimer();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.points, 1200);
}

}  // namespace
}  // namespace prism::testing
