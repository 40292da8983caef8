/*
 * Checks the pixel bounds of CellAtPoint: the board covers x and y from 46 to 404 inclusive, and
 * any point outside, negative ones included, gives no cell.
 */
#include <gtest/gtest.h>

#include "core/moves.h"

namespace prism {
namespace {

struct PointCase {
  int x, y;
  std::optional<CellIndex> cell;
};

class CellAtPointTest : public testing::TestWithParam<PointCase> {};

TEST_P(CellAtPointTest, MapsPressToCell) {
  const PointCase& c = GetParam();
  EXPECT_EQ(CellAtPoint(c.x, c.y), c.cell) << "at (" << c.x << ", " << c.y << ")";
}

// 84 is still in the first cell and 85 starts the next, so (85, 85) is cell 11, one row down and
// one column in. (225, 225) lands on the middle cell, 41.
INSTANTIATE_TEST_SUITE_P(Bounds, CellAtPointTest, testing::Values(
    PointCase{45, 100, std::nullopt}, PointCase{100, 45, std::nullopt},
    PointCase{46, 46, 1}, PointCase{404, 404, 81},
    PointCase{405, 100, std::nullopt}, PointCase{100, 405, std::nullopt},
    PointCase{404, 46, 9}, PointCase{46, 404, 73},
    PointCase{84, 84, 1}, PointCase{85, 85, 11},  // 85 is the first pixel of the second cell
    PointCase{10, 200, std::nullopt}, PointCase{-5, -5, std::nullopt},
    PointCase{225, 225, 41}));

}  // namespace
}  // namespace prism
