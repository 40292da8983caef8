/*
 * Checks the check flow's scrambling: ScrambleClick asks a ScrambleService for a start the given
 * number of moves from the goal and puts the answer in as the work record's start.
 * ImmediateScrambleService answers at once, while FakeScrambleService holds the callback so a case
 * decides when or whether it answers. CheckFlow is given the scrambler's address, so each case
 * resets check before its local scrambler goes away.
 */
#include <optional>
#include <vector>

#include "core/scrambleservice.h"
#include "core/solver.h"
#include "editor/rules/checkflow.h"
#include "editorfixture.h"
#include "fakesolveservice.h"

namespace prism::testing {
namespace {

// Records each report, the last state of the scramble controls and every shortfall; demonstration
// calls are ignored.
class ScrambleView final : public CheckView {
 public:
  std::vector<CheckReport> reports;
  bool scrambleEnabled = false;
  bool scrambleRunning = false;
  std::vector<std::pair<int, int>> shortfalls;

  void ShowReport(const CheckReport& report) override { reports.push_back(report); }
  void ShowDemonstrationButton(bool, bool) override {}
  void StartDemonstrationTimer() override {}
  void StopDemonstrationTimer() override {}
  void ShowScrambleControls(bool enabled, bool running) override {
    scrambleEnabled = enabled;
    scrambleRunning = running;
  }
  void ShowScrambleShortfall(int asked, int reached) override { shortfalls.emplace_back(asked, reached); }
};

// Keeps the request and answers when the test says so.
class FakeScrambleService final : public ScrambleService {
 public:
  std::optional<Done> pending;
  int requests = 0;
  int cancelled = 0;
  // Ignores the layout, move count, limits and seed; it counts the call and keeps the callback,
  // replacing any one already held.
  void Request(const Layout&, int, const SolverLimits&, std::uint64_t, Done done) override {
    ++requests;
    pending = std::move(done);
  }
  // Counts a cancel only when a callback was held, and drops it, which makes Busy false.
  void Cancel() override {
    if (pending) ++cancelled;
    pending.reset();
  }
  bool Busy() const override { return pending.has_value(); }
};

// A goal with room for long scrambles: three rows of two-way stones.
LevelRecord RoomyLevel() {
  LevelRecord level;
  // Cells 28 to 54 get kinds 1 to 4 in turn (28 gets 1, 29 gets 2), and the start differs from the
  // goal by swapping those two.
  for (CellIndex cell = 28; cell <= 54; ++cell) level.goal[cell] = static_cast<StoneKind>(1 + cell % 4);
  level.start = level.goal;
  std::swap(level.start[28], level.start[29]);
  return level;
}

class ScrambleTest : public EditorTest {
 protected:
  ImmediateSolveService solver;
  ScrambleView checkView;
  std::optional<CheckFlow> check;

  // Writes the level as the file's only record, starts the editor, drops the start-up calls and
  // opens a new CheckFlow over it.
  void OpenOn(const LevelRecord& level, ScrambleService& scrambler) {
    WriteLevels({level});
    Start();
    view.TakeCalls();
    check.emplace(*flow, solver, checkView, &scrambler);
    check->Open();
  }
};

TEST_F(ScrambleTest, EachDifficultyAskedForIsPutInAsTheStartAndShownProven) {
  // Each round gets a fresh scrambler and state, and check is reset before OpenOn builds a new
  // one.
  for (const int moves : {1, 3, 6}) {
    ImmediateScrambleService scrambler;
    state = EditorState{};
    check.reset();
    OpenOn(RoomyLevel(), scrambler);
    ASSERT_TRUE(checkView.scrambleEnabled);
    check->ScrambleClick(moves);
    EXPECT_TRUE(state.levelChanged);
    EXPECT_EQ(state.workRecord.goal, RoomyLevel().goal);
    const SolveResult proof = Solve(state.workRecord);
    ASSERT_EQ(proof.status, SolveStatus::Solved);
    // The solver must confirm that the new start needs exactly the number of moves asked for, and
    // the report must say proven with that bound.
    EXPECT_EQ(proof.Minimum(), moves);
    EXPECT_TRUE(SolutionReachesGoal(state.workRecord, proof.solution));
    EXPECT_EQ(check->Report().status, CheckStatus::Proven);
    EXPECT_EQ(check->Report().lowerBound, moves);
    EXPECT_TRUE(view.Saw("SpielfeldPaint"));
    EXPECT_FALSE(checkView.scrambleRunning);
    check.reset();  // before the scrambler it holds goes away
  }
}

TEST_F(ScrambleTest, OnlyInStartModeAndNotWhileLocked) {
  FakeScrambleService scrambler;
  OpenOn(RoomyLevel(), scrambler);
  flow->StartZielButtonClick();  // goal mode
  EXPECT_FALSE(checkView.scrambleEnabled);
  // In goal mode the scramble controls are off and a click makes no request; back in start mode, 0
  // and one above kMaxScrambleMoves make none either.
  check->ScrambleClick(5);
  EXPECT_EQ(scrambler.requests, 0);
  flow->StartZielButtonClick();
  EXPECT_TRUE(checkView.scrambleEnabled);
  check->ScrambleClick(0);
  check->ScrambleClick(kMaxScrambleMoves + 1);
  EXPECT_EQ(scrambler.requests, 0);
  check.reset();  // before the scrambler it holds goes away
}

TEST_F(ScrambleTest, AnotherChangeCancelsItAndItsAnswerIsDropped) {
  FakeScrambleService scrambler;
  OpenOn(RoomyLevel(), scrambler);
  check->ScrambleClick(8);
  EXPECT_TRUE(check->Scrambling());
  EXPECT_TRUE(checkView.scrambleRunning);
  Press(38, MouseButton::Right);  // a forward move by the author: the upward stone on 38
  // The author's forward move cancels the pending request.
  EXPECT_EQ(scrambler.cancelled, 1);
  EXPECT_FALSE(check->Scrambling());
  const Layout byAuthor = state.workRecord.start;

  // Asked again and called off with the button.
  check->ScrambleClick(8);
  // A second click while the request is pending calls it off; the start stays as the author left
  // it.
  check->ScrambleClick(8);
  EXPECT_EQ(scrambler.cancelled, 2);
  EXPECT_EQ(state.workRecord.start, byAuthor);
  check.reset();  // before the scrambler it holds goes away
}

TEST_F(ScrambleTest, AGoalThatDoesNotAllowItSaysHowFarItGot) {
  FakeScrambleService scrambler;
  OpenOn(RoomyLevel(), scrambler);
  const Layout before = state.workRecord.start;
  check->ScrambleClick(30);
  DifficultyScramble result;
  result.status = DifficultyScramble::Status::NotReached;
  result.minimum = 12;
  (*scrambler.pending)(result);
  // The service answered that only 12 moves were reached: the shortfall is reported as asked 30,
  // reached 12, and the start is unchanged.
  EXPECT_EQ(checkView.shortfalls, (std::vector<std::pair<int, int>>{{30, 12}}));
  EXPECT_EQ(state.workRecord.start, before);
  EXPECT_FALSE(check->Scrambling());
  check.reset();  // before the scrambler it holds goes away
}

}  // namespace
}  // namespace prism::testing
