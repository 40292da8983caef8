#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "core/moves.h"
#include "core/solver.h"

namespace prism {
namespace {

// A full board scrambled by a few reverse moves: deep enough for several
// deepening passes, shallow enough to prove.
LevelRecord ScrambledBoard(unsigned seed, int reverseMoves) {
  LevelRecord level;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) level.goal[cell] = static_cast<StoneKind>(1 + (cell * 7) % 12);
  level.start = level.goal;
  std::mt19937 random(seed);
  for (int made = 0; made < reverseMoves;) {
    MoveState state;
    const auto cell = static_cast<CellIndex>(1 + random() % kCellCount);
    MoveOutcome outcome = ApplyClick(level.start, state, MoveDirection::Reverse, cell);
    if (outcome.result == MoveResult::ChoiceOffered) {
      outcome = ApplyClick(level.start, state, MoveDirection::Reverse, random() % 2 ? state.ringPlus : state.ringMinus);
    }
    if (outcome.result == MoveResult::Moved) ++made;
  }
  return level;
}

SolveResult SolveOn(const LevelRecord& level, unsigned threads) {
  SolverLimits limits;
  limits.threads = threads;
  limits.exhaustiveLayouts = 0;  // the deepening search alone
  limits.tableEntries = std::size_t{1} << 16;
  return Solve(level, limits);
}

// Shared out over threads, the search proves the same minimum as on one
// thread, with a solution that plays.
TEST(SolverThreads, ProveTheSameMinimumAsOneThread) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const LevelRecord level = ScrambledBoard(seed, 18);
    const SolveResult alone = SolveOn(level, 1);
    ASSERT_EQ(alone.status, SolveStatus::Solved);
    ASSERT_GT(alone.Minimum(), MinimumMovesBound(level)) << "no deepening pass to share out";
    for (unsigned threads : {2u, 3u}) {
      const SolveResult shared = SolveOn(level, threads);
      ASSERT_EQ(shared.status, SolveStatus::Solved);
      EXPECT_EQ(shared.Minimum(), alone.Minimum()) << threads << " threads";
      EXPECT_EQ(static_cast<int>(shared.solution.size()), alone.Minimum());
      EXPECT_TRUE(SolutionReachesGoal(level, shared.solution));
    }
  }
}

// Searches started from several threads at once, as the game's hint and the
// editor's check do, give what each gives alone.
TEST(SolverThreads, SearchesAtOnceDoNotDisturbEachOther) {
  std::vector<LevelRecord> levels;
  std::vector<int> minima;
  for (unsigned seed = 11; seed <= 14; ++seed) {
    levels.push_back(ScrambledBoard(seed, 10));
    minima.push_back(SolveOn(levels.back(), 1).Minimum());
  }
  std::vector<int> found(levels.size(), -2);
  {
    std::vector<std::jthread> callers;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      callers.emplace_back([&, i] { found[i] = SolveOn(levels[i], 1 + i % 2).Minimum(); });
    }
  }
  EXPECT_EQ(found, minima);
}

// Called off from another thread, a search on several threads ends early
// with what it knows.
TEST(SolverThreads, CalledOffEndsTheSearch) {
  const LevelRecord level = ScrambledBoard(5, 60);
  std::atomic<bool> cancel{true};
  SolverLimits limits;
  limits.threads = 2;
  limits.cancel = &cancel;
  const SolveResult result = Solve(level, limits);
  EXPECT_EQ(result.status, SolveStatus::Unknown);
  EXPECT_LT(result.nodes, 1'000'000u);
  EXPECT_GE(result.lowerBound, MinimumMovesBound(level));
}

// The exhaustive search's lists grow to a few MB in each search; freed, they
// must go back to the system, not stay in the pool of the thread that
// searched (which nothing shrinks) for the rest of the run.
TEST(SolverThreads, ExhaustiveSearchesLeaveNothingInTheirThreadsPool) {
  const LevelRecord level = ScrambledBoard(5, 20);
  SolverLimits limits;
  limits.tableEntries = std::size_t{1} << 16;
  std::size_t pooledBefore = 0;
  std::size_t pooledAfter = 0;
  std::thread([&] {
    pooledBefore = mallinfo2().arena;
    for (int search = 0; search < 3; ++search) {
      EXPECT_EQ(Solve(level, limits).status, SolveStatus::Solved);
    }
    pooledAfter = mallinfo2().arena;
  }).join();
  EXPECT_LT(pooledAfter, pooledBefore + (std::size_t{1} << 20));
}

}  // namespace
}  // namespace prism
