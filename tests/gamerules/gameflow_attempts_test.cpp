/*
 * Tests GameFlow's three-attempt rule and the new-game dialog. Each test starts on level 1 of a
 * two-level table whose first level the tests never solve. Running out of points in attempt 1 or 2
 * shows the panel, and OK starts the next attempt; in attempt 3 it ends the game with the board
 * disabled. The new-game dialog is checked for cancel, out-of-range answers and a chosen level.
 * Results are read from the fake view's call log and from the GameState.
 */
#include <string>
#include <vector>

#include "gameflowfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

class AttemptTest : public GameFlowTest {
 protected:
  // Level 1 is EndlessLevel and level 2 is OneMoveLevel, so the table count is 2.
  void SetUp() override { StartUp(MakeTable({EndlessLevel(), OneMoveLevel()})); }
};

TEST_F(AttemptTest, OutOfPointsInAttemptsOneAndTwoShowsThePanel) {
  struct Case { int attempt; const char* panel; };
  const Case cases[] = {
      {1, "ShowPanel(Leider sind Deine Punkte aufge- braucht.|Auf zum Versuch Nummer 2.)"},
      {2, "ShowPanel(Auch der zweite Versuch war kein Erfolg.| Auf zum Versuch Nummer 3.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attempt);
    ASSERT_EQ(state.attempt, c.attempt);
    RunOutOfPoints();
    // The panel text is the last call made when the points run out.
    EXPECT_EQ(view.calls.back(), c.panel);
    EXPECT_TRUE(flow.NextVersuchPanelShown());
    EXPECT_FALSE(flow.NextChanceEnabled());
    EXPECT_FALSE(view.clockRunning);
    view.calls.clear();

    flow.OKButtonClick();
    const bool third = c.attempt == 2;
    // OK hides the panel, enables the board, leaves the clock stopped and shows the next attempt
    // in row 38 and a full 1200 points in row 68. NextChance comes back on only if a further
    // attempt exists.
    EXPECT_EQ(view.calls, (Calls{"HidePanel", third ? "NextChance(off)" : "NextChance(on)", "Spielfeld(on)",
                                 "StopClock", "ShowZiffer(" + std::to_string(c.attempt + 1) + ",38)",
                                 "ShowZiffer(1200,68)", "SpielfeldPaint"}));
    EXPECT_FALSE(flow.NextVersuchPanelShown());
    view.calls.clear();
  }
}

TEST_F(AttemptTest, OutOfPointsInAttemptThreeEndsTheGame) {
  flow.NextChanceClick();
  flow.NextChanceClick();
  view.calls.clear();
  RunOutOfPoints();
  // Only the final four calls are compared: the game-over sequence itself.
  const Calls tail(view.calls.end() - 4, view.calls.end());
  EXPECT_EQ(tail, (Calls{"StopClock", "NextChance(off)", "ShowGameOver(GAME OVER)", "Spielfeld(off)"}));
  EXPECT_FALSE(flow.SpielfeldEnabled());
  // A game lost on points does not start high score entry.
  EXPECT_FALSE(state.enteringScore);

  view.calls.clear();
  PressCell(flow, 1);
  EXPECT_TRUE(view.calls.empty()) << "a disabled board takes no press";
}

TEST_F(AttemptTest, NextAttemptRestoresTheStartAndDropsThePoints) {
  PressCell(flow, 1);
  Tick(flow, 10);
  // The press changes the work record and the ticks cost points, so the reset has something to
  // undo.
  ASSERT_NE(state.workRecord, EndlessLevel());
  flow.NextChanceClick();
  EXPECT_EQ(state.workRecord, EndlessLevel());
  EXPECT_EQ(state.moveState, MoveState{});
  EXPECT_EQ(state.attempt, 2);
  EXPECT_EQ(state.points, 1200);
  EXPECT_EQ(state.totalScore, 0);
  EXPECT_FALSE(view.clockRunning);
}

TEST_F(AttemptTest, ThirdAttemptDisablesNextChanceAndThereIsNoFourth) {
  flow.NextChanceClick();
  EXPECT_TRUE(flow.NextChanceEnabled());
  flow.NextChanceClick();
  EXPECT_FALSE(flow.NextChanceEnabled());
  EXPECT_EQ(state.attempt, 3);
  view.calls.clear();
  // In attempt 3 a further click neither changes the attempt nor draws anything.
  flow.NextChanceClick();
  EXPECT_EQ(state.attempt, 3);
  EXPECT_TRUE(view.calls.empty());
}

// While the panel tells the player the attempt is lost, the board is out of play.
TEST_F(AttemptTest, BoardRefusesPressesWhileThePanelIsShown) {
  RunOutOfPoints();
  view.calls.clear();
  PressCell(flow, 1);
  // Cell 41 would offer a ring and the frame would start the clock; while the panel is shown, all
  // three are refused.
  PressCell(flow, 41);
  PressFrame(flow);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(view.clockRunning);
  EXPECT_EQ(state.workRecord, EndlessLevel());

  flow.OKButtonClick();
  view.calls.clear();
  PressCell(flow, 1);
  EXPECT_EQ(view.calls.front(), "StartClock");
}

TEST_F(AttemptTest, CancelledNewGameChangesNothingAndTheClockRuns) {
  PressCell(flow, 1);
  Tick(flow, 3);
  // The state is snapshotted while the clock runs; an empty answer cancels the dialog, which must
  // leave the clock running and the game unchanged.
  const GameState before = state;
  view.calls.clear();
  view.levelDialogAnswer.reset();
  flow.NewLevelClick(false);
  EXPECT_EQ(view.calls, Calls{"ShowLevelDialog"});
  EXPECT_TRUE(view.clockRunning);
  EXPECT_EQ(state.workRecord, before.workRecord);
  EXPECT_EQ(state.points, before.points);
  EXPECT_EQ(state.currentLevel, before.currentLevel);
}

TEST_F(AttemptTest, LevelOutsideTheTableCountsAsCancelled) {
  // With a count of 2, both 0 and 3 lie outside the table; each behaves like a cancel after the
  // dialog is shown.
  for (int level : {0, 3}) {
    view.levelDialogAnswer = static_cast<std::uint16_t>(level);
    flow.NewLevelClick(false);
  }
  EXPECT_EQ(view.calls, (Calls{"ShowLevelDialog", "ShowLevelDialog"}));
  EXPECT_EQ(view.levelDialogBound, state.levelTable.count);  // offers every level of the table
  EXPECT_EQ(state.currentLevel, 1);
}

TEST_F(AttemptTest, NewGameStartsTheChosenLevelWithTotalZeroAndAttemptOne) {
  flow.NextChanceClick();
  // A nonzero total and a shown panel prove that a new game clears the total to 0 and hides the
  // panel.
  state.totalScore = 1700;
  RunOutOfPoints();
  view.calls.clear();
  view.levelDialogAnswer = 2;
  flow.NewLevelClick(false);
  // The same start sequence as StartUp, for level 2 in row 11, followed by attempt 1, 1200 points
  // and a total of 0.
  EXPECT_EQ(view.calls, (Calls{"ShowLevelDialog", "HideGameOver", "HidePanel", "NextChance(on)", "Spielfeld(on)",
                               "StopClock", "ShowZiffer(2,11)", "ShowZiffer(1,38)", "ShowZiffer(1200,68)",
                               "ShowZiffer(0,109)", "ShowZiel", "SpielfeldPaint"}));
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_EQ(state.workRecord, OneMoveLevel());
  EXPECT_EQ(state.totalScore, 0);
  EXPECT_EQ(state.attempt, 1);
  EXPECT_FALSE(flow.NextVersuchPanelShown());
}

TEST_F(AttemptTest, NewGameAfterGameOverEnablesTheBoard) {
  // Two clicks reach attempt 3, so running out of points ends the game and disables the board.
  flow.NextChanceClick();
  flow.NextChanceClick();
  RunOutOfPoints();
  ASSERT_FALSE(flow.SpielfeldEnabled());
  view.levelDialogAnswer = 1;
  flow.NewLevelClick(false);
  EXPECT_TRUE(flow.SpielfeldEnabled());
  EXPECT_FALSE(flow.GameOverShown());
  view.calls.clear();
  PressCell(flow, 1);
  EXPECT_EQ(view.calls.front(), "StartClock");
}

TEST_F(AttemptTest, BeendenClosesTheWindow) {
  flow.BeendenClick();
  EXPECT_EQ(view.calls, Calls{"Close"});
}

}  // namespace
}  // namespace prism::testing
