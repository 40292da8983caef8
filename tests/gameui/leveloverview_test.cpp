#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "game/ui/gamerecords.h"
#include "game/rules/recordsbook.h"
#include "game/ui/leveloverview.h"
#include "game_fixture.h"
#include "shared/widgets/boardview.h"

namespace prism::testing_support {
namespace {

// Each is solved by one press on cell 41; they differ in a stone far away.
LevelRecord OneMoveLevel(StoneKind corner) {
  return MakeLevel({{41, 4}, {42, 6}, {81, corner}}, {{41, 6}, {42, 4}, {81, corner}});
}

// Needs two presses, on cells 41 and 42: the right-stone walks two cells.
LevelRecord TwoMoveLevel() { return MakeLevel({{41, 4}, {42, 4}, {43, 6}}, {{41, 6}, {42, 4}, {43, 4}}); }

class LevelOverviewTest : public GameTest {
 protected:
  const GameRecords& Records() { return Mainform().Records(); }
  const LevelBest* Best(const LevelRecord& level) { return Records().Book().Records().Find(level); }

  void WaitForPars() {
    Mainform().Records().Begin();
    QTRY_COMPARE_WITH_TIMEOUT(Records().Pars().Remaining(), 0, 20000);
  }

  // Wins the level under way with presses on the given cells, closing the result window.
  void Win(std::initializer_list<CellIndex> cells) {
    const std::size_t last = cells.size();
    std::size_t n = 0;
    for (const CellIndex cell : cells) {
      if (++n == last) OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
      Click(cell);
    }
  }

  // Opens the overview with U and runs `inside` on it.
  void WithOverview(const std::function<void(TLevelOverview&)>& inside) {
    bool seen = false;
    OnNextModal([&](QWidget* modal) {
      auto* overview = qobject_cast<TLevelOverview*>(modal);
      ASSERT_NE(overview, nullptr);
      seen = true;
      inside(*overview);
      if (overview->isVisible()) QTest::keyClick(overview->Grid(), Qt::Key_Escape);
    });
    Mainform().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
    QTest::keyClick(&Mainform(), Qt::Key_U);
    EXPECT_TRUE(seen);
  }
};

TEST_F(LevelOverviewTest, GridShowsMovesAgainstParPointsAndMarks) {
  {
    // Level 2 was solved in an earlier game, above par.
    RecordsBook earlier(dir / "PRecords.dat");
    ASSERT_FALSE(earlier.Load());
    earlier.LevelWon(TwoMoveLevel(), 4, 900);
  }
  Start({OneMoveLevel(1), TwoMoveLevel(), OneMoveLevel(2), OneMoveLevel(3)});
  WaitForPars();
  EXPECT_EQ(Best(TwoMoveLevel())->par, (Par{Par::Status::Proven, 2}));
  Win({41});  // level 1 at par
  EXPECT_EQ(state.currentLevel, 2);

  WithOverview([&](TLevelOverview& overview) {
    QTableWidget* grid = overview.Grid();
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 10);
    EXPECT_EQ(grid->item(0, 0)->text(), QString("1 ★\n1 / 1\n%1").arg(1200 - 5 + 500));
    EXPECT_EQ(grid->item(0, 1)->text(), QString("2 ✓\n4 / 2\n900"));
    EXPECT_EQ(grid->item(0, 2)->text(), QString("3\n– / 1\n"));
    EXPECT_EQ(grid->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
              QString("Level 1: mit Par gelöst, 1 Züge, Par 1, %1 Punkte").arg(1200 - 5 + 500));
    EXPECT_EQ(grid->item(0, 2)->data(Qt::AccessibleTextRole).toString(), QString("Level 3: ungelöst, Par 1"));
    EXPECT_EQ(grid->item(0, 4)->flags(), Qt::NoItemFlags);  // past the last level
    EXPECT_EQ(grid->currentColumn(), 1);                   // the level under way
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_FALSE(overview.PlayButton()->accessibleName().isEmpty());
    // Every text fits its box.
    const QFontMetrics metrics(grid->font());
    for (int column = 0; column < 4; ++column) {
      const QRect box = metrics.boundingRect(QRect(0, 0, grid->columnWidth(column), 1000), Qt::AlignCenter,
                                             grid->item(0, column)->text());
      EXPECT_LE(box.width(), grid->columnWidth(column)) << column;
      EXPECT_LE(box.height(), grid->rowHeight(0)) << column;
    }
    EXPECT_LE(QFontMetrics(overview.ParLine()->font()).horizontalAdvance(overview.ParLine()->text()),
              overview.ParLine()->width());
  });
}

// Each arrow takes a screen reader to one level, an item of a list (as a
// table, Orca read the whole row of ten). The view's own focus events name
// the item by the same number; the Orca check listens to them.
TEST_F(LevelOverviewTest, EachArrowTakesAScreenReaderToOneLevelOfAList) {
  std::vector<LevelRecord> levels;
  for (int level = 0; level < 12; ++level) levels.push_back(OneMoveLevel(static_cast<StoneKind>(level % 12 + 1)));
  Start(levels);
  WithOverview([&](TLevelOverview& overview) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview.Grid());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->tableInterface(), nullptr);
    EXPECT_EQ(list->childCount(), 12);  // the two empty cells past level 12 are no items
    QAccessibleInterface* eleventh = list->child(10);
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(eleventh->role(), QAccessible::ListItem);
    EXPECT_TRUE(eleventh->text(QAccessible::Name).startsWith("Level 11: ungelöst, Par"))
        << eleventh->text(QAccessible::Name).toStdString();
    EXPECT_EQ(eleventh->parent(), list);
    EXPECT_EQ(list->indexOfChild(eleventh), 10);
    EXPECT_EQ(list->focusChild(), list->child(0));

    QTest::keyClick(overview.Grid(), Qt::Key_Down);
    EXPECT_EQ(list->focusChild(), eleventh);
    EXPECT_TRUE(eleventh->state().focused);
    QTest::keyClick(overview.Grid(), Qt::Key_Right);
    EXPECT_FALSE(eleventh->state().focused);
    EXPECT_FALSE(eleventh->state().selected);
    EXPECT_TRUE(list->child(11)->state().focused);
    EXPECT_TRUE(list->child(11)->text(QAccessible::Name).startsWith("Level 12: "));
    EXPECT_EQ(list->focusChild(), list->child(11));
  });
}

TEST_F(LevelOverviewTest, ArrowsAndEnterStartANewGameThereAsTheLevelDialogDoes) {
  Start({OneMoveLevel(1), TwoMoveLevel(), OneMoveLevel(2)});
  Win({41});
  Click(41);  // a move on level 2, the clock runs
  ASSERT_TRUE(Mainform().ClockRunning());

  WithOverview([&](TLevelOverview& overview) {
    QTest::keyClick(overview.Grid(), Qt::Key_Right);
    QTest::keyClick(overview.Grid(), Qt::Key_Left);
    QTest::keyClick(overview.Grid(), Qt::Key_Left);
    QTest::keyClick(overview.Grid(), Qt::Key_Return);
    EXPECT_FALSE(overview.isVisible());
  });
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_EQ(state.attempt, 1);
  EXPECT_EQ(state.points, 1200);
  EXPECT_EQ(state.totalScore, 0);
  EXPECT_EQ(state.workRecord, OneMoveLevel(1));
  EXPECT_FALSE(Mainform().ClockRunning());

  // Esc closes it and the game goes on as it was.
  state.points = 1000;
  WithOverview([](TLevelOverview& overview) { QTest::keyClick(overview.Grid(), Qt::Key_Escape); });
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_EQ(state.points, 1000);
}

TEST_F(LevelOverviewTest, TheBoardsContextMenuOffersTheOverview) {
  Start({OneMoveLevel(1)});
  QWidget* boardWidget = Mainform().Spielfeld();
  EXPECT_EQ(boardWidget->contextMenuPolicy(), Qt::ActionsContextMenu);
  QAction* action = nullptr;
  for (QAction* offered : boardWidget->actions()) {
    if (offered->text() == "Levelübersicht") action = offered;
  }
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_U));
  EXPECT_TRUE(Mainform().actions().contains(action));
  // The board is disabled at game over; its panel offers the same entries then.
  EXPECT_TRUE(boardWidget->parentWidget()->actions().contains(action));

  bool seen = false;
  OnNextModal([&](QWidget* modal) {
    seen = qobject_cast<TLevelOverview*>(modal) != nullptr;
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  action->trigger();
  EXPECT_TRUE(seen);
}

TEST_F(LevelOverviewTest, ADamagedRecordsFileIsToldOnceTheWindowStandsAndKeptAside) {
  WriteBytes(dir / "PRecords.dat", std::vector<unsigned char>{'P', 'R', 'I', 'S', 'M'});
  QString told;
  OnNextModal([&](QWidget* modal) {
    told = modal->property("text").toString();  // the message box's text
    QTest::keyClick(modal, Qt::Key_Return);
  });
  Start({OneMoveLevel(1)});
  QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 10000);
  EXPECT_TRUE(told.contains("PRecords.dat.defekt")) << told.toStdString();
  EXPECT_TRUE(told.contains("unvollständig")) << told.toStdString();
  EXPECT_EQ(ReadBytes(dir / "PRecords.dat.defekt"), (std::vector<unsigned char>{'P', 'R', 'I', 'S', 'M'}));
}

}  // namespace
}  // namespace prism::testing_support
