/*
 * Checks that the board view exposes each cell as an accessible child, with the cell under the
 * keyboard cursor reported by name, index, focus and parent.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include "game_fixture.h"
#include "shared/widgets/boardview.h"

namespace prism::testing_support {
namespace {

constexpr StoneKind kUp = 3, kDown = 4;

class SpokenTest : public GameTest {
 protected:
  // Keys go straight to the board widget, which moves its cursor.
  BoardView* Board() { return Mainform().Spielfeld(); }
  void Key(Qt::Key key) { QTest::keyClick(Board(), key); }
};

TEST_F(SpokenTest, TheCellUnderTheCursorIsAnAccessibleChildOfTheBoard) {
  Start({MakeLevel({{32, kUp}, {41, kDown}}, {{32, kDown}, {41, kUp}})});
  Board()->setFocus(Qt::TabFocusReason);
  // One Up press puts the cursor on the cell whose accessible index is 40, as the checks below
  // expect.
  Key(Qt::Key_Up);
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->childCount(), kCellCount);
  QAccessibleInterface* cell = board->child(40);
  ASSERT_NE(cell, nullptr);
  // The name gives row and column, followed by the stone on that cell.
  EXPECT_EQ(cell->text(QAccessible::Name), "Zeile 5, Spalte 5: Stein mit Pfeil nach oben");
  EXPECT_TRUE(cell->state().focused);
  EXPECT_FALSE(board->child(0)->state().focused);
  EXPECT_EQ(board->indexOfChild(cell), 40);
  EXPECT_EQ(board->focusChild(), cell);
  EXPECT_EQ(cell->parent(), board);
}

}  // namespace
}  // namespace prism::testing_support
