#include "scramble.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/moves.h"

namespace prism::levelgen {
namespace {

// The stone at `from` moved to `to` by one reverse move.
struct Step {
  CellIndex from = 0;
  CellIndex to = 0;
  bool SamePairAs(const Step& other) const {
    return std::minmax(from, to) == std::minmax(other.from, other.to);
  }
};

std::vector<Step> PossibleSteps(const Layout& layout, const Step& previous) {
  std::vector<Step> steps;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    for (const int offset : KindDirections(layout[cell], MoveDirection::Reverse)) {
      if (!IsNeighbour(cell, offset)) continue;
      const CellIndex target = cell + offset;
      // Swapping equal stones would change nothing.
      if (layout[target] == kEmpty || layout[target] == layout[cell]) continue;
      const Step step{cell, target};
      if (step.SamePairAs(previous)) continue;
      steps.push_back(step);
    }
  }
  return steps;
}

// Makes a move through the same rules a player's clicks go through: a click
// on the stone, and a click on the wanted ring when a choice is offered.
bool Play(Layout& layout, MoveDirection direction, CellIndex stone, CellIndex target, SolutionMove* clicks) {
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

}  // namespace

std::uint64_t SplitMix64::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::size_t SplitMix64::Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

namespace {

// One random walk of reverse moves; empty when it runs into a layout where
// no move is left but the undoing one.
std::optional<std::vector<Step>> RandomWalk(Layout& start, int moves, SplitMix64& random) {
  // A walk that cannot be told apart from the goal after this many moves more is given up.
  constexpr int kExtraMovesAllowed = 50;
  const Layout goal = start;
  std::vector<Step> made;
  Step previous;
  for (int i = 0; i < moves || start == goal; ++i) {
    if (i >= moves + kExtraMovesAllowed) return std::nullopt;
    const std::vector<Step> steps = PossibleSteps(start, previous);
    if (steps.empty()) return std::nullopt;
    const Step step = steps[random.Below(steps.size())];
    if (!Play(start, MoveDirection::Reverse, step.from, step.to, nullptr)) return std::nullopt;
    made.push_back(step);
    previous = step;
  }
  return made;
}

}  // namespace

ScrambleResult Scramble(const Layout& goal, int moves, SplitMix64& random) {
  constexpr int kWalks = 200;
  ScrambleResult result;
  result.level.record.goal = goal;
  Layout& start = result.level.record.start;

  std::optional<std::vector<Step>> made;
  for (int walk = 0; walk < kWalks && !made; ++walk) {
    start = goal;
    made = RandomWalk(start, moves, random);
  }
  if (!made) {
    result.error = "no walk of " + std::to_string(moves) + " reverse moves found";
    return result;
  }

  // Undo the scramble backwards, forward moves taking each stone home.
  Layout replay = start;
  for (auto it = made->rbegin(); it != made->rend(); ++it) {
    SolutionMove clicks;
    if (!Play(replay, MoveDirection::Forward, it->to, it->from, &clicks)) {
      result.error = "a forward move does not take a stone back";
      return result;
    }
    result.level.solution.push_back(clicks);
  }
  if (replay != goal) result.error = "the solution does not reach the goal";
  return result;
}

}  // namespace prism::levelgen
