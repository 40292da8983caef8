/*
 * Exercises BoardCursor, which starts hidden on the middle cell. The first arrow only shows it,
 * each later arrow moves it one cell, and it stops at the edges. Step and Hide return a
 * CursorChange holding the cell left and the cell entered, where 0 means none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boardcursor.h"

namespace prism {
namespace {

TEST(BoardCursorTest, FirstArrowShowsTheMiddleCellWithoutMoving) {
  BoardCursor cursor;
  EXPECT_FALSE(cursor.Shown());
  EXPECT_EQ(cursor.Cell(), CellAt(4, 4));
  // The cursor is hidden, so this arrow only shows it; left is 0 because no cell lost the cursor.
  const CursorChange shown = cursor.Step(CursorStep::Right);
  EXPECT_TRUE(cursor.Shown());
  EXPECT_EQ(cursor.Cell(), CellAt(4, 4));
  EXPECT_EQ(shown.left, 0);
  EXPECT_EQ(shown.entered, CellAt(4, 4));

  const CursorChange moved = cursor.Step(CursorStep::Right);
  EXPECT_EQ(cursor.Cell(), CellAt(4, 5));
  EXPECT_EQ(moved.left, CellAt(4, 4));
  EXPECT_EQ(moved.entered, CellAt(4, 5));
}

struct EdgeCase {
  std::string name;
  CursorStep step;
  CellIndex edge;  // where eight or more steps from the middle end
};

TEST(BoardCursorTest, StopsAtEachEdgeWithoutWrapping) {
  const std::vector<EdgeCase> cases = {
      {"up", CursorStep::Up, CellAt(0, 4)},
      {"down", CursorStep::Down, CellAt(8, 4)},
      {"left", CursorStep::Left, CellAt(4, 0)},
      {"right", CursorStep::Right, CellAt(4, 8)},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardCursor cursor;
    cursor.Show();
    // Four steps take row or column 4 to 0 or 8. The six extra steps show that the cursor holds at
    // the edge and reports no change instead of wrapping.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(cursor.Step(c.step).Any());
    EXPECT_EQ(cursor.Cell(), c.edge);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(cursor.Step(c.step).Any());
    EXPECT_EQ(cursor.Cell(), c.edge);
  }
}

TEST(BoardCursorTest, CornersHoldInBothDirections) {
  BoardCursor cursor;
  cursor.Show();
  for (int i = 0; i < 10; ++i) {
    cursor.Step(CursorStep::Down);
    cursor.Step(CursorStep::Right);
  }
  // Ten pairs of steps are more than the four needed, so the cursor ends in the bottom-right
  // corner, the last cell. The way back ends at cell 1.
  EXPECT_EQ(cursor.Cell(), kCellCount);
  for (int i = 0; i < 10; ++i) {
    cursor.Step(CursorStep::Up);
    cursor.Step(CursorStep::Left);
  }
  EXPECT_EQ(cursor.Cell(), 1);
}

TEST(BoardCursorTest, HidingKeepsTheCellAndTheNextArrowShowsItThere) {
  BoardCursor cursor;
  cursor.Show();
  cursor.Step(CursorStep::Up);
  const CursorChange hidden = cursor.Hide();
  EXPECT_EQ(hidden.left, CellAt(3, 4));
  EXPECT_EQ(hidden.entered, 0);
  EXPECT_FALSE(cursor.Hide().Any());
  // This arrow only shows the cursor again at the cell it kept; the step to the left is not taken.
  const CursorChange back = cursor.Step(CursorStep::Left);
  EXPECT_EQ(back.entered, CellAt(3, 4));
  EXPECT_EQ(cursor.Cell(), CellAt(3, 4));
}

TEST(BoardCursorTest, EveryCellIsPressedInsideItsOwnBounds) {
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    const ScreenPoint at = CellPressPoint(cell);
    // Round trip: the press point of each of the 81 cells must map back to that same cell.
    EXPECT_EQ(CellAtPoint(at.left, at.top), cell);
  }
}

}  // namespace
}  // namespace prism
