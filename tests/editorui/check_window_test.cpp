#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "editor/ui/checkform.h"
#include "shared/widgets/placement.h"
#include "editor_fixture.h"
#include "shared/widgets/boardview.h"
#include "text_fit.h"

namespace prism::editor {
namespace {

QPoint CellCentre(CellIndex cell) { return {45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20}; }

// Two moves apart: the right-pointing stone on 1 swaps with 2, and the
// two-way stone on 41 offers rings on 40 and 42 and takes 42.
LevelRecord RingLevel() {
  LevelRecord level;
  for (const auto& [cell, kind] : std::vector<std::pair<CellIndex, StoneKind>>{
           {1, 3}, {2, 6}, {11, 4}, {40, 3}, {41, 4}, {42, 1}, {43, 4}}) {
    level.goal[cell] = kind;
    level.start[cell] = kind;
  }
  std::swap(level.start[1], level.start[2]);
  std::swap(level.start[41], level.start[42]);
  return level;
}

class CheckWindowTest : public EditorWindowsTest {
 protected:
  TCheckForm* PressP() {
    PressInMainWindow(Qt::Key_P);
    return Mainform().CheckForm();
  }

  // Waits for the search to answer, on the worker thread, through the event loop.
  QString VerdictOnceFound(TCheckForm* form) {
    EXPECT_TRUE(QTest::qWaitFor([form] { return !form->Verdict()->text().startsWith("Suche"); }, kPatienceMs));
    return form->Verdict()->text();
  }
};

TEST_F(CheckWindowTest, PressingPOpensTheCheckBesideTheMainWindowAndShowsTheMinimum) {
  Start({RingLevel()});
  TCheckForm* form = PressP();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  EXPECT_EQ(form->windowTitle(), "Prüfen");
  EXPECT_FALSE(form->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->style()->name(), Mainform().style()->name());
  // Right of the main window where the screen has room, and on the screen
  // in any case; the corner's choices are tried in CornerBesideTest.
  const QRect main = Mainform().frameGeometry();
  const QRect available = Mainform().screen()->availableGeometry();
  EXPECT_EQ(form->frameGeometry().top(), main.top());
  EXPECT_TRUE(available.contains(form->frameGeometry())) << available.width() << "x" << available.height();
  EXPECT_EQ(form->frameGeometry().topLeft(), CornerBeside(main, form->frameGeometry().size(), available));

  EXPECT_EQ(VerdictOnceFound(form), "Kürzeste Lösung: 2 Züge");
  EXPECT_EQ(form->Detail()->text(), "Bewiesen: keine Lösung ist kürzer.");
  EXPECT_TRUE(form->DemonstrateButton()->isEnabled());

  // The editor still takes the author's clicks while the window is open.
  QTest::mousePress(Mainform().Spielfeld(), Qt::LeftButton, Qt::NoModifier, CellCentre(11));  // reverse: 11 up to 2
  EXPECT_EQ(VerdictOnceFound(form), "Kürzeste Lösung: 3 Züge");

  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(PressP(), form);  // opened again, the same window
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(VerdictOnceFound(form), "Kürzeste Lösung: 3 Züge");
}

TEST_F(CheckWindowTest, TheDemonstrationEndsWithTheLevelAsItWas) {
  Start({RingLevel()});
  TCheckForm* form = PressP();
  ASSERT_NE(form, nullptr);
  VerdictOnceFound(form);
  QTest::mouseClick(form->DemonstrateButton(), Qt::LeftButton);
  EXPECT_EQ(state.editMode, EditMode::Test);
  EXPECT_EQ(Mainform().Control(EditorControl::LevelTest)->text(), "Ende Test");
  EXPECT_FALSE(Mainform().Control(EditorControl::SaveLevel)->isEnabled());
  EXPECT_EQ(form->DemonstrateButton()->text(), "Vorführung beenden");

  bool reachedGoal = false;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        reachedGoal = reachedGoal || state.workRecord.start == state.workRecord.goal;
        return state.editMode != EditMode::Test;
      },
      kPatienceMs));
  EXPECT_TRUE(reachedGoal);
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.workRecord, RingLevel());
  EXPECT_FALSE(state.levelChanged);
  EXPECT_TRUE(Mainform().Control(EditorControl::SaveLevel)->isEnabled());
  EXPECT_EQ(form->DemonstrateButton()->text(), "Lösung vorführen");
}

// D in the main window starts the demonstration and stops it again, opening
// the check window first where it is closed; the author never leaves the
// main window for it.
// The check window takes the focus as it opens, so the second D may reach it
// rather than the main window; it must work there too.
TEST_F(CheckWindowTest, KeyDStartsAndStopsTheDemonstrationFromTheMainWindow) {
  Start({RingLevel()});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  QTest::keyClick(&Mainform(), Qt::Key_D);
  TCheckForm* form = Mainform().CheckForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible()) << "D opens the check window as P does";
  VerdictOnceFound(form);
  ASSERT_TRUE(form->DemonstrateButton()->isEnabled());
  EXPECT_NE(state.editMode, EditMode::Test) << "nothing to demonstrate before the search answered";

  const auto pressD = [this] {
    Mainform().activateWindow();  // where the author is
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
    QTest::keyClick(&Mainform(), Qt::Key_D);
  };
  pressD();
  EXPECT_EQ(state.editMode, EditMode::Test);
  EXPECT_EQ(form->DemonstrateButton()->text(), "Vorführung beenden");
  pressD();
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.workRecord, RingLevel());
  EXPECT_EQ(form->DemonstrateButton()->text(), "Lösung vorführen");

  // A window manager may give the check window the focus: D works there too.
  QApplication::setActiveWindow(form);
  ASSERT_EQ(QApplication::activeWindow(), form);
  QTest::keyClick(form, Qt::Key_D);
  EXPECT_EQ(state.editMode, EditMode::Test);
  QTest::keyClick(form, Qt::Key_D);
  EXPECT_EQ(state.editMode, EditMode::Start);
}

TEST_F(CheckWindowTest, EveryTextFitsItsBox) {
  Start({RingLevel()});
  TCheckForm* form = PressP();
  ASSERT_NE(form, nullptr);
  VerdictOnceFound(form);
  std::vector<CheckReport> reports;
  for (const CheckStatus status : {CheckStatus::EmptyGoal, CheckStatus::EmptyStart, CheckStatus::Unscrambled,
                                   CheckStatus::Searching, CheckStatus::Proven}) {
    reports.push_back({status, 88, 88, false});
  }
  reports.push_back({CheckStatus::Searching, 88, 99, true});
  reports.push_back({CheckStatus::Searching, 88, -1, true});
  reports.push_back({CheckStatus::NotProven, 88, 99, true});
  reports.push_back({CheckStatus::NotProven, 88, -1, true});
  for (const UnsolvableReason reason : {UnsolvableReason::StonesDiffer, UnsolvableReason::EmptyCellsDiffer,
                                        UnsolvableReason::StoneCannotReach, UnsolvableReason::NoLayoutIsGoal,
                                        UnsolvableReason::NoSequence}) {
    for (const std::uint64_t layouts : {0ULL, 1ULL, 88888888ULL}) {
      CheckReport report{CheckStatus::Unsolvable};
      report.reason = reason;
      report.reachableLayouts = layouts;
      reports.push_back(report);
    }
  }
  for (const CheckReport& report : reports) {
    form->ShowReport(report);
    SCOPED_TRACE(form->Verdict()->text().toStdString() + " / " + form->Detail()->text().toStdString());
    testing_support::ExpectTextsFit(form);
  }
  for (const bool running : {false, true}) {
    form->ShowDemonstrationButton(true, running);
    testing_support::ExpectTextsFit(form);
  }
}

TEST(CornerBesideTest, BesideTheMainWindowAndOnTheScreen) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize outer(266, 150);
  struct Case {
    QRect main;
    QPoint expected;
  };
  const Case cases[] = {
      {{290, 259, 700, 505}, {990, 259}},    // right of the frame, top aligned
      {{500, 259, 700, 505}, {234, 259}},    // no room on the right: on the left
      {{100, 259, 1100, 505}, {1014, 259}},  // no room on either side: at the right edge
      {{290, 950, 700, 505}, {990, 874}},    // kept above the bottom edge
      {{290, -40, 700, 505}, {990, 0}},      // and below the top edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CornerBeside(c.main, outer, screen), c.expected) << c.main.x() << "," << c.main.y();
  }
}

}  // namespace
}  // namespace prism::editor
