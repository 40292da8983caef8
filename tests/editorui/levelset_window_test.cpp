/*
 * Tests the level-set list and the check window the editor opens beside its main window, on the
 * shared EditorWindowsTest fixture. Small generated levels, each one move from solved, let the
 * list's computed minima and the reordering of the file be checked exactly. The shipped 99-level
 * file checks the list's layout in both languages. Because the offscreen platform does not pass
 * activation on to a second window, tests set the active window by hand before using shortcuts
 * there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QStyle>
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

#include "core/leveltext.h"
#include "editor/ui/checkform.h"
#include "shared/widgets/placement.h"
#include "editor/ui/levelsetform.h"
#include "editor_fixture.h"
#include "scoped_language.h"
#include "text_fit.h"

namespace prism::editor {
namespace {

using testing_support::ReadBytes;

// Level n: the right-pointing stone on 1 swaps with 2 (one move); cell 80 tells them apart.
LevelRecord OneMoveLevel(int n) {
  LevelRecord level;
  level.goal[1] = 3;
  level.goal[2] = 6;
  level.goal[80] = static_cast<StoneKind>(n);
  level.start = level.goal;
  // The goal stays as built; only the start has cells 1 and 2 exchanged, so one move solves it.
  std::swap(level.start[1], level.start[2]);
  return level;
}

class LevelSetWindowTest : public EditorWindowsTest {
 protected:
  // V in the active main window opens the list. This returns the form pointer the main window
  // holds, and the tests assert it is not null.
  TLevelSetForm* PressV() {
    PressInMainWindow(Qt::Key_V);
    return Mainform().LevelSetForm();
  }
};

TEST_F(LevelSetWindowTest, VOpensTheListBesideTheMainWindowWithProvenMinima) {
  Start({OneMoveLevel(1), OneMoveLevel(2), OneMoveLevel(3)});
  TLevelSetForm* form = PressV();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  EXPECT_EQ(form->windowTitle(), "Levelsammlung");
  EXPECT_FALSE(form->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QRect main = Mainform().frameGeometry();
  const QRect available = Mainform().screen()->availableGeometry();
  // CornerBeside works out the expected corner from the main frame, the list's frame size and the
  // available screen area.
  EXPECT_EQ(form->frameGeometry().topLeft(), CornerBeside(main, form->frameGeometry().size(), available));

  QTableWidget* list = form->List();
  ASSERT_EQ(list->rowCount(), 3);
  EXPECT_EQ(list->item(2, 0)->text(), "3");
  EXPECT_FALSE(list->item(0, 1)->icon().isNull());
  // The minima appear only after the window shows, so the test waits for the last row for up to
  // kPatienceMs. Each level is one move from solved, so every minimum is 1.
  EXPECT_TRUE(QTest::qWaitFor([list] { return list->item(2, 2)->text() == "1"; }, kPatienceMs));
  EXPECT_EQ(list->item(0, 2)->text(), "1");

  EXPECT_FALSE(list->accessibleName().isEmpty());
  for (int b = 0; b < TLevelSetForm::kButtonCount; ++b) {
    QPushButton* button = form->ButtonAt(static_cast<TLevelSetForm::Button>(b));
    EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
    testing_support::ExpectButtonCaptionFits(button);
  }
}

TEST_F(LevelSetWindowTest, AltDownMovesTheLevelInTheFileAndEnterOpensIt) {
  Start({OneMoveLevel(1), OneMoveLevel(2), OneMoveLevel(3)});
  TLevelSetForm* form = PressV();
  ASSERT_NE(form, nullptr);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  // Levels are counted from 1. Alt+Down swaps level 1 with the one below it in the file at once.
  form->SelectLevel(1);
  QTest::keyClick(form->List(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(ReadBytes(directory.path() / "prism.dat"), LevelFileBytes({OneMoveLevel(2), OneMoveLevel(1), OneMoveLevel(3)}));
  EXPECT_EQ(form->CurrentLevel(), 2);
  EXPECT_EQ(state.currentLevel, 2);  // the level under edit went with it
  // The number column follows file position, so row 1 now reads 2.
  EXPECT_EQ(form->List()->item(1, 0)->text(), "2");

  form->SelectLevel(3);
  form->List()->setFocus();
  // Return in the list loads the selected level into the editor, which updates the record and the
  // label.
  QTest::keyClick(form->List(), Qt::Key_Return);
  EXPECT_EQ(state.currentLevel, 3);
  EXPECT_EQ(state.workRecord, OneMoveLevel(3));
  EXPECT_EQ(state.levelLabel, "Level : 3/3");
}

TEST_F(LevelSetWindowTest, UndoAndRedoWorkInTheListAsInTheMainWindow) {
  Start({OneMoveLevel(1), OneMoveLevel(2)});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  // Pasting level 7 over the loaded level 1 makes one undo step for the list to take back.
  QGuiApplication::clipboard()->setText(QString::fromStdString(*FormatLevelText(OneMoveLevel(7))));
  QTest::keyClick(&Mainform(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(state.workRecord, OneMoveLevel(7));

  TLevelSetForm* form = PressV();
  ASSERT_NE(form, nullptr);
  // Shortcuts follow the active window, which the offscreen platform does
  // not hand on to a second window by itself.
  QApplication::setActiveWindow(form);
  ASSERT_EQ(QApplication::activeWindow(), form);
  form->List()->setFocus();
  QTest::keyClick(form->List(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(state.workRecord, OneMoveLevel(1));
  QTest::keyClick(form->List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(state.workRecord, OneMoveLevel(7));
}

TEST_F(LevelSetWindowTest, TheCheckWindowScramblesToTheNumberChosen) {
  LevelRecord level = OneMoveLevel(1);
  // Cells 28 to 54 get kinds 1 + cell % 4 in both layouts: 28 gets 1, 29 gets 2, 30 gets 3, 31
  // gets 4, 32 gets 1 again.
  for (CellIndex cell = 28; cell <= 54; ++cell) level.goal[cell] = level.start[cell] = static_cast<StoneKind>(1 + cell % 4);
  Start({level});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  // P in the active main window opens the check window.
  QTest::keyClick(&Mainform(), Qt::Key_P);
  TCheckForm* check = Mainform().CheckForm();
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(check->ScrambleButton()->isEnabled());
  EXPECT_FALSE(check->ScrambleMoves()->accessibleName().isEmpty());
  // The button's caption follows the spin box value at once.
  check->ScrambleMoves()->setValue(5);
  EXPECT_EQ(check->ScrambleButton()->text(), "Verwürfeln auf 5 Züge");
  testing_support::ExpectButtonCaptionFits(check->ScrambleButton());
  QTest::mouseClick(check->ScrambleButton(), Qt::LeftButton);
  // During the scramble the same button cancels it. Once the verdict names the chosen length, the
  // caption returns to its first form.
  EXPECT_EQ(check->ScrambleButton()->text(), "Verwürfeln abbrechen");
  EXPECT_TRUE(QTest::qWaitFor([check] { return check->Verdict()->text() == "Kürzeste Lösung: 5 Züge"; }, kPatienceMs));
  EXPECT_TRUE(state.levelChanged);
  EXPECT_EQ(check->ScrambleButton()->text(), "Verwürfeln auf 5 Züge");

  // The author is in the check window after a scramble: undo and redo work there.
  const LevelRecord scrambled = state.workRecord;
  QApplication::setActiveWindow(check);
  ASSERT_EQ(QApplication::activeWindow(), check);
  check->ScrambleButton()->setFocus();
  QTest::keyClick(check->ScrambleButton(), Qt::Key_Z, Qt::ControlModifier);
  // Undo from the check window restores the layout from before the scramble and clears the changed
  // flag.
  EXPECT_EQ(state.workRecord, level);
  EXPECT_FALSE(state.levelChanged);
  QTest::keyClick(check->ScrambleButton(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(state.workRecord, scrambled);
  EXPECT_TRUE(state.levelChanged);
}

std::vector<LevelRecord> ShippedLevels() {
  // Reads the shipped file from the data folder fixed at build time. The division drops any
  // trailing partial record.
  const std::vector<unsigned char> bytes = ReadBytes(PRISM_DATA_DIR "/prism.dat");
  std::vector<LevelRecord> levels(bytes.size() / sizeof(LevelRecord));
  // The records are copied as raw bytes, the form the file stores them in.
  std::memcpy(levels.data(), bytes.data(), levels.size() * sizeof(LevelRecord));
  return levels;
}

// The widest text a cell of `column` shows, in the list's font, with the
// margins the list draws around it.
int TextNeed(const QTableWidget* list, const QString& text) {
  // The focus-frame margin plus one pixel, added on each side of the text.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  return list->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// On a screen 1280 pixels wide, as the test's screen is, the centred main
// window leaves room for the list on either side; the shipped file fills it.
class LevelSetLookTest : public LevelSetWindowTest, public testing::WithParamInterface<Language> {};

TEST_P(LevelSetLookTest, StandsBesideTheMainWindowAndShowsTheShippedLevelsWhole) {
  testing_support::ScopedLanguage language(GetParam());
  const std::vector<LevelRecord> shipped = ShippedLevels();
  // With 99 levels, 99 is also the widest number in column 0.
  ASSERT_EQ(shipped.size(), 99u);
  Start(shipped);
  const QRect available = Mainform().screen()->availableGeometry();
  ASSERT_EQ(available.width(), 1280);
  TLevelSetForm* form = PressV();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  // On failure, prints the list's left edge and width.
  EXPECT_FALSE(form->frameGeometry().intersects(Mainform().frameGeometry()))
      << form->frameGeometry().x() << "+" << form->frameGeometry().width();
  EXPECT_TRUE(available.contains(form->frameGeometry()));

  QTableWidget* list = form->List();
  ASSERT_EQ(list->rowCount(), 99);
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  // All the columns together fit in the viewport, so no horizontal scrolling is needed.
  EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width());
  const QHeaderView* header = list->horizontalHeader();
  // Each header label needs the header margin on both sides.
  const int headerMargin = list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int column = 0; column < list->columnCount(); ++column) {
    const QString label = list->horizontalHeaderItem(column)->text();
    EXPECT_LE(header->fontMetrics().horizontalAdvance(label) + 2 * headerMargin, list->columnWidth(column))
        << label.toStdString();
  }
  EXPECT_LE(TextNeed(list, QString::number(99)), list->columnWidth(0));
  // Two pixels of slack beside the level picture.
  EXPECT_LE(list->iconSize().width() + 2, list->columnWidth(1));
  // Besides the numbers, the minima column may say either of these.
  for (const char* minimum : {"nicht bewiesen", "unlösbar"}) {
    // Translated in the form's context, so the English run measures the English words.
    const QString text = QCoreApplication::translate("prism::editor::TLevelSetForm", minimum);
    EXPECT_LE(TextNeed(list, text), list->columnWidth(2)) << text.toStdString();
  }
  testing_support::ExpectTextsFit(form);
}
INSTANTIATE_TEST_SUITE_P(Languages, LevelSetLookTest, testing_support::kBothLanguages, testing_support::LanguageName);

}  // namespace
}  // namespace prism::editor
