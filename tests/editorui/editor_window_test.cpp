/*
 * Drives the editor's main window as a user would, through QTest mouse and key events. Each test
 * checks the outcome in three places: the shared EditorState, the pixels of the board and goal
 * pictures, and the bytes of prism.dat in a fresh temporary folder. Expected pictures are rebuilt
 * on their own from the same drawing helpers, so any mismatch shows up as unequal QImages. Each
 * test writes its level file before it builds EditorWindows. A test that expects a modal box arms
 * OnNextModal before the action that opens it. main picks the offscreen platform when none is set.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "button_bevel.h"
#include "core/leveltext.h"
#include "editor/ui/startup.h"
#include "enter_presses.h"
#include "level_fixtures.h"
#include "on_next_modal.h"
#include "shared/dialogs/classicfonts.h"
#include "scoped_language.h"
#include "text_fit.h"
#include "shared/graphics/board.h"
#include "shared/graphics/keyed.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"
#include "temp_dir.h"

namespace prism::editor {
namespace {

using testing_support::LevelFileBytes;
using testing_support::OneLevel;
using testing_support::OnNextModal;
using testing_support::ReadBytes;
using testing_support::TempWorkingDirectory;
using testing_support::WriteLevelFile;

// Centre of a board cell in board coordinates: a 45-pixel margin, then 40-pixel cells, plus 20 to
// reach the middle. The tests put cell 41's box at 205..245 on both axes, so a press on it lands
// at (225, 225).
QPoint CellCentre(CellIndex cell) { return {45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20}; }

// The empty board as the editor paints it: the background picture with the grid drawn over it.
QImage GridBackground() {
  QImage hintergrund = MakeHintergrund();
  DrawGrid(hintergrund);
  return hintergrund;
}

// The board picture the main window should show for `layout`: stones over the grid on a 450 x 450
// canvas, then the mode label keyed in at (25, 5). The label picture differs between start, goal
// and test mode, so passing the wrong one fails the comparison even when the stones match.
QImage ExpectedBoard(const Layout& layout, const QImage& modeLabel) {
  QImage board(450, 450, QImage::Format_RGB32);
  PaintBoardStones(board, GridBackground(), LoadPictures(), layout);
  DrawKeyed(board, 25, 5, modeLabel);
  return board;
}

// Adds helpers that click board cells and buttons. Tests that rebuild the editor several times in
// one run destroy the windows first and then reset state, so each new set of windows starts on a
// blank EditorState.
class EditorWindowTest : public testing::Test {
 protected:
  // Writes the levels first, then builds the windows with false as the last argument; the locked
  // case builds them by hand with true. It waits until the window is exposed so later grabs and
  // clicks see a drawn window. An ASSERT in this void helper only returns from Start, so the test
  // body still runs after a failure here.
  void Start(const std::vector<LevelRecord>& levels) {
    WriteLevelFile(directory.path() / "prism.dat", levels);
    windows = std::make_unique<EditorWindows>(state, LoadPictures(PictureSet::Editor), false);
    Mainform().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Mainform()));
  }
  TMainform& Mainform() { return windows->mainform; }
  // A press without a release; the tests read the state right after it, so the press alone must
  // make the board act.
  void Press(CellIndex cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Mainform().Spielfeld(), button, Qt::NoModifier, CellCentre(cell));
  }
  void ClickButton(EditorControl control) { QTest::mouseClick(Mainform().Control(control), Qt::LeftButton); }

  TempWorkingDirectory directory;
  EditorState state;
  std::unique_ptr<EditorWindows> windows;
};

TEST_F(EditorWindowTest, OpensTheFirstLevelInStartMode) {
  Start({OneLevel(), OneLevel()});
  EXPECT_EQ(Mainform().LevelNr()->text(), "Level : 1/2");
  // In start mode the button is labelled with the mode it switches to.
  EXPECT_EQ(Mainform().Control(EditorControl::StartZielButton)->text(), "Ziel bearbeiten");
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(OneLevel().start, LoadPictures().startImage));
  QImage ziel(180, 180, QImage::Format_RGB32);
  ShowZiel(ziel, LoadPictures(), OneLevel().goal);
  EXPECT_EQ(Mainform().ZielImage(), ziel);
}

TEST_F(EditorWindowTest, GoalPaintingDrawsOnBoardAndGoalPictureAtOnce) {
  Start({OneLevel()});
  ClickButton(EditorControl::StartZielButton);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(OneLevel().goal, LoadPictures().zielImage));

  // Kind 7's swatch puts the selection mark at (55, 208), beside kind 1's default (15, 208) seen
  // in the next test.
  QTest::mousePress(Mainform().Farbe(7), Qt::LeftButton);
  EXPECT_EQ(Mainform().Ring()->pos(), QPoint(55, 208));
  QTest::mousePress(Mainform().Ring(), Qt::LeftButton);  // the mark over the selection keeps it
  EXPECT_EQ(state.selectedKind, 7);

  Press(1);
  Layout painted = OneLevel().goal;
  painted[1] = 7;
  EXPECT_EQ(state.workRecord.goal, painted);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(painted, LoadPictures().zielImage));
  // Cell 1 is the top-left 20 x 20 square of the goal picture; it must equal the small picture of
  // kind 7, found at x 120 in klein.
  EXPECT_EQ(Mainform().ZielImage().copy(0, 0, 20, 20), LoadPictures().klein.copy(120, 0, 20, 20));

  // The right button erases. Cell 41's box on the board returns to bare grid, and the goal
  // picture's centre pixel (90, 90), inside cell 41, turns black.
  Press(41, Qt::RightButton);
  painted[41] = 0;
  EXPECT_EQ(Mainform().BoardImage().copy(45 + 160, 45 + 160, 40, 40), GridBackground().copy(205, 205, 40, 40));
  EXPECT_EQ(Mainform().ZielImage().pixel(90, 90), qRgb(0, 0, 0));
  EXPECT_EQ(state.workRecord.goal, painted);
  EXPECT_TRUE(state.levelChanged);
}

TEST_F(EditorWindowTest, PaletteSelectsOnALeftClickOnly) {
  Start({OneLevel()});
  // Neither a right nor a middle press changes the default kind 1 or moves its mark from (15,
  // 208).
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(Mainform().Farbe(9), button);
    EXPECT_EQ(state.selectedKind, 1) << button;
    EXPECT_EQ(Mainform().Ring()->pos(), QPoint(15, 208)) << button;
  }
  QTest::mousePress(Mainform().Farbe(9), Qt::LeftButton);
  // A right press on the mark does not change the selection, which stays at 9 with the mark at
  // (55, 288).
  QTest::mousePress(Mainform().Ring(), Qt::RightButton);
  EXPECT_EQ(state.selectedKind, 9);
  EXPECT_EQ(Mainform().Ring()->pos(), QPoint(55, 288));
}

TEST_F(EditorWindowTest, EnterPressesTheFocusedButton) {
  Start({OneLevel()});
  testing_support::ExpectEnterPressesEachFocusedButton(&Mainform());
}

TEST_F(EditorWindowTest, StartModeScramblesAndTestModePlaysForward) {
  Start({OneLevel()});
  Press(41);  // a down stone with an empty cell below: nothing moves, but the level counts as changed
  EXPECT_TRUE(state.levelChanged);
  Press(40);  // reverse of the right-pointing stone: it moves left
  LevelRecord expected = OneLevel();
  std::swap(expected.start[40], expected.start[39]);
  EXPECT_EQ(state.workRecord.start, expected.start);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(expected.start, LoadPictures().startImage));

  // Test mode changes the button caption and the mode label. Presses then move stones forward, so
  // pressing 39 sends the stone back to 40 and restores the file's start.
  ClickButton(EditorControl::LevelTest);
  EXPECT_EQ(Mainform().Control(EditorControl::LevelTest)->text(), "Ende Test");
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(expected.start, LoadPictures().testImage));
  Press(39);
  EXPECT_EQ(state.workRecord.start, OneLevel().start);
  ClickButton(EditorControl::LevelTest);
  EXPECT_EQ(state.workRecord.start, expected.start);  // the test's moves are undone
}

TEST_F(EditorWindowTest, SavingWritesTheFileAndTheCloseQuestionGuardsChanges) {
  Start({OneLevel()});
  Press(40);
  // Kept before closing, to compare with the bytes the save writes.
  const LevelRecord edited = state.workRecord;

  // Esc answers "&Nein" only at the close box's question; here the author saves.
  QString question, title;
  QPoint corner;
  // Must be armed before close(), which opens the question. The box's corner is read relative to
  // the main frame's top-left.
  OnNextModal([&](QWidget* modal) {
    auto& box = dynamic_cast<QMessageBox&>(*modal);
    question = box.text();
    title = box.windowTitle();
    corner = box.pos();
    QTest::keyClick(&box, Qt::Key_Return);  // "&Ja" is the default
  });
  // close() succeeds because the answer was to save.
  EXPECT_TRUE(Mainform().close());
  EXPECT_EQ(title, "Bestätigung");
  EXPECT_EQ(question, "Level wurde verändert - Speichern ?");
  EXPECT_EQ(corner - Mainform().frameGeometry().topLeft(), QPoint(110, 190));
  EXPECT_EQ(ReadBytes(directory.path() / "prism.dat"), LevelFileBytes({edited}));
}

// The level file is the same bytes whichever language the editor speaks.
TEST_F(EditorWindowTest, LevelFileIsTheSameWhicheverLanguageWroteIt) {
  // One file image per language. Each pass builds a fresh editor on a freshly written two-level
  // file, edits it and saves it.
  std::vector<std::vector<unsigned char>> written;
  for (const Language language : {Language::German, Language::English}) {
    testing_support::ScopedLanguage scoped(language);
    windows.reset();
    state = EditorState{};
    Start({OneLevel(), OneLevel()});
    Press(40);
    ClickButton(EditorControl::SaveLevel);
    written.push_back(ReadBytes(directory.path() / "prism.dat"));
  }
  // Exactly two records with nothing around them: the file is the raw records back to back.
  ASSERT_EQ(written[0].size(), 2 * sizeof(LevelRecord));
  EXPECT_NE(written[0], LevelFileBytes({OneLevel(), OneLevel()}));  // the edit was saved
  EXPECT_EQ(written[1], written[0]);
}

TEST_F(EditorWindowTest, EscapeAtTheQuestionClosesWithoutSaving) {
  Start({OneLevel()});
  Press(40);
  // Escape answers the close question without saving, and the window still closes.
  OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_TRUE(Mainform().close());
  EXPECT_EQ(ReadBytes(directory.path() / "prism.dat"), LevelFileBytes({OneLevel()}));
}

TEST_F(EditorWindowTest, EqualLayoutsAreRefusedWithTheirMessage) {
  Start({OneLevel()});
  ClickButton(EditorControl::BackButton);  // start := goal
  QString text;
  QPoint corner;
  // The equal-layout message is modal too. Return dismisses it, and the save does not happen, so
  // the file keeps the level as first written.
  OnNextModal([&](QWidget* modal) {
    text = dynamic_cast<QMessageBox&>(*modal).text();
    corner = modal->pos();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  ClickButton(EditorControl::SaveLevel);
  EXPECT_EQ(text, "Fehler ! Start- und Zielbild sind gleich.");
  // (115, 190) from the frame's corner, five pixels right of the close question's (110, 190).
  EXPECT_EQ(corner - Mainform().frameGeometry().topLeft(), QPoint(115, 190));
  EXPECT_EQ(ReadBytes(directory.path() / "prism.dat"), LevelFileBytes({OneLevel()}));
}

TEST_F(EditorWindowTest, MissingFileStartsANewLevelInGoalMode) {
  // No Start, so no prism.dat exists. The editor opens one new level in goal mode with empty
  // layouts. The controls for new, show, save and test are disabled.
  windows = std::make_unique<EditorWindows>(state, LoadPictures(), false);
  EXPECT_EQ(Mainform().LevelNr()->text(), "Level : 1/1");
  EXPECT_EQ(Mainform().Control(EditorControl::StartZielButton)->text(), "Start bearbeiten");
  for (EditorControl control : {EditorControl::NewLevel, EditorControl::ShowLevel, EditorControl::SaveLevel,
                                EditorControl::LevelTest}) {
    EXPECT_FALSE(Mainform().Control(control)->isEnabled());
  }
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(Layout{}, LoadPictures().zielImage));
}

TEST_F(EditorWindowTest, LoadingALevelGoesThroughTheEditorsDialog) {
  LevelRecord second = OneLevel();
  // The second level differs in cell 1 of both layouts, so its board cannot pass for the first.
  second.goal[1] = 3;
  second.start[1] = 3;
  Start({OneLevel(), second});
  // The load dialog's prompt takes its range from the level count. Typing 2 and then Return
  // accepts it.
  OnNextModal([](QWidget* modal) {
    auto& form = dynamic_cast<TLoadLevelForm&>(*modal);
    EXPECT_EQ(form.windowTitle(), "Level bearbeiten");
    EXPECT_EQ(form.LevelAnzahl()->text(), "Bitte Level-Nr. eingeben (1-2)");
    QTest::keyClicks(form.EditLevel(), "2");
    QTest::keyClick(form.EditLevel(), Qt::Key_Return);
  });
  ClickButton(EditorControl::ShowLevel);
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_EQ(Mainform().LevelNr()->text(), "Level : 2/2");
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(second.start, LoadPictures().startImage));
}

// Centred on the real frame once there is one (the offscreen platform draws
// a thin one), on the designed 700 x 505 where there is none.
TEST_F(EditorWindowTest, AboutBoxIsCentredOverTheWindow) {
  Start({OneLevel()});
  // ClickAndConfirmModal records the modal's caption and corner as it answers it.
  const testing_support::SeenWindow about = testing_support::ClickAndConfirmModal(Mainform().InfoButton());
  EXPECT_EQ(about.caption, "Prismatika Editor - Info über ...");
  const QSize frame = Mainform().frameGeometry().size();
  // The real frame must differ from the designed size, or the check below could not tell the two
  // centrings apart.
  ASSERT_NE(frame, QSize(700, 505));
  // (frame − box) / 2 on each axis centres the 285 x 290 box over the real frame.
  EXPECT_EQ(about.corner - Mainform().frameGeometry().topLeft(),
            QPoint((frame.width() - 285) / 2, (frame.height() - 290) / 2));

  // A window never shown uses the designed 700 x 505: (700 − 285) / 2 = 207 and (505 − 290) / 2 =
  // 107, with each half rounded down by integer division.
  EditorState unshownState;
  EditorWindows unshown(unshownState, LoadPictures(), false);
  EXPECT_EQ(unshown.mainform.InfoBoxPosition() - unshown.mainform.frameGeometry().topLeft(), QPoint(207, 107));
}

// Key presses go to the board widget itself, not to the main window.
class EditorKeyboardTest : public EditorWindowTest {
 protected:
  BoardView* Board() { return Mainform().Spielfeld(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Board(), key, modifiers);
  }
  // Shows the cursor on the middle cell, 41, and focuses the board.
  void ShowCursor() {
    // Tab focus and then Up put the cursor on 41. Another Up from there moves it to 32, as the
    // goal-painting test relies on.
    Board()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Up);
    ASSERT_EQ(Board()->Cursor().Cell(), 41);
  }
};

// One row of the table below: the mode to enter, and the key with its modifiers that should act as
// a right click there.
struct RightKeyCase {
  const char* name;
  bool goalMode;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

TEST_F(EditorKeyboardTest, DeleteAndShiftSpaceDoWhatTheRightButtonDoesInEachMode) {
  const RightKeyCase cases[] = {
      {"goal, Delete", true, Qt::Key_Delete, Qt::NoModifier},
      {"goal, Shift+Space", true, Qt::Key_Space, Qt::ShiftModifier},
      {"start, Delete", false, Qt::Key_Delete, Qt::NoModifier},
      {"start, Shift+Space", false, Qt::Key_Space, Qt::ShiftModifier},
  };
  for (const RightKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds a fresh editor twice. The first time a right click on 40 records the
    // reference state and picture. The second time the keys are used, with Left moving the cursor
    // from 41 onto 40.
    windows.reset();
    state = EditorState{};
    Start({OneLevel()});
    if (c.goalMode) ClickButton(EditorControl::StartZielButton);
    Press(40, Qt::RightButton);
    const LevelRecord clicked = state.workRecord;
    const QImage clickedBoard = Mainform().BoardImage();
    // If the right button changed nothing, equal states would prove nothing about the key.
    ASSERT_NE(clicked, OneLevel()) << "the right button changes this level";

    windows.reset();
    state = EditorState{};
    Start({OneLevel()});
    if (c.goalMode) ClickButton(EditorControl::StartZielButton);
    ShowCursor();
    Key(Qt::Key_Left);
    Key(c.key, c.modifiers);
    EXPECT_EQ(state.workRecord, clicked);
    EXPECT_EQ(Mainform().BoardImage(), clickedBoard);
  }
}

TEST_F(EditorKeyboardTest, SpaceInGoalModePaintsTheKindChosenByItsKey) {
  Start({OneLevel()});
  ClickButton(EditorControl::StartZielButton);
  // Digit keys in the main window choose palette kinds without focus on the board.
  QTest::keyClick(&Mainform(), Qt::Key_7);
  EXPECT_EQ(state.selectedKind, 7);
  EXPECT_EQ(Mainform().Ring()->pos(), QPoint(55, 208));
  EXPECT_EQ(Mainform().Farbe(7)->accessibleName(),
            "Farbe 7: Stein mit Doppelpfeil nach links oben und rechts unten, gewählt");
  ShowCursor();
  // Up from 41 reaches 32, one row of 9 higher. The accessible name counts from 1, hence row 4,
  // column 5.
  Key(Qt::Key_Up);
  Key(Qt::Key_Space);
  EXPECT_EQ(state.workRecord.goal[32], 7);
  EXPECT_EQ(Board()->accessibleName(),
            "Spielfeld (Zielbild bearbeiten), Zeile 4, Spalte 5: "
            "Stein mit Doppelpfeil nach links oben und rechts unten");
  // Cell 32 sits at (80, 60) in the goal picture, at 20 pixels a cell.
  EXPECT_EQ(Mainform().ZielImage().copy(80, 60, 20, 20), LoadPictures().klein.copy(120, 0, 20, 20));
}

TEST_F(EditorKeyboardTest, PaletteKeysChooseEachKindAsItsClickWould) {
  Start({OneLevel()});
  // The keys in kind order: 1 to 9, then 0, ß and ´ for the last three kinds.
  const Qt::Key keys[kKindCount] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,      Qt::Key_5,    Qt::Key_6,
                                    Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_ssharp, Qt::Key_acute};
  // Walks down from the last kind, so every key press must move the selection away from the kind
  // before it.
  for (StoneKind kind = kKindCount; kind >= 1; --kind) {
    QTest::keyClick(&Mainform(), keys[kind - 1]);
    EXPECT_EQ(state.selectedKind, kind);
    EXPECT_EQ(Mainform().Ring()->pos(), Mainform().Farbe(kind)->pos()) << int{kind};
  }
  // The loop ends on kind 1, so Page Up here tests the lower bound.
  QTest::keyClick(&Mainform(), Qt::Key_PageUp);
  EXPECT_EQ(state.selectedKind, 1) << "Page Up stops at the first kind";
  for (StoneKind kind = 2; kind <= kKindCount; ++kind) {
    QTest::keyClick(&Mainform(), Qt::Key_PageDown);
    EXPECT_EQ(state.selectedKind, kind);
    EXPECT_EQ(Mainform().Ring()->pos(), Mainform().Farbe(kind)->pos());
  }
  QTest::keyClick(&Mainform(), Qt::Key_PageDown);
  EXPECT_EQ(state.selectedKind, kKindCount) << "Page Down stops at the last kind";
}

TEST_F(EditorKeyboardTest, KeysDoNothingOnALockedBoard) {
  // Built by hand because the last constructor argument is true. The box that opens at start-up is
  // answered through the modal hook.
  WriteLevelFile(directory.path() / "prism.dat", {OneLevel()});
  OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
  windows = std::make_unique<EditorWindows>(state, LoadPictures(PictureSet::Editor), true);
  Mainform().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Mainform()));
  // Waits until that box is gone before checking the lock.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
  ASSERT_TRUE(state.editingLocked);
  const LevelRecord before = state.workRecord;
  const QImage board = Mainform().BoardImage();
  Board()->setFocus(Qt::TabFocusReason);
  // Keys that would otherwise show the cursor or change a cell.
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete}) Key(key);
  EXPECT_FALSE(Board()->Cursor().Shown());
  EXPECT_EQ(state.workRecord, before);
  // The board's own grab, converted to the same format, must still match the picture taken before
  // the keys.
  EXPECT_EQ(Board()->grab().toImage().convertToFormat(QImage::Format_RGB32), board);
}

TEST_F(EditorKeyboardTest, ButtonsAnswerAltAndTheirLetter) {
  Start({OneLevel()});
  QTest::keyClick(&Mainform(), Qt::Key_B, Qt::AltModifier);
  // Alt+B reaches the start/goal button. The test waits until the mode is goal before reading the
  // board's name.
  EXPECT_TRUE(QTest::qWaitFor([this] { return state.editMode == EditMode::Goal; }));
  // 33 characters is the length of the goal-mode prefix; the cell part after it is not checked.
  EXPECT_EQ(Board()->accessibleName().left(33), "Spielfeld (Zielbild bearbeiten), ");
  // The key is in the help; said after the name, it made every button long.
  EXPECT_EQ(Mainform().Control(EditorControl::StartZielButton)->accessibleDescription(), "");
}

// The keys of the history and of the level as text work wherever the focus
// is, and what they change is drawn as a click would draw it.
TEST_F(EditorKeyboardTest, UndoRedoCopyAndPasteKeysWorkAnywhereInTheWindow) {
  Start({OneLevel()});
  Press(40);
  LevelRecord moved = OneLevel();
  std::swap(moved.start[40], moved.start[39]);
  ASSERT_EQ(state.workRecord, moved);
  // The focus goes to a button away from the board, so the shortcuts are shown to work without
  // board focus.
  QWidget* focus = Mainform().InfoButton();
  focus->setFocus();
  // Checks the record and both pictures together: the start layout on the board with the start
  // label, and the goal in the goal picture.
  const auto shows = [this](const LevelRecord& level) {
    EXPECT_EQ(state.workRecord, level);
    EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(level.start, LoadPictures().startImage));
    QImage ziel(180, 180, QImage::Format_RGB32);
    ShowZiel(ziel, LoadPictures(), level.goal);
    EXPECT_EQ(Mainform().ZielImage(), ziel);
  };

  QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
  shows(OneLevel());
  // Undoing the only move brings back the loaded level, which then counts as unchanged.
  EXPECT_FALSE(state.levelChanged);
  QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
  shows(moved);
  EXPECT_TRUE(state.levelChanged);
  QTest::keyClick(Board(), Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second redo key: an undo followed by it leaves the moved level.
  QTest::keyClick(Board(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  shows(moved);

  QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
  // Copy puts the text that FormatLevelText gives for the current record on the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FormatLevelText(moved));

  // From goal mode a pasted level is one step, and undo goes back to goal mode.
  QTest::keyClick(&Mainform(), Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return state.editMode == EditMode::Goal; }));
  LevelRecord pasted = OneLevel();
  pasted.goal[81] = 12;
  pasted.start[81] = 12;
  // The clipboard text gets \r\n line ends, so pasting must accept them too.
  QGuiApplication::clipboard()->setText(QString::fromStdString(*FormatLevelText(pasted)).replace("\n", "\r\n"));
  QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(state.workRecord, pasted);
  // The paste keeps goal mode, so the board shows the pasted goal with the goal label.
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(pasted.goal, LoadPictures().zielImage));
  QTest::keyClick(&Mainform(), Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return state.editMode == EditMode::Start; }));
  shows(pasted);
  // A single undo after switching back to start mode restores both the layout from before the
  // paste and goal mode.
  QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(state.editMode, EditMode::Goal);
  EXPECT_EQ(Mainform().Control(EditorControl::StartZielButton)->text(), "Start bearbeiten");
  EXPECT_EQ(state.workRecord, moved);

  // A text that is no level is refused with its message, and nothing changes.
  QGuiApplication::clipboard()->setText("Prismatika-Level 1\n..*......\n");
  QString message;
  // Takes the text only when the modal is a QMessageBox, but answers any modal that opens.
  OnNextModal([&message](QWidget* box) {
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) message = messageBox->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(message.contains("Zeile 2, Spalte 3")) << message.toStdString();
  EXPECT_EQ(state.workRecord, moved);
}

// Ctrl+Q closes the editor as its close box does, the question about a
// changed level included; F1 opens the help.
TEST_F(EditorKeyboardTest, CtrlQClosesAsTheCloseBoxDoesAndF1OpensTheHelp) {
  Start({OneLevel()});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  // F1 opens a help window that is not modal. The test finds it among the visible top-level
  // windows by its title and closes it before going on.
  QTest::keyClick(&Mainform(), Qt::Key_F1);
  QWidget* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == "Prismatika Editor - Hilfe") help = window;
  }
  ASSERT_NE(help, nullptr) << "F1 opens no help";
  help->close();

  Press(40);
  const LevelRecord edited = state.workRecord;
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  QString question;
  OnNextModal([&](QWidget* modal) {
    question = dynamic_cast<QMessageBox&>(*modal).text();
    QTest::keyClick(modal, Qt::Key_Return);  // "&Ja"
  });
  // Ctrl+Q raises the same question as the close box. Return saves, and the window ends up hidden.
  QTest::keyClick(&Mainform(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(question, "Level wurde verändert - Speichern ?");
  EXPECT_FALSE(Mainform().isVisible());
  EXPECT_EQ(ReadBytes(directory.path() / "prism.dat"), LevelFileBytes({edited}));
}

// The texts are measured in the look the editor installs at start-up, in
// each language it speaks.
class EditorTextFitTest : public EditorWindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  static void SetUpTestSuite() { InstallClassicLook(); }
  // Set when the fixture is built, so the language is in place before Start creates the windows,
  // and it lasts for the whole test.
  testing_support::ScopedLanguage language_{GetParam()};
};

TEST_P(EditorTextFitTest, EveryCaptionAndTheWidestLevelLabelFit) {
  Start({OneLevel()});
  testing_support::ExpectTextsFit(&Mainform());
  // Sets the texts the window shows only in other states, a two-digit level count and the second
  // caption of each two-state button, and measures them. Then it measures the first captions
  // again.
  Mainform().SetLevelLabel("Level : 99/99");
  Mainform().SetStartZielCaption("Start bearbeiten");
  Mainform().SetLevelTestCaption("Ende Test");
  testing_support::ExpectTextsFit(&Mainform());
  Mainform().SetStartZielCaption(kZielBearbeitenCaption);
  Mainform().SetLevelTestCaption(kLevelTestenCaption);
  testing_support::ExpectTextsFit(&Mainform());
}

// Drawn in the look the editor installs at start-up.
class EditorButtonBevelTest : public EditorWindowTest {
 protected:
  static void SetUpTestSuite() { InstallClassicLook(); }
};

TEST_F(EditorButtonBevelTest, EveryButtonIsBevelledOnItsWholeBoxAndTheDefaultOneFramed) {
  Start({OneLevel()});
  // The load dialog is checked without being opened.
  const TLoadLevelForm& levelForm = windows->LevelForm();
  for (QPushButton* button : {Mainform().Control(EditorControl::ShowLevel), Mainform().HilfeButton(),
                              levelForm.CancelBtn()}) {
    ASSERT_FALSE(button->isDefault());
    testing_support::ExpectClassicButtonBevel(button);
  }
  // The default button is checked last. The three above must not be default, so they cover the
  // plain bevel.
  ASSERT_TRUE(levelForm.OKBtn()->isDefault());
  testing_support::ExpectClassicButtonBevel(levelForm.OKBtn());
}
// Runs the text-fit test once for each language, each run named by LanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, EditorTextFitTest, testing_support::kBothLanguages, testing_support::LanguageName);

}  // namespace
}  // namespace prism::editor

// The offscreen platform takes its screen from the config file named by PRISM_EDITOR_SCREEN; a
// QT_QPA_PLATFORM that is already set is left alone.
int main(int argc, char** argv) {
  // Test discovery runs the binary without the tests' environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PRISM_EDITOR_SCREEN);
  // Created before InitGoogleTest and before any test builds a widget, since widgets need an
  // application.
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
