/*
 * Plays the main window by keyboard alone and holds it to what the mouse does. Tab reaches the
 * board, arrows walk a cursor that stops at the edges, and Space or Enter press the cursor's cell
 * exactly as a click would, ring choices included. Accessible texts describe the cell and any open
 * choice. Keys are ignored while the out-of-points panel is shown or after game over. Enter also
 * reaches the panel's OK, and F1 and Ctrl+Q work whatever holds the focus.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>

#include "game_fixture.h"
#include "shared/widgets/boardview.h"

namespace prism::testing_support {
namespace {

constexpr StoneKind kHorizontal = 1, kVertical = 2, kUp = 3, kDown = 4, kRight = 6, kUpLeft = 9;

class KeyboardTest : public GameTest {
 protected:
  // The board widget receives every key sent through Key.
  BoardView* Board() { return Mainform().Spielfeld(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Board(), key, modifiers);
  }
  // Walks the cursor to `cell` as a player would, showing it first.
  void CursorTo(CellIndex cell) {
    // The first arrow only shows the cursor without moving it, so Up is used to show it. Rows are
    // then walked before columns.
    if (!Board()->Cursor().Shown()) Key(Qt::Key_Up);
    while (RowOf(Board()->Cursor().Cell()) < RowOf(cell)) Key(Qt::Key_Down);
    while (RowOf(Board()->Cursor().Cell()) > RowOf(cell)) Key(Qt::Key_Up);
    while (ColumnOf(Board()->Cursor().Cell()) < ColumnOf(cell)) Key(Qt::Key_Right);
    while (ColumnOf(Board()->Cursor().Cell()) > ColumnOf(cell)) Key(Qt::Key_Left);
    ASSERT_EQ(Board()->Cursor().Cell(), cell);
  }
  // The board as the screen shows it, cursor included.
  QImage Shown() { return Board()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(KeyboardTest, TheBoardIsReachedByTabAndItsCursorWalksToTheEdgesAndStops) {
  Start({MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}})});
  // Shift+Tab from the first button, where the focus stands at start.
  Mainform().NewLevel()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Mainform().NewLevel(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(Board()->hasFocus());

  // The cursor appears at the centre cell, row 4 column 4, which holds the stone at 41 in this
  // level.
  Key(Qt::Key_Left);
  EXPECT_EQ(Board()->Cursor().Cell(), CellAt(4, 4)) << "the first arrow only shows the cursor";
  EXPECT_EQ(Board()->accessibleDescription(), "Zeile 5, Spalte 5: Stein mit Pfeil nach unten");
  // From column 4, four steps left reach column 0; the last two are ignored at the edge.
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Left);
  EXPECT_EQ(Board()->Cursor().Cell(), CellAt(4, 0));
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Up);
  EXPECT_EQ(Board()->Cursor().Cell(), CellAt(0, 0));
  EXPECT_EQ(Board()->accessibleDescription(), "Zeile 1, Spalte 1: leer");
  // Twelve steps each way from (0,0) stop at (8,8), the far corner of the 9x9 board.
  for (int i = 0; i < 12; ++i) Key(Qt::Key_Down);
  for (int i = 0; i < 12; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(Board()->Cursor().Cell(), CellAt(8, 8));
  EXPECT_EQ(Board()->accessibleName(), "Spielfeld, Zeile 9, Spalte 9: leer");
}

struct MoveCase {
  std::string name;
  LevelRecord level;
  std::vector<CellIndex> presses;
};

// A far corner that differs keeps the level unsolved after the move.
LevelRecord Unsolved(LevelRecord level) {
  level.goal[kCellCount] = kDown;
  level.start[kCellCount] = kUp;
  return level;
}

// Every kind of press: one-way straight and diagonal moves, a press that
// moves nothing, and a two-way stone whose ring is offered or taken.
std::vector<MoveCase> MoveCases() {
  // In "no neighbour", nothing stands at 42 beside the right-pointing stone at 41, so the press
  // moves nothing. "ring taken" presses 41 to get the offer, then 40 to take it.
  std::vector<MoveCase> cases = {
      {"right", MakeLevel({{40, kDown}, {41, kRight}}, {{40, kRight}, {41, kDown}}), {40}},
      {"up", MakeLevel({{32, kUp}, {41, kDown}}, {{32, kDown}, {41, kUp}}), {41}},
      {"up-left diagonal", MakeLevel({{31, kUpLeft}, {41, kDown}}, {{31, kDown}, {41, kUpLeft}}), {41}},
      {"no neighbour", MakeLevel({{40, kDown}, {41, kRight}}, {{41, kRight}, {49, kDown}}), {41}},
      {"ring offered", MakeLevel({{32, kVertical}, {41, kDown}, {50, kDown}},
                                 {{32, kDown}, {41, kVertical}, {50, kDown}}),
       {41}},
      {"ring taken", MakeLevel({{40, kHorizontal}, {41, kDown}, {42, kDown}},
                               {{40, kDown}, {41, kHorizontal}, {42, kDown}}),
       {41, 40}},
  };
  for (MoveCase& c : cases) c.level = Unsolved(c.level);
  return cases;
}

struct Outcome {
  Layout layout;
  MoveState moves;
  std::int32_t points;
  QImage board;
};

TEST_F(KeyboardTest, SpaceAndEnterMakeTheSameMoveAsAClick) {
  for (const MoveCase& c : MoveCases()) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
      SCOPED_TRACE(c.name + " key " + std::to_string(key));
      // Each run starts with no windows. The keyboard run also resets the state, so both runs
      // begin from the same game.
      windows.reset();
      Start({c.level, c.level});
      for (const CellIndex cell : c.presses) Click(cell);
      // The keyboard run must match the mouse run's layout, move state, points and board picture.
      const Outcome clicked{state.workRecord.start, state.moveState, state.points, Mainform().BoardImage()};

      windows.reset();
      state = GameState{};
      Start({c.level, c.level});
      Board()->setFocus(Qt::TabFocusReason);
      for (const CellIndex cell : c.presses) {
        CursorTo(cell);
        Key(key);
      }
      EXPECT_EQ(state.workRecord.start, clicked.layout);
      EXPECT_EQ(state.moveState, clicked.moves);
      EXPECT_EQ(state.points, clicked.points);
      EXPECT_EQ(Mainform().BoardImage(), clicked.board);
      // Any press, even one that moves nothing, starts the clock.
      EXPECT_TRUE(Mainform().Uhr().isActive());
      EXPECT_EQ(Board()->Cursor().Cell(), c.presses.back()) << "the cursor stays on the pressed cell";
    }
  }
}

TEST_F(KeyboardTest, APendingRingChoiceIsToldAndTheLastRingSolvesTheLevel) {
  const LevelRecord ring = MakeLevel({{40, kHorizontal}, {41, kDown}, {42, kDown}},
                                     {{40, kDown}, {41, kHorizontal}, {42, kDown}});
  const LevelRecord next = MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}});
  Start({ring, next});
  Board()->setFocus(Qt::TabFocusReason);
  CursorTo(41);
  // Space on the two-way stone at 41 offers rings on 42 and 40, and the description lists them in
  // that order.
  Key(Qt::Key_Space);
  EXPECT_EQ(Board()->accessibleDescription(),
            "Zeile 5, Spalte 5: Stein mit Doppelpfeil nach links und rechts. "
            "Wahl offen: Zeile 5, Spalte 6 oder Zeile 5, Spalte 4");
  // Moving onto a ring cell changes the cell's text, but the choice stays open.
  Key(Qt::Key_Left);
  EXPECT_EQ(Board()->accessibleDescription(),
            "Zeile 5, Spalte 4: Stein mit Pfeil nach unten, mit Ring. "
            "Wahl offen: Zeile 5, Spalte 6 oder Zeile 5, Spalte 4");
  bool resultShown = false;
  // The handler is set before the key because the result window is modal. Return inside it closes
  // the window, so the key press can return.
  OnNextModal([&](QWidget* result) {
    resultShown = true;
    QTest::keyClick(result, Qt::Key_Return);
  });
  Key(Qt::Key_Return);
  EXPECT_TRUE(resultShown);
  EXPECT_EQ(state.currentLevel, 2);
  // The move costs 5 points, and the first attempt's bonus is 500.
  EXPECT_EQ(state.totalScore, 1195 + 500);
  // Level 2 starts with a fresh 1200 points and carries the total forward.
  EXPECT_EQ(Mainform().Auswertung()->accessibleName(), "Level 2, Versuch 1, Punkte 1200, Gesamt 1695");
}

TEST_F(KeyboardTest, ArrowsLeaveTheClockAndTheFirstPressStartsIt) {
  Start({MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}})});
  Board()->setFocus(Qt::TabFocusReason);
  // Up shows the cursor at the centre cell 41. Down, Left and Right then leave it one row lower,
  // on the empty cell 50.
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) Key(key);
  EXPECT_FALSE(Mainform().Uhr().isActive());
  EXPECT_EQ(state.points, 1200);
  Key(Qt::Key_Space);  // on an empty cell: no move, but the clock runs
  EXPECT_TRUE(Mainform().Uhr().isActive());
  EXPECT_EQ(state.points, 1200);
  EXPECT_EQ(Mainform().Auswertung()->accessibleName(), "Level 1, Versuch 1, Punkte 1200, Gesamt 0");
  // One tick costs 5 points.
  Mainform().Flow().UhrTimer();
  EXPECT_EQ(Mainform().Auswertung()->accessibleName(), "Level 1, Versuch 1, Punkte 1195, Gesamt 0");
}

TEST_F(KeyboardTest, TheCursorFrameChangesOnlyItsCellAndAMousePressTakesItAway) {
  Start({MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}, {50, kHorizontal}})});
  Board()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Shown(), Mainform().BoardImage()) << "no cursor before the keyboard is used";

  Key(Qt::Key_Down);
  // The first Down only shows the cursor at 41; the second moves it to 50.
  Key(Qt::Key_Down);  // onto the stone at 50
  const QImage withCursor = Shown();
  const QRect cell(CellLeft(50), CellTop(50), kCellPixels, kCellPixels);
  QImage outside = withCursor;
  QImage expectedOutside = Mainform().BoardImage();
  // Blanking the cursor's cell in both pictures leaves only the rest of the board to compare.
  for (QImage* image : {&outside, &expectedOutside}) {
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) image->setPixel(x, y, 0);
  }
  EXPECT_EQ(outside, expectedOutside) << "nothing but the cursor's cell changes";
  // Dark and light lines along the cell's edge, on every side.
  for (const QPoint corner : {cell.topLeft(), cell.bottomRight()}) {
    // The outer corners are dark, while points one or two pixels inside the edges are light.
    EXPECT_EQ(withCursor.pixel(corner), qRgb(0, 0, 0));
  }
  EXPECT_EQ(withCursor.pixel(cell.left() + 1, cell.center().y()), qRgb(255, 255, 255));
  EXPECT_EQ(withCursor.pixel(cell.center().x(), cell.bottom() - 2), qRgb(255, 255, 255));

  // The mouse press hides the cursor but keeps its cell.
  ClickAt({20, 200});  // on the frame: starts the clock, moves nothing
  EXPECT_FALSE(Board()->Cursor().Shown());
  EXPECT_EQ(Shown(), Mainform().BoardImage());
  Key(Qt::Key_Right);
  // The first arrow after hiding only shows the cursor again, so it reappears at 50 instead of
  // moving right.
  EXPECT_EQ(Board()->Cursor().Cell(), 50) << "the cursor comes back where it stood";
  EXPECT_NE(Shown(), Mainform().BoardImage());
}

TEST_F(KeyboardTest, KeysDoNothingWhileThePanelIsShownOrTheGameIsOver) {
  const LevelRecord level = MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}});
  Start({level});
  Board()->setFocus(Qt::TabFocusReason);
  // This starts the clock; the loop below then ticks until the points run out.
  Key(Qt::Key_Space);
  while (!Mainform().Flow().NextVersuchPanelShown()) Mainform().Flow().UhrTimer();
  const CellIndex before = Board()->Cursor().Cell();
  const Layout layout = state.workRecord.start;
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Return}) Key(key);
  EXPECT_EQ(Board()->Cursor().Cell(), before);
  EXPECT_EQ(state.workRecord.start, layout);

  // Attempts 2 and 3 are each run out the same way, and the game is over after the third.
  for (int attempt = 2; attempt <= 3; ++attempt) {
    if (Mainform().Flow().NextVersuchPanelShown()) QTest::mouseClick(Mainform().OKButton(), Qt::LeftButton);
    Mainform().Flow().UhrTimer();
    Mainform().StartClock();
    while (Mainform().Uhr().isActive()) Mainform().Flow().UhrTimer();
  }
  ASSERT_TRUE(Mainform().Flow().GameOverShown());
  const QImage board = Shown();
  // After game over the cursor is no longer drawn on the board.
  EXPECT_EQ(board, Mainform().BoardImage()) << "the cursor goes with the game";
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Return}) Key(key);
  EXPECT_EQ(Shown(), board);
  EXPECT_EQ(state.workRecord.start, level.start);
}

// Enter presses the out-of-points panel's OK wherever the focus is in the
// window, and only while the panel is shown: otherwise it keeps its meaning.
TEST_F(KeyboardTest, EnterPressesThePanelsOKWhileItIsShown) {
  Start({MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}})});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  Board()->setFocus(Qt::TabFocusReason);
  // Without the panel, Return presses the cursor's cell, which starts the clock but keeps the
  // attempt.
  Key(Qt::Key_Return);
  EXPECT_TRUE(Mainform().Uhr().isActive()) << "without the panel Enter presses the board";
  EXPECT_EQ(state.attempt, 1);

  int attempt = 1;
  // The panel is tested once with a button focused and once with the board, to show that Enter
  // reaches OK from either.
  for (QWidget* focus : {static_cast<QWidget*>(Mainform().NewLevel()), static_cast<QWidget*>(Board())}) {
    SCOPED_TRACE(focus->metaObject()->className());
    Mainform().StartClock();
    while (Mainform().Uhr().isActive()) Mainform().Flow().UhrTimer();
    ASSERT_TRUE(Mainform().Flow().NextVersuchPanelShown());
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_Return);
    // qWaitFor keeps processing events until the panel hides or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Mainform().Flow().NextVersuchPanelShown(); }));
    EXPECT_EQ(state.attempt, ++attempt);
  }
}

// F1 opens the help and Ctrl+Q closes the window, wherever the focus is.
TEST_F(KeyboardTest, F1OpensTheHelpAndCtrlQClosesTheWindow) {
  Start({MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}})});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  Board()->setFocus();
  QTest::keyClick(Board(), Qt::Key_F1);
  QWidget* help = nullptr;
  // The help window is found among the visible top-level windows by its title.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == "Prismatika - Hilfe") help = window;
  }
  ASSERT_NE(help, nullptr) << "F1 opens no help";
  help->close();
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  // The shortcut is sent to a button, not the board, to show it works whatever holds the focus.
  QTest::keyClick(Mainform().NewLevel(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Mainform().isVisible());
}

TEST_F(KeyboardTest, EveryControlHasAGermanName) {
  Start({MakeLevel({{41, kDown}}, {{41, kDown}, {42, kDown}})});
  // Every push button in the main window must have non-empty text.
  for (QPushButton* button : Mainform().findChildren<QPushButton*>()) EXPECT_FALSE(button->text().isEmpty());
  // The pictures: nothing else shows what they hold.
  for (QWidget* picture : {static_cast<QWidget*>(Board()), static_cast<QWidget*>(Mainform().Ziel()),
                           static_cast<QWidget*>(Mainform().Auswertung())}) {
    EXPECT_FALSE(picture->accessibleName().isEmpty());
  }
  EXPECT_EQ(Mainform().Ziel()->accessibleName(), "Zielbild");
  // The goal description gives the stone count, then each stone by row and column.
  EXPECT_EQ(Mainform().Ziel()->accessibleDescription(), "Ziel, ein Stein. Zeile 5: Spalte 5 Stein mit Pfeil nach unten");
}

}  // namespace
}  // namespace prism::testing_support
