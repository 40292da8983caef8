#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <string>

#include "core/moves.h"
#include "core/solver.h"

namespace prism {
namespace {

// A level from rows of a small board drawn at the board's top-left corner:
// '.' empty, '1' to '9' and 'A' to 'C' the kinds 1 to 12.
Layout Picture(std::initializer_list<const char*> rows) {
  Layout layout;
  int row = 0;
  for (const char* line : rows) {
    for (int column = 0; line[column] != '\0'; ++column) {
      const char c = line[column];
      const int kind = c == '.' ? 0 : (c >= 'A' ? 10 + c - 'A' : c - '0');
      layout[CellAt(row, column)] = static_cast<StoneKind>(kind);
    }
    ++row;
  }
  return layout;
}

struct KnownCase {
  const char* name;
  LevelRecord level;
  SolveStatus status;
  int minimum;  // when solved
  std::vector<SolutionMove> solution;  // checked when given: the only optimal one
};

// Small positions whose answers can be worked out by hand; cell 1 is the top-left corner.
std::vector<KnownCase> KnownCases() {
  return {
      {"AlreadyAtTheGoal", {Picture({"64"}), Picture({"64"})}, SolveStatus::Solved, 0, {}},
      // The right-arrow stone takes one step right.
      {"OneMove", {Picture({"46"}), Picture({"64"})}, SolveStatus::Solved, 1, {{1, 0}}},
      // It walks two cells along a row of stones that cannot move themselves.
      {"TwoMoves", {Picture({"346"}), Picture({"634"})}, SolveStatus::Solved, 2, {{1, 0}, {2, 0}}},
      {"ThreeMoves", {Picture({"3436"}), Picture({"6343"})}, SolveStatus::Solved, 3, {{1, 0}, {2, 0}, {3, 0}}},
      // The two-way stone in the middle has both neighbours: the move needs the right ring.
      {"RingChoiceOnTheWay", {Picture({"341"}), Picture({"314"})}, SolveStatus::Solved, 1, {{2, 3}}},
      {"RingChoiceTheOtherWay", {Picture({"143"}), Picture({"413"})}, SolveStatus::Solved, 1, {{2, 1}}},
      // Sending the two-way stone right puts it home at once, but then the
      // left-arrow stone has to get past it: four moves that way. Two suffice
      // when the left-arrow stone goes first.
      {"GreedyPathIsLonger", {Picture({"5135"}), Picture({"1355"})}, SolveStatus::Solved, 2, {{3, 0}, {1, 0}}},
      // Kind 3 in the goal, kind 4 in the start.
      {"DifferentStones", {Picture({"63"}), Picture({"64"})}, SolveStatus::Unsolvable, 0, {}},
      // Same stones, but one would have to move onto an empty cell.
      {"EmptyCellsDiffer", {Picture({"6.4"}), Picture({"64."})}, SolveStatus::Unsolvable, 0, {}},
      // Both arrows point away from each other at empty cells: nothing ever moves.
      {"NothingMoves", {Picture({".65."}), Picture({".56."})}, SolveStatus::Unsolvable, 0, {}},
      // The left-arrow stone can only go left, but its goal cell lies to the right.
      {"WrongWayOnly", {Picture({"4354"}), Picture({"5434"})}, SolveStatus::Unsolvable, 0, {}},
      // The two-way stone can carry each of the others either way, but never
      // past each other: every path runs out.
      {"OrderOfTheOthersIsFixed", {Picture({"431"}), Picture({"134"})}, SolveStatus::Unsolvable, 0, {}},
  };
}

class KnownMinimum : public testing::TestWithParam<KnownCase> {};

void CheckAnswer(const KnownCase& c, const SolveResult& result);

// Both ways of searching: through every reachable layout, and by deepening on the bound alone.
TEST_P(KnownMinimum, IsFoundAndProved) {
  const KnownCase& c = GetParam();
  for (std::size_t exhaustive : {std::size_t{20000}, std::size_t{0}}) {
    SCOPED_TRACE(testing::Message() << "exhaustive search up to " << exhaustive << " layouts");
    SolverLimits limits;
    limits.exhaustiveLayouts = exhaustive;
    limits.maxNodes = 100000;
    CheckAnswer(c, Solve(c.level, limits));
  }
}

void CheckAnswer(const KnownCase& c, const SolveResult& result) {
  ASSERT_EQ(result.status, c.status) << result.reason;
  if (c.status != SolveStatus::Solved) {
    EXPECT_FALSE(result.reason.empty());
    return;
  }
  EXPECT_EQ(result.Minimum(), c.minimum);
  EXPECT_EQ(result.upperBound, c.minimum);
  EXPECT_EQ(static_cast<int>(result.solution.size()), c.minimum);
  EXPECT_TRUE(SolutionReachesGoal(c.level, result.solution));
  if (!c.solution.empty()) {
    EXPECT_EQ(result.solution, c.solution);
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, KnownMinimum, testing::ValuesIn(KnownCases()),
                         [](const testing::TestParamInfo<KnownCase>& param) { return std::string(param.param.name); });

// All layouts one forward move away, by a plain breadth-first search that
// knows nothing of the solver's bound or pruning.
int BreadthFirstMinimum(const LevelRecord& level, int limit) {
  std::map<std::array<StoneKind, kCellCount>, int> seen{{level.start.cells, 0}};
  std::deque<Layout> queue{level.start};
  while (!queue.empty()) {
    const Layout layout = queue.front();
    queue.pop_front();
    const int depth = seen[layout.cells];
    if (layout == level.goal) return depth;
    if (depth == limit) continue;
    for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
      for (CellIndex ring : {0, cell + 1, cell - 1, cell + 9, cell - 9, cell + 10, cell - 10, cell + 8, cell - 8}) {
        Layout next = layout;
        MoveState state;
        MoveOutcome outcome = ApplyClick(next, state, MoveDirection::Forward, cell);
        if (ring != 0) {
          if (outcome.result != MoveResult::ChoiceOffered) continue;
          outcome = ApplyClick(next, state, MoveDirection::Forward, ring);
        }
        if (outcome.result != MoveResult::Moved) continue;
        if (seen.emplace(next.cells, depth + 1).second) queue.push_back(next);
      }
    }
  }
  return -1;
}

// Random small boards of every kind, scrambled by random reverse moves: the
// solver's minimum must be the breadth-first one, and its solution must play.
TEST(Solver, AgreesWithBreadthFirstSearchOnSmallBoards) {
  std::mt19937 random(7);
  int checked = 0, beyond = 0;
  for (int round = 0; round < 300; ++round) {
    LevelRecord level;
    // A 3 x 3 block with a few holes, all twelve kinds possible.
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (random() % 5 == 0) continue;
        level.goal[CellAt(row + 3, column + 3)] = static_cast<StoneKind>(1 + random() % 12);
      }
    }
    level.start = level.goal;
    const int scramble = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < scramble; ++i) {
      MoveState state;
      const CellIndex cell = CellAt(3 + static_cast<int>(random() % 3), 3 + static_cast<int>(random() % 3));
      const MoveOutcome outcome = ApplyClick(level.start, state, MoveDirection::Reverse, cell);
      if (outcome.result == MoveResult::ChoiceOffered) {
        ApplyClick(level.start, state, MoveDirection::Reverse, random() % 2 ? state.ringPlus : state.ringMinus);
      }
    }
    // Now and then a forward move too, which may leave the level unsolvable.
    if (round % 4 == 0) {
      MoveState state;
      ApplyClick(level.start, state, MoveDirection::Forward, CellAt(3 + round % 3, 4));
    }
    const int expected = BreadthFirstMinimum(level, 12);
    SolverLimits limits;
    limits.maxNodes = 2000000;
    const SolveResult result = Solve(level, limits);
    SCOPED_TRACE(testing::Message() << "round " << round);
    if (expected < 0) {
      // Not within 12 moves: the solver must not claim a shorter solution.
      if (result.status == SolveStatus::Solved) {
        EXPECT_GT(result.Minimum(), 12);
        EXPECT_TRUE(SolutionReachesGoal(level, result.solution));
      }
      ++beyond;
      continue;
    }
    ASSERT_EQ(result.status, SolveStatus::Solved) << result.reason;
    EXPECT_EQ(result.Minimum(), expected);
    EXPECT_EQ(static_cast<int>(result.solution.size()), expected);
    EXPECT_TRUE(SolutionReachesGoal(level, result.solution));
    ++checked;
  }
  EXPECT_GT(checked, 200);
  EXPECT_GT(beyond, 0) << "no position beyond the breadth-first limit or unsolvable";
}

// Levels that cannot be solved because a stone can never be carried where it
// must go, though some kind of the level points the right way: that kind can
// never stand next to it. The bound sees it without searching.
TEST(Solver, StoneThatNoPusherCanReachIsSeenStuckWithoutSearching) {
  const struct {
    const char* name;
    LevelRecord level;
  } cases[] = {
      // The up-arrow stone has to go down, which only the vertical two-way
      // stones could make it do; they are stuck in a column of their own.
      {"PusherInAnotherColumn", {Picture({"4.2", "3.2"}), Picture({"3.2", "4.2"})}},
      // The left- and right-arrow stones have to pass each other, which only
      // the horizontal two-way stones could bring about, in a row of their own.
      {"PusherInAnotherRow", {Picture({"65.", "...", "11."}), Picture({"56.", "...", "11."})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MinimumMovesBound(c.level), -1);
    SolverLimits limits;
    limits.exhaustiveLayouts = 0;
    const SolveResult result = Solve(c.level, limits);
    EXPECT_EQ(result.status, SolveStatus::Unsolvable);
    EXPECT_EQ(result.nodes, 0u);
  }
}

// Stones in rows of their own never meet: each row is searched through by
// itself, far fewer layouts than all rows together.
TEST(Solver, GroupOfStonesThatCannotReachItsGoalIsFoundBySearchingItAlone) {
  // The two-way stone in the top row can carry the others either way, but
  // never past each other; the bottom row alone has many layouts.
  const LevelRecord level{Picture({"431", "...", "3141A19"}), Picture({"134", "...", "1341A91"})};
  SolverLimits limits;
  limits.exhaustiveLayouts = 40;
  limits.maxNodes = 200;
  const SolveResult result = Solve(level, limits);
  EXPECT_EQ(result.status, SolveStatus::Unsolvable);
  EXPECT_FALSE(result.reason.empty());
}

// Random small boards played forward as well as backward, so that many
// cannot be solved: the bound never calls a solvable level unsolvable and
// never exceeds the fewest moves found by searching every reachable layout.
TEST(Solver, BoundIsSoundOnRandomPlayedBoards) {
  std::mt19937 random(29);
  int solvable = 0, seenStuck = 0;
  for (int round = 0; round < 400; ++round) {
    LevelRecord level;
    // A 3 x 3 block with a few holes, of four kinds drawn at random, so that
    // kinds repeat and a pusher may or may not stand where it is needed.
    std::array<StoneKind, 4> kinds;
    for (StoneKind& kind : kinds) kind = static_cast<StoneKind>(1 + random() % 12);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (random() % 4 == 0) continue;
        level.goal[CellAt(row + 3, column + 3)] = kinds[random() % kinds.size()];
      }
    }
    level.start = level.goal;
    const int clicks = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < clicks; ++i) {
      MoveState state;
      const CellIndex cell = CellAt(3 + static_cast<int>(random() % 3), 3 + static_cast<int>(random() % 3));
      const MoveDirection direction = random() % 2 != 0 ? MoveDirection::Forward : MoveDirection::Reverse;
      if (ApplyClick(level.start, state, direction, cell).result == MoveResult::ChoiceOffered) {
        ApplyClick(level.start, state, direction, random() % 2 != 0 ? state.ringPlus : state.ringMinus);
      }
    }
    const int minimum = BreadthFirstMinimum(level, 1000);  // no limit on such small boards
    const int bound = MinimumMovesBound(level);
    SCOPED_TRACE(testing::Message() << "round " << round);
    if (minimum >= 0) {
      EXPECT_GE(bound, 0) << "a solvable level called unsolvable";
      EXPECT_LE(bound, minimum);
      ++solvable;
    } else if (bound < 0) {
      ++seenStuck;
    }
  }
  EXPECT_GT(solvable, 100);
  EXPECT_GT(seenStuck, 20);
}

// A full board scrambled by many reverse moves, far too deep for a tiny budget.
LevelRecord DeepLevel() {
  LevelRecord level;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) level.goal[cell] = static_cast<StoneKind>(1 + cell % 12);
  level.start = level.goal;
  std::mt19937 random(11);
  for (int i = 0; i < 60; ++i) {
    MoveState state;
    const auto cell = static_cast<CellIndex>(1 + random() % kCellCount);
    if (ApplyClick(level.start, state, MoveDirection::Reverse, cell).result == MoveResult::ChoiceOffered) {
      ApplyClick(level.start, state, MoveDirection::Reverse, state.ringPlus);
    }
  }
  return level;
}

TEST(Solver, OutOfBudgetGivesBoundsAndTheBestSolutionFound) {
  const LevelRecord level = DeepLevel();
  SolverLimits limits;
  limits.maxNodes = 2000;
  limits.exhaustiveLayouts = 0;
  const SolveResult result = Solve(level, limits);
  ASSERT_EQ(result.status, SolveStatus::Unknown);
  EXPECT_GE(result.lowerBound, MinimumMovesBound(level));
  EXPECT_GT(result.lowerBound, 0);
  ASSERT_GE(result.upperBound, result.lowerBound) << "the walk downhill found no solution";
  EXPECT_EQ(static_cast<int>(result.solution.size()), result.upperBound);
  EXPECT_TRUE(SolutionReachesGoal(level, result.solution));
  EXPECT_EQ(result.Minimum(), -1);

  // A solution known beforehand is the upper bound, and proves itself once
  // the lower bound reaches it.
  limits.knownSolution = result.solution;
  const SolveResult again = Solve(level, limits);
  EXPECT_EQ(again.upperBound, result.upperBound);
  EXPECT_LE(again.lowerBound, again.upperBound);

  // A solution that does not play is not taken for one.
  limits.knownSolution = {{1, 0}};
  EXPECT_EQ(Solve(level, limits).upperBound, result.upperBound);
}

TEST(Solver, KnownOptimalSolutionIsProvedWithoutSearchingForAnother) {
  // The three-move walk of the right-arrow stone, given beforehand.
  const LevelRecord level{Picture({"3436"}), Picture({"6343"})};
  SolverLimits limits;
  limits.exhaustiveLayouts = 0;
  limits.knownSolution = {{1, 0}, {2, 0}, {3, 0}};
  const SolveResult result = Solve(level, limits);
  ASSERT_EQ(result.status, SolveStatus::Solved);
  EXPECT_EQ(result.Minimum(), 3);
  EXPECT_EQ(result.solution, limits.knownSolution);
  EXPECT_EQ(result.nodes, 0u) << "the bound alone proves it";
}

}  // namespace
}  // namespace prism
