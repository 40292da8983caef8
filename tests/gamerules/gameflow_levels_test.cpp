/*
 * Tests winning levels. A single press on cell 1 solves OneMoveLevel; the win stops the clock,
 * opens the result window, adds the points left and the result window's bonus to the total, and
 * sets up the next level at attempt 1. Winning the last level ends the game on that level and
 * opens high score entry only when the total exceeds entryThreshold.
 */
#include <string>
#include <vector>

#include "gameflowfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

class WinTest : public GameFlowTest {
 protected:
  void SetUp() override { StartUp(MakeTable({OneMoveLevel(), EndlessLevel()})); }

  // Starts the clock, lets it tick, then solves level 1 with one move.
  void WinAfterTicks(int ticks) {
    // A frame press starts the clock without moving, so the ticks count before the winning move.
    PressFrame(flow);
    Tick(flow, ticks);
    view.calls.clear();
    PressCell(flow, 1);
  }
};

TEST_F(WinTest, WonLevelAddsPointsAndBonusToTheTotalAndSetsUpTheNext) {
  struct Case { int attempt; int ticks; int pointsLeft; int total; };
  // Attempt 1: 1200 - 92 * 5 = 740, minus 5 for the move gives 735, plus a bonus of 500 gives
  // 1235. Attempt 2: 1195 + 250 = 1445. Attempt 3: 239 ticks and the move leave 0, and the total
  // is 0.
  const Case cases[] = {
      {1, 92, 735, 1235},
      {2, 0, 1195, 1445},
      {3, 239, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attempt);
    // Re-running SetUp restarts the table so each case begins from level 1.
    SetUp();
    for (int a = 1; a < c.attempt; ++a) flow.NextChanceClick();
    WinAfterTicks(c.ticks);
    const std::string total = std::to_string(c.total);
    EXPECT_EQ(view.calls,
              (Calls{"ShowStone(1)", "ShowStone(2)", "ShowZiffer(" + std::to_string(c.pointsLeft) + ",68)",
                     "StopClock", "NextChance(off)", "ShowResultWindow", "ShowZiffer(" + total + ",109)",
                     "NextChance(on)", "ShowZiffer(2,11)", "ShowZiffer(1,38)", "ShowZiffer(1200,68)", "ShowZiel",
                     "SpielfeldPaint"}));
    EXPECT_EQ(state.totalScore, c.total);
    EXPECT_EQ(state.currentLevel, 2);
    EXPECT_EQ(state.attempt, 1);
    EXPECT_EQ(state.points, 1200);
    EXPECT_EQ(state.workRecord, EndlessLevel());
    EXPECT_EQ(state.moveState, MoveState{});
    EXPECT_FALSE(view.clockRunning);
    EXPECT_TRUE(flow.NextChanceEnabled());
  }
}

TEST_F(WinTest, ResultWindowSeesThePointsLeftAndTheAnchor) {
  std::int32_t pointsSeen = -1;
  // A negative left anchor is passed through unchanged.
  view.position = {-20, 640};
  // Replaces the default rules: the hook records the points it sees and adds 500 itself, which
  // gives the same 1235 as the rules do.
  view.onResultWindow = [&] {
    pointsSeen = state.points;
    state.points += 500;
  };
  WinAfterTicks(92);
  EXPECT_EQ(pointsSeen, 735);
  EXPECT_EQ(state.anchorLeft, -20);
  EXPECT_EQ(state.anchorTop, 640);
  EXPECT_EQ(state.totalScore, 1235);
}

TEST_F(WinTest, TotalsOfWonLevelsAddUp) {
  // Each win with no ticks gives 1195 + 500 = 1695. The second press starts the stopped clock and
  // solves level 2.
  StartUp(MakeTable({OneMoveLevel(), OneMoveLevel(), EndlessLevel()}));
  PressCell(flow, 1);
  PressCell(flow, 1);
  EXPECT_EQ(state.totalScore, 2 * 1695);
  EXPECT_EQ(state.currentLevel, 3);
}

class LastLevelTest : public GameFlowTest {
 protected:
  void SetUp() override { StartUp(MakeTable({OneMoveLevel()})); }
};

TEST_F(LastLevelTest, WinningTheLastLevelEndsTheGameOnThatLevel) {
  struct Case { std::int32_t threshold; bool opensList; };
  // The total is 1695, so entry opens for thresholds 0 and 1694, but not for 1695 or 5000.
  for (const Case c : {Case{0, true}, Case{1694, true}, Case{1695, false}, Case{5000, false}}) {
    SCOPED_TRACE(c.threshold);
    SetUp();
    state.entryThreshold = c.threshold;
    bool enteringWhileOpen = false;
    std::int32_t thresholdWhileOpen = 0;
    // Captures the state while the window is open: enteringScore is set and the threshold is
    // raised to the total. Both must be observed here, because enteringScore is cleared again
    // afterwards.
    view.onHighScoreWindow = [&](bool) {
      enteringWhileOpen = state.enteringScore;
      thresholdWhileOpen = state.entryThreshold;
    };
    PressCell(flow, 1);
    Calls expected{"StartClock", "ShowStone(1)", "ShowStone(2)", "ShowZiffer(1195,68)", "StopClock",
                   "NextChance(off)", "ShowResultWindow", "ShowZiffer(1695,109)", "ShowGameOver(GAME OVER)",
                   "Spielfeld(off)"};
    if (c.opensList) expected.push_back("ShowHighScoreWindow(entry)");
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(state.currentLevel, 1);
    EXPECT_EQ(state.totalScore, 1695);
    EXPECT_FALSE(state.enteringScore);
    if (c.opensList) {
      EXPECT_TRUE(enteringWhileOpen);
      EXPECT_EQ(thresholdWhileOpen, 1695);
      // With no window moved, the anchor is the fake view's default position.
      EXPECT_EQ(state.anchorLeft, 300);
      EXPECT_EQ(state.anchorTop, 200);
    } else {
      // Without entry, the threshold is left as it was.
      EXPECT_EQ(state.entryThreshold, c.threshold);
    }
  }
}

}  // namespace
}  // namespace prism::testing
