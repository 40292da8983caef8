#include "scramble.h"

#include <algorithm>
#include <chrono>

#include "moves.h"

namespace prism {
namespace {

using Clock = std::chrono::steady_clock;

// Rounds in a row that may find nothing harder before the hardest start
// found is taken as what the goal allows.
constexpr int kRoundsWithoutGain = 40;
// Of this many random reverse moves a walk takes the one the solver's cheap
// bound likes best, which drives the walk away from the goal.
constexpr int kMovesCompared = 3;
// The least time a proof is given while the budget lasts.
constexpr std::chrono::milliseconds kShortestProof{500};

}  // namespace

std::vector<StoneSwap> ReverseSwaps(const Layout& layout, const StoneSwap& previous) {
  std::vector<StoneSwap> swaps;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    for (const int offset : KindDirections(layout[cell], MoveDirection::Reverse)) {
      if (!IsNeighbour(cell, offset)) continue;
      const CellIndex target = cell + offset;
      // Swapping equal stones changes nothing.
      if (layout[target] == kEmpty || layout[target] == layout[cell]) continue;
      if (std::minmax(cell, target) == std::minmax(previous.from, previous.to)) continue;
      swaps.push_back({cell, target});
    }
  }
  return swaps;
}

bool PlaySwap(Layout& layout, MoveDirection direction, CellIndex stone, CellIndex target, SolutionMove* clicks) {
  MoveState state;
  MoveOutcome outcome = ApplyClick(layout, state, direction, stone);
  CellIndex ring = 0;
  if (outcome.result == MoveResult::ChoiceOffered) {
    ring = target;
    outcome = ApplyClick(layout, state, direction, target);
  }
  if (clicks) *clicks = {stone, ring};
  return outcome.result == MoveResult::Moved && outcome.selected == stone && outcome.selected + outcome.offset == target;
}

DifficultyScramble ScrambleToDifficulty(const Layout& goal, int moves, const SolverLimits& limits,
                                        std::mt19937_64& random) {
  DifficultyScramble best;
  best.start = goal;
  const Clock::time_point deadline = Clock::now() + limits.maxTime;
  const auto cancelled = [&] { return limits.cancel && limits.cancel->load(std::memory_order_relaxed); };
  const auto timeUp = [&] { return limits.maxTime.count() > 0 && Clock::now() >= deadline; };
  const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };

  Layout current = goal;
  int currentMinimum = 0;
  std::vector<SolutionMove> currentSolution;
  int roundsWithoutGain = 0;
  // How far a walk goes: the whole gap, or less after a proof ran out of time,
  // since a shorter walk ends nearer a start already proved.
  int stride = moves;
  while (currentMinimum < moves && roundsWithoutGain < kRoundsWithoutGain) {
    if (cancelled()) {
      best.status = DifficultyScramble::Status::Cancelled;
      return best;
    }
    if (timeUp()) break;

    // The walk, and the forward moves that take its end back to `current`.
    Layout walked = current;
    std::vector<SolutionMove> back;
    StoneSwap previous;
    const int walkLength = std::min(stride, moves - currentMinimum);
    for (int i = 0; i < walkLength; ++i) {
      const std::vector<StoneSwap> steps = ReverseSwaps(walked, previous);
      if (steps.empty()) break;
      StoneSwap chosen = steps[pick(steps.size())];
      int chosenBound = -2;
      for (int compared = 0; compared < kMovesCompared; ++compared) {
        const StoneSwap step = compared == 0 ? chosen : steps[pick(steps.size())];
        LevelRecord trial{goal, walked};
        if (!PlaySwap(trial.start, MoveDirection::Reverse, step.from, step.to, nullptr)) continue;
        const int bound = MinimumMovesBound(trial);
        if (bound > chosenBound) {
          chosen = step;
          chosenBound = bound;
        }
      }
      if (chosenBound == -2 || !PlaySwap(walked, MoveDirection::Reverse, chosen.from, chosen.to, nullptr)) break;
      // The forward move back: a click on the stone where it went, and on
      // where it came from when a choice is offered.
      Layout replay = walked;
      SolutionMove clicks;
      if (!PlaySwap(replay, MoveDirection::Forward, chosen.to, chosen.from, &clicks)) break;
      back.insert(back.begin(), clicks);
      previous = chosen;
    }
    if (walked == current) {
      // A dead end: no reverse move leads on from here. The next walk
      // begins at the goal again; the hardest start found is kept.
      ++roundsWithoutGain;
      current = goal;
      currentMinimum = 0;
      currentSolution.clear();
      continue;
    }

    SolverLimits own = limits;
    if (limits.maxTime.count() > 0) {
      // No one proof may take the whole budget: a third of what is left,
      // so a walk too hard to prove leaves time for shorter ones.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      own.maxTime = std::max(std::chrono::milliseconds(1), std::max(left / 3, std::min(left, kShortestProof)));
    }
    own.knownSolution = back;
    own.knownSolution.insert(own.knownSolution.end(), currentSolution.begin(), currentSolution.end());
    const SolveResult result = Solve(LevelRecord{goal, walked}, own);
    ++best.solves;
    if (result.status != SolveStatus::Solved) {
      // Cut short (time, nodes, cancel): nothing proved about this walk.
      ++roundsWithoutGain;
      stride = std::max(1, walkLength / 2);
      continue;
    }
    stride = moves;
    const int minimum = result.Minimum();
    if (minimum < currentMinimum) {
      ++roundsWithoutGain;
      continue;
    }
    // A walk that ends as hard as it began still moves the search on to
    // other layouts, from where the next walk may get further.
    current = walked;
    currentMinimum = minimum;
    currentSolution = result.solution;
    if (currentMinimum > best.minimum) {
      best.start = current;
      best.minimum = currentMinimum;
      best.solution = currentSolution;
      roundsWithoutGain = 0;
    } else {
      ++roundsWithoutGain;
    }
  }
  if (cancelled()) {
    best.status = DifficultyScramble::Status::Cancelled;
  } else {
    best.status = best.minimum == moves ? DifficultyScramble::Status::Reached : DifficultyScramble::Status::NotReached;
  }
  return best;
}

}  // namespace prism
