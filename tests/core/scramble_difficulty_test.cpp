#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "core/levelfile.h"
#include "core/playback.h"
#include "core/scramble.h"
#include "core/solver.h"

namespace prism {
namespace {

LevelTable ShippedLevels() {
  LevelTable table;
  EXPECT_FALSE(ReadLevelFile(std::filesystem::path(PRISM_DATA_DIR) / kLevelFileName, table, false).error);
  return table;
}

// Clicks the solution through the move rules, as the editor's demonstration does.
Layout PlayedForward(Layout layout, const std::vector<SolutionMove>& solution) {
  SolutionPlayback playback(solution);
  MoveState state;
  while (!playback.Finished()) {
    if (playback.Step(layout, state).result == MoveResult::NoMove) break;
  }
  return layout;
}

struct Case {
  int level;
  int moves;
};

class ScrambleToDifficultyTest : public testing::TestWithParam<Case> {};

TEST_P(ScrambleToDifficultyTest, ReachesExactlyTheMovesAskedForProvedBySolverAndPlay) {
  const LevelTable table = ShippedLevels();
  const Layout& goal = table[GetParam().level].goal;
  const int moves = GetParam().moves;
  std::mt19937_64 random(static_cast<std::uint64_t>(GetParam().level * 97 + moves));
  SolverLimits limits;
  limits.maxTime = std::chrono::seconds(60);
  const DifficultyScramble result = ScrambleToDifficulty(goal, moves, limits, random);

  ASSERT_EQ(result.status, DifficultyScramble::Status::Reached);
  EXPECT_EQ(result.minimum, moves);
  const SolveResult proof = Solve({goal, result.start});
  ASSERT_EQ(proof.status, SolveStatus::Solved);
  EXPECT_EQ(proof.Minimum(), moves);
  ASSERT_EQ(static_cast<int>(result.solution.size()), moves);
  EXPECT_EQ(PlayedForward(result.start, result.solution), goal);
}

INSTANTIATE_TEST_SUITE_P(ShippedGoals, ScrambleToDifficultyTest,
                         testing::Values(Case{1, 1}, Case{1, 4}, Case{50, 9}, Case{30, 12}, Case{60, 15}, Case{90, 18}));

TEST(ScrambleToDifficulty, AGoalWithFewMovableStonesReportsTheHardestItAllows) {
  // Two stones that can only swap with each other: one move is all there is.
  Layout goal;
  goal[CellAt(4, 4)] = 12;  // moves only down-left, onto an empty cell
  goal[CellAt(4, 5)] = 6;   // swaps with its left neighbour in reverse
  std::mt19937_64 random(5);
  SolverLimits limits;
  limits.maxTime = std::chrono::seconds(30);
  const DifficultyScramble result = ScrambleToDifficulty(goal, 5, limits, random);
  EXPECT_EQ(result.status, DifficultyScramble::Status::NotReached);
  EXPECT_EQ(result.minimum, 1);
  EXPECT_NE(result.start, goal);
  EXPECT_EQ(PlayedForward(result.start, result.solution), goal);
}

TEST(ScrambleToDifficulty, CancellingEndsItSoon) {
  const LevelTable table = ShippedLevels();
  std::atomic<bool> cancel{false};
  SolverLimits limits;
  limits.cancel = &cancel;
  std::mt19937_64 random(1);
  // Called off at once: a search on a quiet machine may finish within any
  // wait a test could choose.
  std::thread caller([&] { cancel = true; });
  caller.join();
  const auto begin = std::chrono::steady_clock::now();
  const DifficultyScramble result = ScrambleToDifficulty(table[table.count].goal, kMaxScrambleMoves, limits, random);
  const auto took = std::chrono::steady_clock::now() - begin;
  EXPECT_EQ(result.status, DifficultyScramble::Status::Cancelled);
  // Whatever it had proved by then is still a sound start.
  EXPECT_EQ(PlayedForward(result.start, result.solution), table[table.count].goal);
  EXPECT_LT(took, std::chrono::seconds(5));
}

}  // namespace
}  // namespace prism
