/*
 * Tests CheckFlow, which sends the level under edit to a SolveService, shows the resulting
 * CheckReport through a fake check view and plays the found solution as a timed demonstration. The
 * FakeSolveService records requests, cancellations and replaced searches and is answered by hand,
 * while the ImmediateSolveService is used where a test reads the report straight after opening.
 * The checks cover asking again after each edit, the staged time budgets in kCheckBudgets that
 * carry the best solution forward, how solver results and reasons become reports, and a
 * demonstration that runs in test mode and afterwards puts back the level, its flags and the
 * controls.
 */
#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "core/solver.h"
#include "editor/rules/checkflow.h"
#include "editorfixture.h"
#include "fakesolveservice.h"

namespace prism {

// Lets gtest print a report in a failure message as "{status S, L..U known, reason R, layouts N}",
// where the word known appears only when boundsKnown is set.
void PrintTo(const CheckReport& report, std::ostream* out) {
  *out << "{status " << static_cast<int>(report.status) << ", " << report.lowerBound << ".." << report.upperBound
       << (report.boundsKnown ? " known" : "") << ", reason " << static_cast<int>(report.reason) << ", layouts "
       << report.reachableLayouts << "}";
}

namespace testing {
namespace {

// Used only by the NoReachableLayoutIsTheGoal case.
inline constexpr StoneKind kVertical = 2;

// Two moves apart: the right-pointing stone on 1 swaps with 2, and the
// two-way stone on 41 offers rings on 40 and 42 and takes 42.
LevelRecord RingLevel() {
  return {MakeLayout({{1, kUp}, {2, kRight}, {11, kDown}, {40, kUp}, {41, kDown}, {42, kHorizontal}, {43, kDown}}),
          MakeLayout({{1, kRight}, {2, kUp}, {11, kDown}, {40, kUp}, {41, kHorizontal}, {42, kDown}, {43, kDown}})};
}

// Builds the answer of a search that stopped at its budget: only the bounds and the best solution
// so far are set, and the status keeps its default.
SolveResult Unknown(int lowerBound, int upperBound, std::vector<SolutionMove> solution = {}) {
  SolveResult result;
  result.lowerBound = lowerBound;
  result.upperBound = upperBound;
  result.solution = std::move(solution);
  return result;
}

// An upper bound of -1 goes with no known solution, as in the test where no budget finds one.
CheckReport Report(CheckStatus status, int lowerBound = 0, int upperBound = -1, bool boundsKnown = false) {
  return {status, lowerBound, upperBound, boundsKnown};
}

// The bounds stay unknown (0..-1); a layout count is set only where the solver reported one, such
// as 4320 or 5.
CheckReport Unsolvable(UnsolvableReason reason, std::uint64_t reachableLayouts = 0) {
  CheckReport report = Report(CheckStatus::Unsolvable);
  report.reason = reason;
  report.reachableLayouts = reachableLayouts;
  return report;
}

// Holds both services and builds the CheckFlow in an optional, so a test can rebuild it against
// whichever service it needs.
class CheckTest : public EditorTest {
 protected:
  FakeSolveService service;
  ImmediateSolveService solver;
  FakeCheckView checkView;
  std::optional<CheckFlow> check;

  void OpenCheck(SolveService& with) {
    // Replaces any earlier CheckFlow; the new one refers to the flow, the service and the view, so
    // Start must already have created the flow.
    check.emplace(*flow, with, checkView);
    check->Open();
  }

  // The editor on a file holding `level`, its check answered by the solver.
  void StartOn(const LevelRecord& level) {
    // The old CheckFlow refers to the old flow, so it goes first, before Start creates a new flow.
    check.reset();
    // A fresh state, so a loop that calls StartOn more than once begins each case from nothing.
    state = EditorState{};
    WriteLevels({level});
    Start();
    // Drops the start-up calls, so a later view.Saw sees only what the test caused.
    view.TakeCalls();
    OpenCheck(solver);
  }

  const CheckReport& Shown() const { return check->Report(); }
};

TEST_F(CheckTest, OpeningChecksTheLevelUnderEditOnTheService) {
  StartWith(2);
  OpenCheck(service);
  ASSERT_EQ(service.requests.size(), 1u);
  EXPECT_EQ(service.requests[0].level, TestLevel(1));
  // The first request always uses the first, shortest budget.
  EXPECT_EQ(service.requests[0].limits.maxTime, kCheckBudgets[0]);
  EXPECT_EQ(Shown(), Report(CheckStatus::Searching));
  EXPECT_FALSE(checkView.buttonEnabled);

  // The real solver's result is passed through the fake, so the report has exact bounds: one move
  // for TestLevel(1).
  service.Answer(Solve(TestLevel(1)));
  EXPECT_EQ(Shown(), Report(CheckStatus::Proven, 1, 1, true));
  EXPECT_EQ(checkView.reports.back(), Shown());
  EXPECT_TRUE(checkView.buttonEnabled);
  EXPECT_FALSE(checkView.buttonRunning);
}

TEST_F(CheckTest, EveryEditAsksAgainAndCallsOffTheSearchUnderWay) {
  StartWith(2);
  OpenCheck(service);

  Press(2);  // a reverse move scrambles the start
  ASSERT_EQ(service.requests.size(), 2u);
  EXPECT_NE(state.workRecord, TestLevel(1));
  EXPECT_EQ(service.requests[1].level, state.workRecord);
  // The first search was still under way when the edit asked again, so it counts as replaced.
  EXPECT_EQ(service.replaced, 1);
  EXPECT_EQ(Shown(), Report(CheckStatus::Searching));

  flow->StartZielButtonClick();  // a change of mode leaves the level as it is
  EXPECT_EQ(service.requests.size(), 2u);
  flow->FarbeAuswahlClick(9);
  Press(50);  // painting the goal changes it
  ASSERT_EQ(service.requests.size(), 3u);
  EXPECT_EQ(service.requests[2].level.goal[50], 9);
  // Each new request while a search is pending replaces that search.
  EXPECT_EQ(service.replaced, 2);

  Press(50, MouseButton::Right);
  ASSERT_EQ(service.requests.size(), 4u);
  EXPECT_EQ(service.requests[3].level.goal[50], kEmpty);

  // A test plays on a copy: the level under edit stays what a save stores.
  flow->LevelTestClick();
  Press(1);
  ASSERT_NE(state.workRecord, state.testBackup);
  flow->LevelTestClick();
  EXPECT_EQ(service.requests.size(), 4u);
  // Starting and ending the test add neither a request nor a replacement: 3 is what the clearing's
  // request left.
  EXPECT_EQ(service.replaced, 3);
}

TEST_F(CheckTest, ALevelNotYetScrambledNeedsNoSearch) {
  StartWith(2);
  OpenCheck(service);
  flow->NewLevelClick();
  // An empty goal needs no solver, and the search under way is cancelled.
  EXPECT_EQ(Shown(), Report(CheckStatus::EmptyGoal));
  EXPECT_EQ(service.cancelled, 1);

  flow->FarbeAuswahlClick(kUp);
  Press(50);
  flow->FarbeAuswahlClick(kRight);
  Press(51);
  // The goal has stones but the start layout is still empty.
  EXPECT_EQ(Shown(), Report(CheckStatus::EmptyStart));
  flow->StartZielButtonClick();
  // Entering start mode gives a start that equals the goal, so there is still nothing to search
  // and the demonstration button stays off.
  EXPECT_EQ(Shown(), Report(CheckStatus::Unscrambled));
  EXPECT_EQ(service.requests.size(), 1u);
  EXPECT_FALSE(checkView.buttonEnabled);

  Press(51);  // reverse: the right-pointing stone swaps back with 50
  ASSERT_EQ(service.requests.size(), 2u);
  EXPECT_EQ(service.requests[1].level, state.workRecord);
  EXPECT_EQ(Shown(), Report(CheckStatus::Searching));
}

struct ReportCase {
  const char* name;
  LevelRecord level;
  CheckReport expected;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class CheckReportTest : public CheckTest, public ::testing::WithParamInterface<ReportCase> {};

// Checks the report against the real solver: a proven level's lower bound equals the shortest
// solution, unsolvable statuses agree, and the button is on only for a proven level.
TEST_P(CheckReportTest, ShowsWhatTheSolverFinds) {
  const ReportCase& c = GetParam();
  StartOn(c.level);
  EXPECT_EQ(Shown(), c.expected);
  const SolveResult solved = Solve(c.level);
  if (c.expected.status == CheckStatus::Proven) {
    EXPECT_EQ(Shown().lowerBound, solved.Minimum());
  }
  EXPECT_EQ(solved.status == SolveStatus::Unsolvable, c.expected.status == CheckStatus::Unsolvable);
  EXPECT_EQ(checkView.buttonEnabled, c.expected.status == CheckStatus::Proven);
}

// The cases are named after their name field through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    Levels, CheckReportTest,
    ::testing::Values(
        ReportCase{"OneMove", TestLevel(1), Report(CheckStatus::Proven, 1, 1, true)},
        ReportCase{"TwoMovesOneWithARing", RingLevel(), Report(CheckStatus::Proven, 2, 2, true)},
        ReportCase{"DifferentStones", {MakeLayout({{1, kUp}, {2, kDown}}), MakeLayout({{1, kDown}, {2, kDown}})},
                   Unsolvable(UnsolvableReason::StonesDiffer)},
        ReportCase{"DifferentEmptyCells", {MakeLayout({{1, kUp}, {2, kDown}}), MakeLayout({{1, kUp}, {3, kDown}})},
                   Unsolvable(UnsolvableReason::EmptyCellsDiffer)},
        // The stone on 80 would have to cross to the pair at 1 and 2.
        ReportCase{"StoneCannotReach",
                   {MakeLayout({{1, kDown}, {2, kRight}, {80, kRight}, {81, kDown}}),
                    MakeLayout({{1, kRight}, {2, kRight}, {80, kDown}, {81, kDown}})},
                   Unsolvable(UnsolvableReason::StoneCannotReach)},
        // Every stone could reach its goal cell, but not all of them at once.
        ReportCase{"NoReachableLayoutIsTheGoal",
                   {MakeLayout({{1, kDown}, {2, kVertical}, {10, kHorizontal}}),
                    MakeLayout({{1, kHorizontal}, {2, kDown}, {10, kVertical}})},
                   Unsolvable(UnsolvableReason::NoLayoutIsGoal, 5)}),
    [](const ::testing::TestParamInfo<ReportCase>& param) { return std::string(param.param.name); });

// TestLevel(1)'s layouts differ in no way that shows a reason, so the reason comes from the
// solver's text: a number in it becomes reachableLayouts, without one the count stays 0, and text
// not recognised falls back to NoSequence.
TEST(UnsolvableReportTest, ReadsTheSolversWordsWhereTheLayoutsTellNothing) {
  struct Case {
    const char* reason;
    CheckReport expected;
  };
  const Case cases[] = {
      {"no sequence of moves reaches the goal", Unsolvable(UnsolvableReason::NoSequence)},
      {"none of the 4320 reachable layouts is the goal", Unsolvable(UnsolvableReason::NoLayoutIsGoal, 4320)},
      {"none of the reachable layouts is the goal", Unsolvable(UnsolvableReason::NoLayoutIsGoal)},
      {"some stone can never reach a goal cell of its kind", Unsolvable(UnsolvableReason::StoneCannotReach)},
      {"a reason not known yet", Unsolvable(UnsolvableReason::NoSequence)},
  };
  for (const Case& c : cases) {
    SolveResult result;
    result.status = SolveStatus::Unsolvable;
    result.reason = c.reason;
    EXPECT_EQ(UnsolvableReport(TestLevel(1), result), c.expected) << c.reason;
  }
}

TEST_F(CheckTest, ABudgetRunOutAsksAgainWithTheNextAndTheBestSolutionSoFar) {
  StartWith(1);
  OpenCheck(service);
  const std::vector<SolutionMove> best{{1, 0}, {41, 42}, {41, 40}};
  // Bounds 1..3 with a solution: the report keeps the bounds but keeps searching, and the button
  // stays off until the last stage.
  service.Answer(Unknown(1, 3, best));
  EXPECT_EQ(Shown(), Report(CheckStatus::Searching, 1, 3, true));
  EXPECT_FALSE(checkView.buttonEnabled);
  ASSERT_EQ(service.requests.size(), 2u);
  EXPECT_EQ(service.requests[1].level, TestLevel(1));
  EXPECT_EQ(service.requests[1].limits.maxTime, kCheckBudgets[1]);
  // The next stage gets the next budget and the best solution found so far as its starting point.
  EXPECT_EQ(service.requests[1].limits.knownSolution, best);

  service.Answer(Unknown(2, 3, best));
  ASSERT_EQ(service.requests.size(), 3u);
  EXPECT_EQ(service.requests[2].limits.maxTime, kCheckBudgets[2]);
  service.Answer(Unknown(2, 3, best));
  EXPECT_EQ(Shown(), Report(CheckStatus::NotProven, 2, 3, true));
  // The test relies on kCheckBudgets holding three stages: after the third answer no further
  // request is sent.
  EXPECT_EQ(service.requests.size(), kCheckBudgets.size());
  EXPECT_TRUE(checkView.buttonEnabled);  // a solution is known, if not the shortest
}

TEST_F(CheckTest, NoSolutionFoundWithinEveryBudgetOffersNoDemonstration) {
  StartWith(1);
  OpenCheck(service);
  // Every stage ends without a solution, so the upper bound stays -1.
  for (std::size_t stage = 0; stage < kCheckBudgets.size(); ++stage) service.Answer(Unknown(4, -1));
  EXPECT_EQ(Shown(), Report(CheckStatus::NotProven, 4, -1, true));
  EXPECT_FALSE(checkView.buttonEnabled);
}

TEST_F(CheckTest, ClosingCallsOffTheSearchAndStopsFollowing) {
  StartWith(2);
  OpenCheck(service);
  check->Close();
  EXPECT_EQ(service.cancelled, 1);
  // Close cancels the search under way and leaves the service idle.
  EXPECT_FALSE(service.Busy());
  Press(2);
  // While closed, edits no longer ask for a check.
  EXPECT_EQ(service.requests.size(), 1u);

  check->Open();
  ASSERT_EQ(service.requests.size(), 2u);
  // Reopening asks about the record as it stands now, which includes the edit made while closed.
  EXPECT_EQ(service.requests[1].level, state.workRecord);
}

// Ticks until the demonstration ends; the number of ticks that stepped
// until the board first showed the goal, or -1 when it never did.
int TicksToGoal(CheckFlow& check, const EditorState& state) {
  int ticks = 0, toGoal = -1;
  // The 50-tick cap stops the loop if a demonstration never ends.
  while (check.Demonstrating() && ticks < 50) {
    check.DemonstrationTick();
    ++ticks;
    // Only counts while still in test mode, because once the demonstration ends the record is put
    // back and may no longer equal the goal.
    if (toGoal < 0 && state.editMode == EditMode::Test && state.workRecord.start == state.workRecord.goal) {
      toGoal = ticks;
    }
  }
  return toGoal;
}

TEST_F(CheckTest, TheDemonstrationPlaysTheSolutionAndEndsAsATestEnds) {
  StartOn(RingLevel());
  ASSERT_EQ(Shown(), Report(CheckStatus::Proven, 2, 2, true));
  const EditorState before = state;

  check->DemonstrateClick();
  EXPECT_EQ(state.editMode, EditMode::Test);
  EXPECT_EQ(state.levelTestCaption, kEndeTestCaption);
  // These four controls are off for as long as the demonstration runs.
  for (const EditorControl control : {EditorControl::NewLevel, EditorControl::ShowLevel, EditorControl::SaveLevel,
                                      EditorControl::StartZielButton}) {
    EXPECT_FALSE(Enabled(control)) << ControlName(control);
  }
  EXPECT_TRUE(checkView.timerRunning);
  EXPECT_TRUE(checkView.buttonEnabled);
  EXPECT_TRUE(checkView.buttonRunning);
  view.TakeCalls();

  // Two moves, one of them a stone's click and then its ring's.
  int ticks = 0;
  while (state.workRecord.start != state.workRecord.goal && ticks < 10) {
    check->DemonstrationTick();
    ++ticks;
  }
  // Three ticks: one for the move on 1, and for 41 one for the stone and one for its ring.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(view.Saw("ShowRing"));
  EXPECT_EQ(state.editMode, EditMode::Test);
  // The goal stays on the board for kGoalHoldSteps - 1 more ticks, and the tick after that ends
  // the demonstration.
  for (int hold = 1; hold < kGoalHoldSteps; ++hold) {
    check->DemonstrationTick();
    EXPECT_EQ(state.workRecord.start, state.workRecord.goal) << "the goal stays a moment";
  }
  check->DemonstrationTick();

  EXPECT_FALSE(check->Demonstrating());
  EXPECT_FALSE(checkView.timerRunning);
  EXPECT_FALSE(checkView.buttonRunning);
  EXPECT_TRUE(checkView.buttonEnabled);
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.workRecord, before.workRecord);
  EXPECT_EQ(state.levelChanged, before.levelChanged);
  EXPECT_EQ(state.goalRepainted, before.goalRepainted);
  EXPECT_EQ(state.levelTestCaption, kLevelTestenCaption);
  EXPECT_TRUE(Enabled(EditorControl::SaveLevel));
  EXPECT_TRUE(Enabled(EditorControl::StartZielButton));
  // The file still holds the level exactly as written: a demonstration never saves.
  EXPECT_EQ(FileBytes(), Bytes({RingLevel()}));
}

TEST_F(CheckTest, ADemonstrationLeavesAChangedLevelMarkedAsItWas) {
  WriteLevels({TestLevel(1)});
  Start();
  OpenCheck(solver);
  // A reverse press on the two-way stone offers its rings, and the press on 40 takes one.
  Press(41);  // reverse: the two-way stone offers its rings
  Press(40);
  ASSERT_TRUE(state.levelChanged);
  ASSERT_EQ(Shown().status, CheckStatus::Proven);
  const LevelRecord scrambled = state.workRecord;

  check->DemonstrateClick();
  EXPECT_GT(TicksToGoal(*check, state), 0);
  // After the demonstration the record is the scrambled one again and keeps its change flags.
  EXPECT_EQ(state.workRecord, scrambled);
  EXPECT_TRUE(state.levelChanged);
  EXPECT_FALSE(state.goalRepainted);
}

TEST_F(CheckTest, ADemonstrationDuringATestStartsTheTestOver) {
  StartOn(RingLevel());
  flow->LevelTestClick();
  Press(41);  // the author's test: a ring choice left pending
  ASSERT_TRUE(state.moveState.choicePending);

  check->DemonstrateClick();
  // The author's test is thrown away: the demonstration starts again from the level's start with
  // no ring choice pending.
  EXPECT_EQ(state.workRecord, RingLevel());
  EXPECT_FALSE(state.moveState.choicePending);
  // The same three ticks as from a fresh start.
  EXPECT_EQ(TicksToGoal(*check, state), 3);
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.workRecord, RingLevel());
}

TEST_F(CheckTest, TheAuthorTakesOverFromTheDemonstration) {
  struct Case {
    const char* name;
    std::function<void()> act;
    EditMode after;
  };
  const Case cases[] = {
      {"board click", [this] { Press(11); }, EditMode::Test},
      {"Zurücksetzen", [this] { flow->BackButtonClick(); }, EditMode::Test},
      {"Ende Test", [this] { flow->LevelTestClick(); }, EditMode::Start},
  };
  for (const Case& c : cases) {
    StartOn(RingLevel());
    check->DemonstrateClick();
    check->DemonstrationTick();
    c.act();
    EXPECT_FALSE(check->Demonstrating()) << c.name;
    EXPECT_FALSE(checkView.timerRunning) << c.name;
    EXPECT_EQ(state.editMode, c.after) << c.name;
    const EditorState taken = state;
    // A tick after the takeover changes neither the record nor the move state.
    check->DemonstrationTick();
    EXPECT_EQ(state.workRecord, taken.workRecord) << c.name;
    EXPECT_EQ(state.moveState, taken.moveState) << c.name;
  }
}

TEST_F(CheckTest, ClosingTheWindowEndsTheDemonstration) {
  StartOn(RingLevel());
  check->DemonstrateClick();
  check->DemonstrationTick();
  check->DemonstrationTick();
  // After two ticks the board shows a position partway through the solution.
  ASSERT_NE(state.workRecord, RingLevel());
  check->Close();
  EXPECT_FALSE(checkView.timerRunning);
  EXPECT_EQ(state.editMode, EditMode::Start);
  // Close puts the level back as it was before the demonstration, with no change marked.
  EXPECT_EQ(state.workRecord, RingLevel());
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(CheckTest, NoDemonstrationWhereEditingIsLocked) {
  WriteLevels({RingLevel()});
  ::chmod(file.c_str(), 0444);
  // The read-only file makes start-up lock editing.
  Start();
  OpenCheck(solver);
  ASSERT_TRUE(state.editingLocked);
  // The check still runs and proves the level, but the button stays off and a click starts
  // nothing.
  EXPECT_EQ(Shown(), Report(CheckStatus::Proven, 2, 2, true));
  EXPECT_FALSE(checkView.buttonEnabled);
  check->DemonstrateClick();
  EXPECT_FALSE(check->Demonstrating());
  EXPECT_EQ(state.editMode, EditMode::Start);
}

}  // namespace
}  // namespace testing
}  // namespace prism
