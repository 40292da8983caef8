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
  LevelCheck check = CheckLevel(level);
  EXPECT_TRUE(check.Solvable());
  EXPECT_EQ(check.goalCounts[3], 1);
  EXPECT_EQ(check.goalCounts[0], 79);

  LevelRecord solved = level;
  solved.start = solved.goal;
  EXPECT_TRUE(CheckLevel(solved).alreadySolved);
  EXPECT_FALSE(CheckLevel(solved).Solvable());

  LevelRecord differing = level;
  differing.start[1] = 7;
  EXPECT_TRUE(CheckLevel(differing).stonesDiffer);
  EXPECT_FALSE(CheckLevel(differing).Solvable());

  LevelRecord foreign = level;
  foreign.goal[50] = 13;
  foreign.start[50] = 13;
  check = CheckLevel(foreign);
  EXPECT_FALSE(check.stonesDiffer);
  EXPECT_EQ(check.goalForeign, 1);
  EXPECT_FALSE(check.Solvable());
}

}  // namespace
}  // namespace prism
