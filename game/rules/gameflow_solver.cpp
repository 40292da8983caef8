// The solver's offers of GameFlow: the hint and watching the solution.
#include <algorithm>
#include <utility>

#include "core/boardtext.h"
#include "game/rules/gameflow.h"

namespace prism {
namespace {

// How many moves a ring's answer needs at most, counting the ring itself;
// unsolvable or unknown answers count as endless.
constexpr int kEndless = 1 << 30;

int MovesAtMost(const SolveResult& result) {
  return result.upperBound >= 0 && !result.solution.empty() ? result.upperBound + 1 : kEndless;
}
int MovesAtLeast(const SolveResult& result) {
  return result.status == SolveStatus::Unsolvable ? kEndless : result.lowerBound + 1;
}

// With a ring choice pending, the player's next click takes one of the two
// rings; the hint is the ring from which the rest is shortest. The answer is
// proven only when the other ring cannot do better.
SolveResult BetterRing(const SolveResult& plus, CellIndex ringPlus, const SolveResult& minus, CellIndex ringMinus) {
  const bool plusWins = MovesAtMost(plus) < MovesAtMost(minus) ||
                        (MovesAtMost(plus) == MovesAtMost(minus) && plus.status == SolveStatus::Solved);
  const SolveResult& best = plusWins ? plus : minus;
  const SolveResult& other = plusWins ? minus : plus;
  SolveResult result;
  if (MovesAtMost(best) == kEndless) {
    const bool bothUnsolvable = best.status == SolveStatus::Unsolvable && other.status == SolveStatus::Unsolvable;
    result.status = bothUnsolvable ? SolveStatus::Unsolvable : SolveStatus::Unknown;
    return result;
  }
  const bool proven = best.status == SolveStatus::Solved && MovesAtLeast(other) >= MovesAtMost(best);
  result.status = proven ? SolveStatus::Solved : SolveStatus::Unknown;
  result.upperBound = MovesAtMost(best);
  result.lowerBound = proven ? result.upperBound : std::min(MovesAtLeast(best), MovesAtLeast(other));
  result.solution.push_back({plusWins ? ringPlus : ringMinus, 0});
  result.solution.insert(result.solution.end(), best.solution.begin(), best.solution.end());
  return result;
}

}  // namespace

SolverLimits GameFlow::BudgetOf(std::chrono::milliseconds time) {
  SolverLimits limits;
  limits.maxTime = time;
  return limits;
}

void GameFlow::SetSolver(SolveService* solver) {
  DropHint();
  StopWatching();
  solver_ = solver;
  SolverOffersChanged();
}

bool GameFlow::HintAvailable() const {
  return solver_ != nullptr && spielfeldEnabled_ && !panelShown_ && !gameOverShown_ && !watching_ &&
         modalDepth_ == 0 && state_.levelTable.count > 0 && state_.workRecord.start != state_.workRecord.goal;
}

bool GameFlow::WatchAvailable() const {
  // Offered only once the high-score entry of the lost game is over, so that
  // watching can never come between the player and the list.
  return solver_ != nullptr && levelLost_ && gameOverShown_ && !state_.enteringScore && !entryPending_ &&
         modalDepth_ == 0 && !watching_ && task_ != SolverTask::Watch;
}

void GameFlow::HintClick() {
  if (!HintAvailable() || HintPending()) return;
  DropHint();
  task_ = SolverTask::Hint;
  Say(SolverMessage::HintSearching);
  RequestHint();
}

void GameFlow::RequestHint() {
  LevelRecord from = state_.workRecord;
  const MoveState& moves = state_.moveState;
  if (moves.choicePending) {
    const CellIndex ring = task_ == SolverTask::Hint ? moves.ringPlus : moves.ringMinus;
    std::swap(from.start[moves.selectedCell], from.start[ring]);
  }
  solver_->Request(from, hintLimits, [this](const SolveResult& result) { HintAnswered(result); });
}

void GameFlow::HintAnswered(const SolveResult& result) {
  const MoveState& moves = state_.moveState;
  if (!moves.choicePending) {
    task_ = SolverTask::None;
    GiveHint(result);
    return;
  }
  if (task_ == SolverTask::Hint) {
    firstRing_ = result;
    task_ = SolverTask::HintOtherRing;
    RequestHint();
    return;
  }
  task_ = SolverTask::None;
  GiveHint(BetterRing(firstRing_, moves.ringPlus, result, moves.ringMinus));
}

void GameFlow::GiveHint(const SolveResult& result) {
  if (result.solution.empty()) {
    Say(result.status == SolveStatus::Unsolvable ? SolverMessage::Unsolvable : SolverMessage::HintNoSolution);
    return;
  }
  SetPoints(std::max(0, state_.points - kHintCost));
  hintShown_ = true;
  const SolutionMove& next = result.solution.front();
  view_.ShowHint(next.stone, next.ring);
  const int length = static_cast<int>(result.solution.size());
  Say(result.status == SolveStatus::Solved ? SolverMessage::HintMoves : SolverMessage::HintNotProven, length);
}

void GameFlow::DropHint() {
  if (HintPending()) {
    task_ = SolverTask::None;
    solver_->Cancel();
  }
  if (hintShown_) {
    hintShown_ = false;
    view_.HideHint();
  }
  if (messageShown_) Say(SolverMessage::None);
}

void GameFlow::WatchSolutionClick() {
  if (!WatchAvailable()) return;
  task_ = SolverTask::Watch;
  Say(SolverMessage::WatchSearching);
  SolverOffersChanged();
  solver_->Request(state_.levelTable[state_.currentLevel], watchLimits,
                   [this](const SolveResult& result) { WatchAnswered(result); });
}

void GameFlow::WatchAnswered(const SolveResult& result) {
  task_ = SolverTask::None;
  if (result.solution.empty()) {
    Say(result.status == SolveStatus::Unsolvable ? SolverMessage::Unsolvable : SolverMessage::WatchNoSolution);
    SolverOffersChanged();
    return;
  }
  // The lost attempt's layout is of no further use: the game is over, and a
  // new game loads its level afresh.
  LoadCurrentLevel();
  playback_ = SolutionPlayback(result.solution);
  goalSteps_ = 0;
  watching_ = true;
  view_.HideGameOver();
  view_.SpielfeldPaint();
  const int length = static_cast<int>(result.solution.size());
  Say(result.status == SolveStatus::Solved ? SolverMessage::WatchMoves : SolverMessage::WatchNotProven, length);
  view_.StartWatch();
  SolverOffersChanged();
}

void GameFlow::WatchStep() {
  if (!watching_) return;
  // The goal stays in view for a while before the demonstration ends.
  if (playback_.Finished()) {
    if (++goalSteps_ >= kGoalSteps) StopWatching();
    return;
  }
  const std::size_t move = playback_.MovesDone() + 1;
  const MoveOutcome outcome = playback_.Step(state_.workRecord.start, state_.moveState);
  if (outcome.result == MoveResult::ChoiceOffered) view_.ShowRing();
  for (const CellIndex redraw : outcome.CellsToRedraw()) view_.ShowStone(redraw);
  const std::string told = WatchStepText(move, outcome, state_.moveState);
  if (!told.empty()) view_.TellWatchStep(told);
}

void GameFlow::StopWatching() {
  if (task_ == SolverTask::Watch) {
    task_ = SolverTask::None;
    solver_->Cancel();
    Say(SolverMessage::None);
    SolverOffersChanged();
  }
  if (!watching_) return;
  watching_ = false;
  view_.StopWatch();
  Say(SolverMessage::None);
  view_.ShowGameOver(kGameOverText);
  SolverOffersChanged();
}

void GameFlow::Say(SolverMessage message, int moves) {
  messageShown_ = message != SolverMessage::None;
  view_.ShowSolverMessage(message, moves);
}

void GameFlow::SolverOffersChanged() { view_.SolverOffersChanged(); }

}  // namespace prism
