/*
 * Drives a game to the point where one more UhrTimer tick ends it, then lets that tick fire while
 * a modal window is open and checks when the high-score entry happens. The fake view's
 * onHighScoreWindow and onLevelDialog hooks run inside the flow call that opens the window, so
 * code in them acts as if the player did something while the window was up. The flow hands the
 * finished game's total to the entry through state.entryThreshold. It decides only after the last
 * modal window has closed whether that total is still above the list.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "gameflowfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

// Level 1 is won at once (total 1695); level 2 is in its third attempt
// with the points spent, so the next tick ends the game.
class GameOverDuringModalTest : public GameFlowTest {
 protected:
  // Pressing cell 1 wins the one-move level. The two NextChanceClick calls then reach the third
  // attempt of level 2, PressFrame starts the clock, and 240 ticks spend the points down to zero
  // without yet ending the game.
  void SetUp() override {
    StartUp(MakeTable({OneMoveLevel(), EndlessLevel()}));
    // A threshold of 100 keeps 1695 above the list, so the end of the game calls for an entry.
    state.entryThreshold = 100;
    PressCell(flow, 1);
    flow.NextChanceClick();
    flow.NextChanceClick();
    PressFrame(flow);
    Tick(flow, 240);
    ASSERT_EQ(state.points, 0);
    ASSERT_EQ(state.totalScore, 1695);
    view.calls.clear();
  }
};

TEST_F(GameOverDuringModalTest, ScoreIsEnteredWhenTheListCloses) {
  Calls callsWhileOpen;
  // Runs each time the high-score window opens: the list-mode call ends the game inside it, and
  // the entry-mode call that follows later is ignored.
  view.onHighScoreWindow = [&](bool entryMode) {
    if (entryMode) return;
    flow.UhrTimer();
    callsWhileOpen = view.calls;
    EXPECT_TRUE(flow.HighScoreEntryPending());
    EXPECT_EQ(state.entryThreshold, 100);
  };
  view.position = {50, 60};
  flow.HighscoreClick();

  // Game over is shown while the list is still up, but the entry window opens only afterwards, and
  // only once.
  EXPECT_EQ(callsWhileOpen, (Calls{"ShowHighScoreWindow(list)", "StopClock", "NextChance(off)",
                                   "ShowGameOver(GAME OVER)", "Spielfeld(off)"}));
  EXPECT_EQ(view.calls.back(), "ShowHighScoreWindow(entry)");
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "ShowHighScoreWindow(entry)"), 1);
  EXPECT_EQ(state.entryThreshold, 1695);
  EXPECT_FALSE(flow.HighScoreEntryPending());
  EXPECT_FALSE(state.enteringScore);
}

TEST_F(GameOverDuringModalTest, ListErasedMeanwhileStillGetsTheScore) {
  view.onHighScoreWindow = [&](bool entryMode) {
    if (entryMode) return;
    flow.UhrTimer();
    // An erased list has a threshold of 0, and 1695 is still above it.
    state.entryThreshold = 0;
  };
  flow.HighscoreClick();
  EXPECT_EQ(view.calls.back(), "ShowHighScoreWindow(entry)");
}

TEST_F(GameOverDuringModalTest, ScoreNoLongerAboveTheListIsNotEntered) {
  view.onHighScoreWindow = [&](bool entryMode) {
    if (entryMode) return;
    flow.UhrTimer();
    // Equal to the total, so the total is not above the list and no entry window follows.
    state.entryThreshold = 1695;
  };
  flow.HighscoreClick();
  EXPECT_EQ(view.calls.back(), "Spielfeld(off)");
  EXPECT_FALSE(flow.HighScoreEntryPending());
}

TEST_F(GameOverDuringModalTest, GameOverInTheLevelDialogEntersTheOldGameBeforeTheNewStarts) {
  std::uint16_t levelEntered = 0;
  std::int32_t scoreEntered = 0;
  // The tick ends the old game while the level dialog is open; the window hook records which level
  // and total were handed to the entry.
  view.onLevelDialog = [&] { flow.UhrTimer(); };
  view.onHighScoreWindow = [&](bool) {
    levelEntered = state.currentLevel;
    scoreEntered = state.entryThreshold;
  };
  // With this answer the click goes on to a new game, as the level 1 and zero total checked at the
  // end show.
  view.levelDialogAnswer = 1;
  flow.NewLevelClick(false);

  const auto entry = std::find(view.calls.begin(), view.calls.end(), "ShowHighScoreWindow(entry)");
  const auto newGame = std::find(view.calls.begin(), view.calls.end(), "HideGameOver");
  ASSERT_NE(entry, view.calls.end());
  // HideGameOver marks the start of the new game, so the entry must come before it.
  EXPECT_LT(entry, newGame);
  EXPECT_EQ(levelEntered, 2);
  EXPECT_EQ(scoreEntered, 1695);
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_EQ(state.totalScore, 0);
}

TEST_F(GameOverDuringModalTest, OtherModalWindowsDeferTheEntryUntilTheLastCloses) {
  // Two nested modal windows: the first LeaveModal still leaves one open, so the entry stays
  // pending until the second.
  flow.EnterModal();
  flow.EnterModal();
  flow.UhrTimer();
  flow.LeaveModal();
  EXPECT_TRUE(flow.HighScoreEntryPending());
  EXPECT_EQ(view.calls.back(), "Spielfeld(off)");
  flow.LeaveModal();
  EXPECT_EQ(view.calls.back(), "ShowHighScoreWindow(entry)");
}

}  // namespace
}  // namespace prism::testing
