/*
 * Keeps a solver check in step with the level under edit, and offers a demonstration of the
 * solution and a scramble of the start built on it. Each editor change reaches AfterEditorHandler,
 * which calls Follow. Follow asks for stage 0 of kCheckBudgets for a level not yet checked. While
 * budgets remain, each Unknown answer requests the next stage, handing on the shortest solution
 * found so far. driving_ marks the editor calls made from here, and scrambling_ drops a scramble
 * answer that arrives after a cancel.
 */
#include "editor/rules/checkflow.h"

#include <charconv>
#include <random>
#include <string_view>
#include <utility>

#include "core/levelcheck.h"

namespace prism {

// Checks the level's own differences first, then the solver's reason text. After "none of the ",
// the leading digits become reachableLayouts; without digits there it stays unset.
CheckReport UnsolvableReport(const LevelRecord& level, const SolveResult& result) {
  CheckReport report;
  report.status = CheckStatus::Unsolvable;
  const LevelCheck check = CheckLevel(level);
  const std::string_view reason = result.reason;
  constexpr std::string_view kNoneOf = "none of the ";
  if (check.stonesDiffer) {
    report.reason = UnsolvableReason::StonesDiffer;
  } else if (check.emptyCellsDiffer) {
    report.reason = UnsolvableReason::EmptyCellsDiffer;
  } else if (reason.find("never reach") != std::string_view::npos) {
    report.reason = UnsolvableReason::StoneCannotReach;
  } else if (reason.starts_with(kNoneOf)) {
    report.reason = UnsolvableReason::NoLayoutIsGoal;
    const std::string_view count = reason.substr(kNoneOf.size());
    std::uint64_t layouts = 0;
    if (std::from_chars(count.data(), count.data() + count.size(), layouts).ec == std::errc{}) {
      report.reachableLayouts = layouts;
    }
  } else {
    report.reason = UnsolvableReason::NoSequence;
  }
  return report;
}

CheckFlow::CheckFlow(EditorFlow& flow, SolveService& service, CheckView& view, ScrambleService* scrambler)
    : flow_(flow), service_(service), view_(view), scrambler_(scrambler), scrambleSeed_(std::random_device{}()) {
  flow_.SetAfterHandler([this] { AfterEditorHandler(); });
}

CheckFlow::~CheckFlow() {
  // The editor may be going away as well, so it is left as it is.
  flow_.SetAfterHandler({});
  // Cancelling here means no `done` of a request still under way ever calls into this object after
  // it is gone.
  service_.Cancel();
  if (scrambler_) scrambler_->Cancel();
}

void CheckFlow::Open() {
  open_ = true;
  // Forgetting the last checked level makes Follow search again even if the level is unchanged.
  checked_.reset();
  Follow();
}

void CheckFlow::Close() {
  StopDemonstration(/*endTest=*/true);
  CancelScramble();
  service_.Cancel();
  open_ = false;
  checked_.reset();
  solution_.clear();
}

const LevelRecord& CheckFlow::LevelUnderEdit() const {
  const EditorState& state = flow_.State();
  // In test mode, workRecord holds the board being played; testBackup holds the level as edited.
  return state.editMode == EditMode::Test ? state.testBackup : state.workRecord;
}

void CheckFlow::AfterEditorHandler() {
  // Changes made by this class's own editor calls, made while driving_ is set, must not end the
  // demonstration they belong to.
  if (driving_ || !open_) return;
  StopDemonstration(/*endTest=*/false);
  // A scramble in progress no longer applies once the editor leaves Start mode or the level
  // differs from the one it began from.
  if (scrambling_ && (flow_.State().editMode != EditMode::Start || LevelUnderEdit() != scrambledFrom_)) {
    CancelScramble();
  }
  Follow();
}

void CheckFlow::Follow() {
  const LevelRecord& level = LevelUnderEdit();
  if (checked_ && *checked_ == level) {
    ShowButton();
    return;
  }
  // The exchange empties knownForNextCheck_, so the scramble's solution serves one check only.
  std::vector<SolutionMove> known = std::exchange(knownForNextCheck_, {});
  checked_ = level;
  solution_.clear();
  const Layout empty;
  CheckReport report;
  if (level.goal == empty) {
    report.status = CheckStatus::EmptyGoal;
  } else if (level.start == empty) {
    report.status = CheckStatus::EmptyStart;
  } else if (level.start == level.goal) {
    report.status = CheckStatus::Unscrambled;
  }
  Show(report);
  // Only a report still Searching after the three tests above starts a search. Otherwise any
  // search under way is cancelled, and its `done` never comes.
  if (report.status == CheckStatus::Searching) {
    RequestStage(0, std::move(known));
  } else {
    service_.Cancel();
  }
  ShowButton();
}

void CheckFlow::RequestStage(std::size_t stage, std::vector<SolutionMove> known) {
  SolverLimits limits;
  limits.maxTime = kCheckBudgets[stage];
  limits.knownSolution = std::move(known);
  // The stage travels with the callback, so Answered knows which budget to try next.
  service_.Request(*checked_, limits, [this, stage](const SolveResult& result) { Answered(stage, result); });
}

void CheckFlow::Answered(std::size_t stage, const SolveResult& result) {
  CheckReport report;
  switch (result.status) {
    case SolveStatus::Solved:
      solution_ = result.solution;
      report.status = CheckStatus::Proven;
      report.lowerBound = report.upperBound = result.Minimum();
      report.boundsKnown = true;
      Show(report);
      break;
    case SolveStatus::Unsolvable:
      solution_.clear();
      Show(UnsolvableReport(*checked_, result));
      break;
    case SolveStatus::Unknown: {
      // With upperBound -1 no solution was found, and the solution of an earlier stage is kept.
      if (result.upperBound >= 0) solution_ = result.solution;
      report.lowerBound = result.lowerBound;
      report.upperBound = result.upperBound;
      report.boundsKnown = true;
      const bool budgetLeft = stage + 1 < kCheckBudgets.size();
      report.status = budgetLeft ? CheckStatus::Searching : CheckStatus::NotProven;
      Show(report);
      // Passing the best solution as knownSolution lets the next stage stop as soon as nothing
      // shorter exists.
      if (budgetLeft) RequestStage(stage + 1, solution_);
      break;
    }
  }
  ShowButton();
}

void CheckFlow::Show(const CheckReport& report) {
  report_ = report;
  view_.ShowReport(report_);
}

bool CheckFlow::CanDemonstrate() const {
  // The solution must belong to the level still under edit; after any edit, checked_ differs until
  // Follow catches up.
  const bool solutionKnown = report_.status == CheckStatus::Proven || report_.status == CheckStatus::NotProven;
  return open_ && solutionKnown && !solution_.empty() && !flow_.State().editingLocked &&
         flow_.Enabled(EditorControl::LevelTest) && checked_ && *checked_ == LevelUnderEdit();
}

void CheckFlow::ShowButton() {
  view_.ShowDemonstrationButton(demonstrating_ || CanDemonstrate(), demonstrating_);
  ShowScrambleControls();
}

void CheckFlow::DemonstrateClick() {
  if (demonstrating_) {
    StopDemonstration(/*endTest=*/true);
    return;
  }
  if (!CanDemonstrate()) return;
  // Through the buttons' own handlers, so the editor's controls are as a test
  // leaves them; starting the test over takes back the author's test moves
  // and any ring choice left pending.
  driving_ = true;
  if (flow_.State().editMode != EditMode::Test) flow_.LevelTestClick();
  if (flow_.State().editMode == EditMode::Test) flow_.BackButtonClick();
  driving_ = false;
  // If the editor refused test mode, there is nothing to play.
  if (flow_.State().editMode != EditMode::Test) {
    ShowButton();
    return;
  }
  playback_ = SolutionPlayback(solution_);
  holdSteps_ = 0;
  // The layout and move state the demonstration last left behind are kept, so each tick can tell
  // whether the author moved.
  shownLayout_ = flow_.State().workRecord.start;
  shownMoveState_ = flow_.State().moveState;
  demonstrating_ = true;
  view_.StartDemonstrationTimer();
  ShowButton();
}

void CheckFlow::DemonstrationTick() {
  if (!demonstrating_) return;
  const EditorState& state = flow_.State();
  // Whatever changed the board behind the demonstration's back, the author
  // has taken over.
  if (state.editMode != EditMode::Test || state.workRecord.start != shownLayout_ || state.moveState != shownMoveState_) {
    StopDemonstration(/*endTest=*/false);
    return;
  }
  if (playback_.Finished()) {
    // After the last move, the goal stays on screen for kGoalHoldSteps ticks before the test ends.
    if (++holdSteps_ >= kGoalHoldSteps) StopDemonstration(/*endTest=*/true);
    return;
  }
  flow_.PlayTestStep(playback_);
  // state is a reference, so these reads see the board after the step.
  shownLayout_ = state.workRecord.start;
  shownMoveState_ = state.moveState;
}

void CheckFlow::StopDemonstration(bool endTest) {
  if (!demonstrating_) return;
  demonstrating_ = false;
  view_.StopDemonstrationTimer();
  // With endTest false, the editor stays in test mode for the author who took over.
  if (endTest && flow_.State().editMode == EditMode::Test) {
    driving_ = true;
    flow_.LevelTestClick();
    driving_ = false;
  }
  ShowButton();
}

bool CheckFlow::CanScramble() const {
  const EditorState& state = flow_.State();
  return open_ && scrambler_ && !state.editingLocked && state.editMode == EditMode::Start &&
         state.workRecord.goal != Layout{} && !demonstrating_;
}

void CheckFlow::ShowScrambleControls() { view_.ShowScrambleControls(scrambling_ || CanScramble(), scrambling_); }

void CheckFlow::ScrambleClick(int moves) {
  if (scrambling_) {
    CancelScramble();
    ShowScrambleControls();
    return;
  }
  // Move counts outside 1 to kMaxScrambleMoves are ignored.
  if (!CanScramble() || moves < 1 || moves > kMaxScrambleMoves) return;
  scrambling_ = true;
  // Kept so that AfterEditorHandler can tell when the level has changed under the scramble.
  scrambledFrom_ = LevelUnderEdit();
  SolverLimits limits;
  limits.maxTime = kScrambleBudget;
  scrambler_->Request(scrambledFrom_.goal, moves, limits, scrambleSeed_++,
                      [this, moves](const DifficultyScramble& result) { Scrambled(moves, result); });
  ShowScrambleControls();
}

void CheckFlow::CancelScramble() {
  if (!scrambling_) return;
  scrambling_ = false;
  scrambler_->Cancel();
}

void CheckFlow::Scrambled(int moves, const DifficultyScramble& result) {
  // An answer that comes after CancelScramble is dropped here.
  if (!scrambling_) return;
  scrambling_ = false;
  if (result.status == DifficultyScramble::Status::Reached) {
    // The editor's after-handler brings the check up to date, from the proof in hand.
    knownForNextCheck_ = result.solution;
    flow_.ApplyScrambledStart(result.start);
    // Cleared right after, so the scramble's solution reaches only the check run inside
    // ApplyScrambledStart.
    knownForNextCheck_.clear();
  } else if (result.status == DifficultyScramble::Status::NotReached) {
    // Only NotReached is reported to the author; any other status just ends the scramble.
    view_.ShowScrambleShortfall(moves, result.minimum);
  }
  ShowScrambleControls();
}

}  // namespace prism
