/*
 * Checks CheckLevel, which counts the stones by kind in a level's goal and start and flags layouts
 * that swaps could never solve. Each flag tested here makes PassesQuickChecks false.
 */
#include <gtest/gtest.h>

#include "core/levelcheck.h"

namespace prism {
namespace {

TEST(CheckLevel, FindsWhatMakesALevelUnsolvable) {
  LevelRecord level;
  level.goal[1] = 3;
  level.goal[2] = 6;
  level.start[2] = 3;
  level.start[1] = 6;
  // The goal has kind 3 in cell 1 and kind 6 in cell 2, and the start has the two swapped, so the
  // level passes. Goal cells are counted per kind, with 79 of the 81 cells empty.
  LevelCheck check = CheckLevel(level);
  EXPECT_TRUE(check.PassesQuickChecks());
  EXPECT_EQ(check.goalCounts[3], 1);
  EXPECT_EQ(check.goalCounts[0], 79);

  LevelRecord solved = level;
  solved.start = solved.goal;
  EXPECT_TRUE(CheckLevel(solved).alreadySolved);
  EXPECT_FALSE(CheckLevel(solved).PassesQuickChecks());

  LevelRecord differing = level;
  // The start now holds 7 and 3 against the goal's 6 and 3.
  differing.start[1] = 7;
  EXPECT_TRUE(CheckLevel(differing).stonesDiffer);
  EXPECT_FALSE(CheckLevel(differing).PassesQuickChecks());

  // Same stones, but one stands where the goal has an empty cell: swaps never fill it.
  LevelRecord shifted = level;
  shifted.start[1] = kEmpty;
  shifted.start[3] = 6;
  EXPECT_FALSE(CheckLevel(shifted).stonesDiffer);
  EXPECT_TRUE(CheckLevel(shifted).emptyCellsDiffer);
  EXPECT_FALSE(CheckLevel(shifted).PassesQuickChecks());
  EXPECT_FALSE(CheckLevel(level).emptyCellsDiffer);

  LevelRecord foreign = level;
  // One kind-13 stone in both layouts keeps the stones equal, but goalForeign counts it, and one
  // such stone is enough to fail.
  foreign.goal[50] = 13;
  foreign.start[50] = 13;
  check = CheckLevel(foreign);
  EXPECT_FALSE(check.stonesDiffer);
  EXPECT_EQ(check.goalForeign, 1);
  EXPECT_FALSE(check.PassesQuickChecks());
}

}  // namespace
}  // namespace prism
