#include "scramble.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/moves.h"
#include "core/scramble.h"

namespace prism::levelgen {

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
std::optional<std::vector<StoneSwap>> RandomWalk(Layout& start, int moves, SplitMix64& random) {
  // A walk that cannot be told apart from the goal after this many moves more is given up.
  constexpr int kExtraMovesAllowed = 50;
  const Layout goal = start;
  std::vector<StoneSwap> made;
  StoneSwap previous;
  for (int i = 0; i < moves || start == goal; ++i) {
    if (i >= moves + kExtraMovesAllowed) return std::nullopt;
    const std::vector<StoneSwap> steps = ReverseSwaps(start, previous);
    if (steps.empty()) return std::nullopt;
    const StoneSwap step = steps[random.Below(steps.size())];
    if (!PlaySwap(start, MoveDirection::Reverse, step.from, step.to, nullptr)) return std::nullopt;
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

  std::optional<std::vector<StoneSwap>> made;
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
    if (!PlaySwap(replay, MoveDirection::Forward, it->to, it->from, &clicks)) {
      result.error = "a forward move does not take a stone back";
      return result;
    }
    result.level.solution.push_back(clicks);
  }
  if (replay != goal) result.error = "the solution does not reach the goal";
  return result;
}

}  // namespace prism::levelgen
