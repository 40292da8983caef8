/*
 * Checks the hint and watch-the-solution features of GameFlow against a solver reached through
 * SolveService. ImmediateSolveService answers each request at once. HeldSolveService keeps a
 * request until the test calls Answer, so states where a search is still running can be seen.
 * SolverView records hints, solver messages, the watch's running flag and each text told by a
 * watch step, on top of the calls FakeGameView records. The tests use Solve directly to know the
 * fewest moves, and they play hints through PressCell as the player would.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/solveservice.h"
#include "fakegameview.h"
#include "fakesolveservice.h"
#include "testlevels.h"

namespace prism::testing {
namespace {

// Four moves at the least: the right-arrow stone walks from cell 1 to cell
// 4, and the two-way stone at 41 must take its ring on 40, not on 42.
LevelRecord ChoiceLevel() {
  // The first layout is the goal and the second the start, in the order Minimum passes them to
  // Solve. At the start the stone at 41 lies horizontal, and in the goal ring 40 holds
  // kHorizontal.
  return {MakeLayout({{1, kUp}, {2, kDown}, {3, kUp}, {4, kRight}, {40, kHorizontal}, {41, kUp}, {42, kDown}}),
          MakeLayout({{1, kRight}, {2, kUp}, {3, kDown}, {4, kUp}, {40, kUp}, {41, kHorizontal}, {42, kDown}})};
}

// One move solves it (cell 1); a press on cell 3 first spoils it for good,
// as the up-arrow stone it passes can never move right again.
LevelRecord SpoilableLevel() {
  // Goal first, then start: only cells 1 and 2 differ between them.
  return {MakeLayout({{1, kDown}, {2, kRight}, {3, kRight}, {4, kUp}}),
          MakeLayout({{1, kRight}, {2, kDown}, {3, kRight}, {4, kUp}})};
}

// Fewest moves from the layout from to goal, as Solve works them out; used to check hints apart
// from the flow.
int Minimum(const Layout& goal, const Layout& from) { return Solve({goal, from}).Minimum(); }

// Records the solver's calls besides the game's.
class SolverView : public FakeGameView {
 public:
  using FakeGameView::FakeGameView;

  // The stone and ring of each ShowHint, in order; a ring of 0 means the hint needs only the
  // stone's press, as PlayHint shows.
  std::vector<std::pair<CellIndex, CellIndex>> hints;
  // The last message shown and the move count given with it.
  SolverMessage message = SolverMessage::None;
  int messageMoves = 0;
  bool watchRunning = false;

  void ShowHint(CellIndex stone, CellIndex ring) override {
    hints.emplace_back(stone, ring);
    calls.push_back("ShowHint");
  }
  void HideHint() override { calls.push_back("HideHint"); }
  void ShowSolverMessage(SolverMessage shown, int moves) override {
    message = shown;
    messageMoves = moves;
  }
  void StartWatch() override { watchRunning = true; }
  void StopWatch() override { watchRunning = false; }
  void TellWatchStep(const std::string& text) override { told.push_back(text); }

  // Each text a watch step passed to TellWatchStep, in order.
  std::vector<std::string> told;
};

class SolverFlowTest : public ::testing::Test {
 public:  // the case tables below reach the fixture through a reference
  // Clears the start-up calls so that each test sees only its own.
  void StartUp(const LevelTable& levels, SolveService& solver) {
    flow.StartUp(levels);
    flow.SetSolver(&solver);
    view.calls.clear();
  }

  // Plays the hint's click as the player would, through the board.
  void PlayHint() {
    // A hint must have been shown; the last one is the one played.
    ASSERT_FALSE(view.hints.empty());
    const auto [stone, ring] = view.hints.back();
    PressCell(flow, stone);
    if (ring != 0) PressCell(flow, ring);
  }

  // Clicks NextChance up to the last attempt and starts the clock. It then ticks enough times to
  // spend the points, plus once more to end the game.
  void LoseAllAttempts() {
    while (state.attempt < kAttemptsPerLevel) flow.NextChanceClick();
    PressFrame(flow);
    Tick(flow, state.points / kPointsPerStep + 1);
  }

  GameState state;
  SolverView view{state};
  GameFlow flow{state, view};
  // One solver of each kind; each test passes the one it needs to StartUp.
  ImmediateSolveService immediate;
  HeldSolveService held;
};

TEST_F(SolverFlowTest, FollowingTheHintsReachesTheGoalInTheFewestMoves) {
  StartUp(MakeTable({ChoiceLevel(), OneMoveLevel()}), immediate);
  const LevelRecord level = ChoiceLevel();
  const int fewest = Minimum(level.goal, level.start);
  ASSERT_EQ(fewest, 4);
  int moves = 0;
  // The bound of 10 stops the loop if hints never reach the goal; winning level 1 moves on to
  // level 2, which ends the loop.
  while (state.currentLevel == 1 && moves < 10) {
    const Layout before = state.workRecord.start;
    flow.HintClick();
    ASSERT_EQ(view.hints.size(), static_cast<std::size_t>(moves + 1));
    EXPECT_EQ(view.message, SolverMessage::HintMoves);
    // With four moves needed, the count shown goes 4, 3, 2, 1 as moves are made.
    EXPECT_EQ(view.messageMoves, fewest - moves);
    // The hint's click is the first of a shortest way: one move fewer remains.
    Layout after = before;
    MoveState moveState;
    const auto [stone, ring] = view.hints.back();
    // Applies the hint to a copy of the board outside the flow, so that Minimum can confirm it is
    // the first move of a shortest way.
    MoveOutcome outcome = ApplyClick(after, moveState, MoveDirection::Forward, stone);
    if (ring != 0) outcome = ApplyClick(after, moveState, MoveDirection::Forward, ring);
    ASSERT_EQ(outcome.result, MoveResult::Moved);
    EXPECT_EQ(Minimum(level.goal, after), fewest - moves - 1);
    PlayHint();
    ++moves;
  }
  EXPECT_EQ(moves, fewest);
  EXPECT_EQ(state.currentLevel, 2);
}

TEST_F(SolverFlowTest, AHintCostsItsPointsOnceAndLeavesTheClockAlone) {
  struct Case { std::int32_t before, after; };
  // A hint costs 50 here (1200 to 1150), and points never go below zero: 55 gives 5, while 50, 30
  // and 0 all give 0.
  for (const Case c : {Case{1200, 1150}, Case{55, 5}, Case{50, 0}, Case{30, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.before);
    StartUp(MakeTable({ChoiceLevel()}), immediate);
    state.points = c.before;
    flow.HintClick();
    EXPECT_EQ(state.points, c.after);
    // A single ShowZiffer shows the charge was made once, and the list has no StartClock call.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowZiffer(" + std::to_string(c.after) + ",68)", "ShowHint"}));
    EXPECT_FALSE(view.clockRunning);
  }
}

TEST_F(SolverFlowTest, NoHintWhereTheMouseCannotPlay) {
  struct Case {
    const char* where;
    void (*reach)(SolverFlowTest&);
  };
  // Each case reaches a state in which a hint must not be requested, charged or shown.
  const Case cases[] = {
      {"out of points, panel shown",
       [](SolverFlowTest& t) {
         PressFrame(t.flow);
         Tick(t.flow, 241);
       }},
      {"game over", [](SolverFlowTest& t) { t.LoseAllAttempts(); }},
      {"no solver", [](SolverFlowTest& t) { t.flow.SetSolver(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // held counts requests, so a search started by mistake shows up even without an answer.
    StartUp(MakeTable({ChoiceLevel()}), held);
    c.reach(*this);
    const std::int32_t points = state.points;
    // Reset after reaching the state, so that only the effects of HintClick are checked.
    held.requests = 0;
    view.calls.clear();
    EXPECT_FALSE(flow.HintAvailable());
    flow.HintClick();
    EXPECT_EQ(held.requests, 0);
    EXPECT_EQ(state.points, points);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.hints.empty());
  }
}

TEST_F(SolverFlowTest, AMoveWhileTheHintIsWorkedOutCancelsItFree) {
  StartUp(MakeTable({ChoiceLevel()}), held);
  flow.HintClick();
  ASSERT_TRUE(flow.HintPending());
  EXPECT_EQ(view.message, SolverMessage::HintSearching);
  // A press while the search is held cancels it, and the only charge is the move's own.
  PressCell(flow, 1);
  EXPECT_FALSE(flow.HintPending());
  EXPECT_EQ(held.cancels, 1);
  EXPECT_FALSE(held.Busy());
  EXPECT_EQ(view.message, SolverMessage::None);
  EXPECT_EQ(state.points, 1200 - kPointsPerStep) << "the move is charged, the hint is not";
  EXPECT_TRUE(view.hints.empty());
}

TEST_F(SolverFlowTest, TheBlinkStopsBeforeAMoveIsDrawn) {
  StartUp(MakeTable({ChoiceLevel()}), immediate);
  flow.HintClick();
  view.calls.clear();
  PressCell(flow, 1);
  ASSERT_GE(view.calls.size(), 3u);
  // The hint marker is removed before the clock starts and before the stone is drawn.
  EXPECT_EQ(view.calls[0], "HideHint");
  EXPECT_EQ(view.calls[1], "StartClock");
  EXPECT_EQ(view.calls[2], "ShowStone(1)");
}

TEST_F(SolverFlowTest, WithARingChoicePendingTheHintNamesTheBetterRing) {
  StartUp(MakeTable({ChoiceLevel()}), held);
  // Pressing the two-way stone at 41 leaves a choice between rings 40 and 42.
  PressCell(flow, 41);
  ASSERT_TRUE(state.moveState.choicePending);
  flow.HintClick();
  // One search for each ring, one hint and one charge.
  held.Answer();
  held.Answer();
  EXPECT_EQ(held.requests, 2);
  ASSERT_EQ(view.hints.size(), 1u);
  // Ring 0, because the stone is already pressed: the hint is a single press on ring 40.
  EXPECT_EQ(view.hints[0], std::make_pair(CellIndex{40}, CellIndex{0}));
  EXPECT_EQ(view.message, SolverMessage::HintMoves);
  EXPECT_EQ(view.messageMoves, 4);
  EXPECT_EQ(state.points, 1200 - kHintCost);
  PlayHint();
  // The stone now rests on 40, as in the goal.
  EXPECT_EQ(state.workRecord.start[40], kHorizontal);
}

TEST_F(SolverFlowTest, WhatAHintSaysWhenItCannotBeProven) {
  // Bounds of 2 to 6 with a six-move way found: the way is not proven fewest but is still shown
  // and charged.
  SolveResult unknownWithWay;
  unknownWithWay.lowerBound = 2;
  unknownWithWay.upperBound = 6;
  unknownWithWay.solution = {{1, 0}, {2, 0}, {3, 0}, {41, 40}, {1, 0}, {1, 0}};
  // A default result with no way: the flow shows HintNoSolution and charges nothing.
  SolveResult unknownWithout;
  SolveResult unsolvable;
  unsolvable.status = SolveStatus::Unsolvable;
  struct Case { SolveResult answer; SolverMessage message; int moves; std::int32_t points; std::size_t hints; };
  const Case cases[] = {
      {unknownWithWay, SolverMessage::HintNotProven, 6, 1200 - kHintCost, 1},
      {unknownWithout, SolverMessage::HintNoSolution, 0, 1200, 0},
      {unsolvable, SolverMessage::Unsolvable, 0, 1200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.message));
    // Cleared by hand, since StartUp clears only calls.
    view.hints.clear();
    StartUp(MakeTable({ChoiceLevel()}), held);
    flow.HintClick();
    held.Answer(c.answer);
    EXPECT_EQ(view.message, c.message);
    EXPECT_EQ(view.messageMoves, c.moves);
    EXPECT_EQ(state.points, c.points);
    EXPECT_EQ(view.hints.size(), c.hints);
  }
}

TEST_F(SolverFlowTest, AHintSaysSoWhenThePlayerHasSpoiledTheLevel) {
  StartUp(MakeTable({SpoilableLevel()}), immediate);
  // Cell 3 spoils the level. Its move is charged; the hint that then finds no way is not.
  PressCell(flow, 3);
  flow.HintClick();
  EXPECT_EQ(view.message, SolverMessage::Unsolvable);
  EXPECT_TRUE(view.hints.empty());
  EXPECT_EQ(state.points, 1200 - kPointsPerStep);
}

TEST_F(SolverFlowTest, WatchingAfterTheLostGamePlaysTheSolutionAndScoresNothing) {
  // Level 1 is won, so the lost level 2 ends the game with an entry.
  StartUp(MakeTable({OneMoveLevel(), ChoiceLevel()}), immediate);
  // Winning level 1 at once makes the later loss a game over with a high-score entry.
  PressCell(flow, 1);
  ASSERT_EQ(state.currentLevel, 2);
  EXPECT_FALSE(flow.WatchAvailable());
  bool offeredDuringEntry = true;
  // Records whether watching was offered while the entry window was open.
  view.onHighScoreWindow = [&](bool entry) {
    if (entry) offeredDuringEntry = flow.WatchAvailable();
  };
  LoseAllAttempts();
  ASSERT_TRUE(flow.GameOverShown());
  EXPECT_FALSE(offeredDuringEntry) << "watching waits for the high-score entry";
  EXPECT_TRUE(flow.WatchAvailable());
  // Saved so the test can show that the watch leaves score, total and threshold untouched.
  const std::int32_t points = state.points;
  const std::int32_t total = state.totalScore;
  const std::int32_t threshold = state.entryThreshold;
  view.calls.clear();

  flow.WatchSolutionClick();
  ASSERT_TRUE(flow.Watching());
  EXPECT_TRUE(view.watchRunning);
  EXPECT_EQ(view.message, SolverMessage::WatchMoves);
  EXPECT_EQ(view.messageMoves, 4);
  EXPECT_EQ(state.workRecord.start, ChoiceLevel().start) << "played from the level's start";
  int steps = 0;
  bool reached = false;
  // The bound of 20 guards the loop; reached records whether the goal layout appeared at any step.
  while (flow.Watching() && steps < 20) {
    flow.WatchStep();
    ++steps;
    reached = reached || state.workRecord.start == state.workRecord.goal;
  }
  EXPECT_TRUE(reached);
  EXPECT_EQ(steps, 4 + 1 + 4) << "four moves, one ring shown, the goal held for four steps";
  // Each step that changed the board was told, numbered by the solution's
  // moves; the shown rings and the ring taken share their move's number.
  ASSERT_EQ(view.told.size(), 5u);
  // Starts past the end, so a missing ring text fails the check below.
  std::size_t rings = view.told.size();
  for (std::size_t i = 0; i < view.told.size(); ++i) {
    if (view.told[i].find("Ringe auf ") != std::string::npos) rings = i;
  }
  // The ring text must come among the first four, followed by the move that takes the ring.
  ASSERT_LT(rings, 4u);
  const std::string number = "Zug " + std::to_string(rings + 1) + ": ";
  // The two rings may be named in either order.
  EXPECT_TRUE(view.told[rings] == number + "Ringe auf Zeile 5, Spalte 6 und Zeile 5, Spalte 4" ||
              view.told[rings] == number + "Ringe auf Zeile 5, Spalte 4 und Zeile 5, Spalte 6")
      << view.told[rings];
  EXPECT_EQ(view.told[rings + 1], number + "Zeile 5, Spalte 5 nach links");
  EXPECT_EQ(view.told.front().rfind("Zug 1: ", 0), 0u) << view.told.front();
  EXPECT_EQ(view.told.back().rfind("Zug 4: ", 0), 0u) << view.told.back();
  EXPECT_FALSE(view.watchRunning);
  EXPECT_EQ(state.points, points);
  EXPECT_EQ(state.totalScore, total);
  EXPECT_EQ(state.entryThreshold, threshold);
  // No score display, high-score window or result window appears while watching.
  for (const std::string& call : view.calls) {
    EXPECT_EQ(call.find("ShowZiffer"), std::string::npos) << call;
    EXPECT_EQ(call.find("ShowHighScoreWindow"), std::string::npos) << call;
    EXPECT_EQ(call.find("ShowResultWindow"), std::string::npos) << call;
  }
  // The game-over panel is shown again once the watch ends.
  EXPECT_EQ(view.calls.back(), "ShowGameOver(GAME OVER)");
  EXPECT_TRUE(flow.WatchAvailable()) << "it can be watched again";
}

TEST_F(SolverFlowTest, WatchingIsOfferedOnlyAfterALostGame) {
  StartUp(MakeTable({OneMoveLevel()}), immediate);
  EXPECT_FALSE(flow.WatchAvailable());
  PressCell(flow, 1);  // the last level won: over, but not lost
  ASSERT_TRUE(flow.GameOverShown());
  EXPECT_FALSE(flow.WatchAvailable());
  flow.WatchSolutionClick();
  EXPECT_FALSE(flow.Watching());
}

TEST_F(SolverFlowTest, AnyButtonEndsTheWatch) {
  struct Case {
    const char* button;
    void (*press)(GameFlow&);
  };
  // Each case presses one button after the first watch step; every one must stop the watch and
  // bring back the game-over panel.
  const Case cases[] = {
      {"Neues Spiel, cancelled", [](GameFlow& f) { f.NewLevelClick(false); }},
      {"Bestenliste", [](GameFlow& f) { f.HighscoreClick(); }},
      {"Info", [](GameFlow& f) {
         f.EnterModal();
         f.LeaveModal();
       }},
      {"Hilfe", [](GameFlow& f) { f.StopWatching(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StartUp(MakeTable({ChoiceLevel()}), immediate);
    LoseAllAttempts();
    flow.WatchSolutionClick();
    flow.WatchStep();
    ASSERT_TRUE(flow.Watching());
    view.calls.clear();
    c.press(flow);
    EXPECT_FALSE(flow.Watching());
    EXPECT_FALSE(view.watchRunning);
    EXPECT_EQ(view.calls.front(), "ShowGameOver(GAME OVER)");
    const std::int32_t points = state.points;
    // A step after the watch has ended changes no points.
    flow.WatchStep();
    EXPECT_EQ(state.points, points);
  }
}

TEST_F(SolverFlowTest, ANewGameWhileTheSolutionIsSoughtDropsIt) {
  StartUp(MakeTable({ChoiceLevel()}), held);
  LoseAllAttempts();
  flow.WatchSolutionClick();
  ASSERT_TRUE(held.Busy());
  // With this answer a new game starts while the search is held. The search is dropped, watching
  // is no longer offered, and hints are offered again.
  view.levelDialogAnswer = 1;
  flow.NewLevelClick(false);
  EXPECT_FALSE(held.Busy());
  EXPECT_FALSE(flow.Watching());
  EXPECT_FALSE(flow.WatchAvailable());
  EXPECT_TRUE(flow.HintAvailable());
}

}  // namespace
}  // namespace prism::testing
