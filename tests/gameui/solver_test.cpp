/*
 * Tests the hint and the watched solution through a `GameTest` fixture, on a small level whose
 * only solution is two clicks. The tests drive the main window with keys, action triggers, board
 * clicks and direct calls into its flow, then read the results back from `state` and the window's
 * widgets. To check the board, each test compares the window's rendered image pixel by pixel with
 * an image painted straight from a layout. `WaitFor` runs the event loop, which gives the blink
 * and demonstration timers time to fire between checks.
 */
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <functional>

#include "game_fixture.h"
#include "shared/graphics/board.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"
#include "text_fit.h"

namespace prism::testing_support {
namespace {

// Named stone kinds used in the level lists of `TwoMoveLevel`.
constexpr StoneKind kRight = 6, kDown = 4;

// Two moves, and only one way to make them: first 41, then 42.
LevelRecord TwoMoveLevel() {
  // Cells 41, 42 and 43 appear in both stone lists, with different kinds in two of them; the hint
  // test expects its blink on cell 41, the first move named above.
  return MakeLevel({{41, kDown}, {42, kDown}, {43, kRight}}, {{41, kRight}, {42, kDown}, {43, kDown}});
}

// Paints background, pictures and the layout's stones onto a 450 x 450 image, so the window's
// board can be compared with it for exact equality.
QImage ExpectedBoard(const Layout& layout) {
  QImage board(450, 450, QImage::Format_RGB32);
  SpielfeldPaint(board, MakeHintergrund(), LoadPictures(), layout, {});
  return board;
}

// The smallest rectangle holding every pixel in which the pictures differ.
QRect Difference(const QImage& a, const QImage& b) {
  // Starts as a null rectangle and grows to the bounding box of every differing pixel, so it stays
  // null when the pictures match; only `a`'s size is walked, so both images must have the same
  // size.
  QRect changed;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

// Runs the event loop until `done` or ten seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  // `WaitForMoreEvents` with 20 ms blocks briefly when nothing is pending instead of spinning; the
  // final `done()` call still counts a condition that became true on the last pass.
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

// Empty subclass that only names the suite; all setup comes from `GameTest`.
class SolverWindowTest : public GameTest {};

// The hint must be reachable both as a window shortcut and from the board's context menu, because
// the board lists the window's actions.
TEST_F(SolverWindowTest, KeyTAndTheBoardMenuBlinkTheHintOnItsStone) {
  Start({TwoMoveLevel()});
  QAction* hint = Mainform().HintAction();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Tipp");
  EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_T));
  EXPECT_TRUE(Mainform().actions().contains(hint));
  EXPECT_TRUE(Mainform().Spielfeld()->actions().contains(hint));
  EXPECT_EQ(Mainform().Spielfeld()->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_TRUE(Mainform().SolverMessageLabel()->isHidden()) << "nothing shows until a hint is asked for";
  // Key clicks only reach window shortcuts in an active window, so the test waits for activation
  // before pressing T.
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));

  const QImage board = ExpectedBoard(TwoMoveLevel().start);
  ASSERT_EQ(Mainform().BoardImage(), board);
  // Points add up across both ways: from 1200 at the start, as the next test shows, each hint
  // takes 50, giving 1150 after the key and 1100 after the menu.
  struct Way { const char* name; std::function<void()> ask; std::int32_t points; };
  const Way ways[] = {
      {"key T", [&] { QTest::keyClick(&Mainform(), Qt::Key_T); }, 1150},
      {"context menu", [&] { hint->trigger(); }, 1100},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.ask();
    // Any changed pixel counts as the start of the blink; the next lines then check where the
    // change happened.
    ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() != board; })) << "no blink";
    const QRect blink = Difference(board, Mainform().BoardImage());
    // The bounding box of every changed pixel must lie inside cell 41, the first move of the only
    // solution.
    EXPECT_TRUE(CellArea(41).contains(blink)) << "the blink must stay on the hint's cell";
    EXPECT_EQ(state.points, way.points);
    // Asking for a hint leaves the game clock stopped.
    EXPECT_FALSE(Mainform().Uhr().isActive());
    EXPECT_TRUE(Mainform().SolverMessageLabel()->isVisible());
    // The blink ends with the board exactly as it was.
    ASSERT_TRUE(WaitFor([&] { return !Mainform().HintBlinking(); }));
    EXPECT_EQ(Mainform().BoardImage(), board);
  }

  // A press stops the blink at once and leaves no trace of it.
  hint->trigger();
  ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() != board; }));
  // The click is checked right away, without running events, so the blink must stop inside the
  // click handling itself.
  Click(41);
  EXPECT_FALSE(Mainform().HintBlinking());
  // The expected board after the move is the start layout with cells 41 and 42 swapped.
  Layout moved = TwoMoveLevel().start;
  std::swap(moved[41], moved[42]);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(moved));
  EXPECT_TRUE(Mainform().SolverMessageLabel()->isHidden());
}

// Orca+T says the time and Orca+U is Orca's own too: while its modifier is
// held, in either layout, the game's single keys stay still.
TEST_F(SolverWindowTest, SingleKeysRestWhileAScreenReadersModifierIsHeld) {
  // Checks that T, sent either to the window or to the board, does nothing while Insert or Caps
  // Lock is held.
  Start({TwoMoveLevel()});
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  for (const Qt::Key modifier : {Qt::Key_Insert, Qt::Key_CapsLock}) {
    SCOPED_TRACE(modifier == Qt::Key_Insert ? "Insert, the desktop layout" : "Caps Lock, the laptop layout");
    // The modifier stays pressed for both T clicks and is released only after the checks.
    QTest::keyPress(&Mainform(), modifier);
    QTest::keyClick(&Mainform(), Qt::Key_T);
    QTest::keyClick(Mainform().Spielfeld(), Qt::Key_T);
    QTest::qWait(300);  // a hint asked for would be on its way by now
    // Still the starting 1200, so no hint was charged.
    EXPECT_EQ(state.points, 1200);
    EXPECT_FALSE(Mainform().HintBlinking());
    EXPECT_TRUE(Mainform().SolverMessageLabel()->isHidden());
    QTest::keyRelease(&Mainform(), modifier);
  }
  // After release, one hint costs its 50: 1200 becomes 1150.
  QTest::keyClick(&Mainform(), Qt::Key_T);
  EXPECT_TRUE(WaitFor([&] { return state.points == 1150; })) << "released, T asks for the hint again";
}

// The watch action is disabled until the game is lost, and it has the L shortcut.
TEST_F(SolverWindowTest, TheSolutionPlaysAfterTheLostGameAndLeavesTheScores) {
  Start({TwoMoveLevel()});
  QAction* watch = Mainform().WatchAction();
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(watch->text(), QString::fromUtf8("Lösung ansehen"));
  EXPECT_EQ(watch->shortcut(), QKeySequence(Qt::Key_L));
  EXPECT_FALSE(watch->isEnabled());

  // One move, two chances passed over, a click at (20, 20) and 241 direct clock ticks bring the
  // game to its end without real waiting; the assertion below confirms it.
  Click(41);
  Mainform().Flow().NextChanceClick();
  Mainform().Flow().NextChanceClick();
  ClickAt({20, 20});
  for (int tick = 0; tick <= 240; ++tick) Mainform().Flow().UhrTimer();
  ASSERT_TRUE(Mainform().Flow().GameOverShown());
  // After game over, watching is offered and the hint is not.
  EXPECT_TRUE(watch->isEnabled());
  EXPECT_FALSE(Mainform().HintAction()->isEnabled());
  // Both scores are recorded so the test can show that the demonstration changes neither.
  const std::int32_t points = state.points;
  const std::int32_t total = state.totalScore;

  watch->trigger();
  // The running watch timer is the sign that the demonstration has started.
  ASSERT_TRUE(WaitFor([&] { return Mainform().WatchTimer().isActive(); }));
  EXPECT_TRUE(Mainform().GameOverLabel()->isHidden()) << "the board must be seen";
  // The demonstration first resets the board to the start layout, then plays until it shows the
  // goal.
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(TwoMoveLevel().start));
  ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() == ExpectedBoard(TwoMoveLevel().goal); }));
  ASSERT_TRUE(WaitFor([&] { return !Mainform().WatchTimer().isActive(); }));
  // When the demonstration ends, the game-over label returns.
  EXPECT_FALSE(Mainform().GameOverLabel()->isHidden());
  EXPECT_EQ(state.points, points);
  EXPECT_EQ(state.totalScore, total);
}

// The hint is offered exactly while the board takes clicks, whatever came
// before: a watched solution leaves the goal on the board, and the game after
// it must offer the hint again at once.
TEST_F(SolverWindowTest, TheHintIsOfferedWheneverTheBoardTakesClicksAlsoAfterAWatchedSolution) {
  // Two identical levels, so solving the first leads into a second game with the same start
  // layout.
  Start({TwoMoveLevel(), TwoMoveLevel()});
  QAction* hint = Mainform().HintAction();
  auto expectOffered = [&](const char* when) {
    // The board takes clicks when it is enabled and the next-attempt panel is not shown; the hint
    // action must be enabled in exactly that case.
    const bool takesClicks = Mainform().Spielfeld()->isEnabled() && !Mainform().Flow().NextVersuchPanelShown();
    EXPECT_EQ(hint->isEnabled(), takesClicks) << when;
    return takesClicks;
  };
  auto loseAttempt = [&] {
    // Calls the clock tick directly until the clock stops by itself, which loses the attempt
    // without real waiting.
    Mainform().StartClock();
    while (Mainform().Uhr().isActive()) Mainform().Flow().UhrTimer();
  };
  EXPECT_TRUE(expectOffered("at the start"));
  Click(41);
  EXPECT_TRUE(expectOffered("after a move"));
  // Two lost attempts, each closed with OK on its panel; the third lost attempt below ends the
  // game.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    loseAttempt();
    EXPECT_FALSE(expectOffered("on the out-of-points panel"));
    QTest::mouseClick(Mainform().OKButton(), Qt::LeftButton);
    EXPECT_TRUE(expectOffered("in the next attempt"));
  }
  loseAttempt();
  ASSERT_TRUE(Mainform().Flow().GameOverShown());
  EXPECT_FALSE(expectOffered("after the game"));

  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  // L is the watch shortcut, so this runs the demonstration of the lost game.
  QTest::keyClick(&Mainform(), Qt::Key_L);
  ASSERT_TRUE(WaitFor([&] { return Mainform().WatchTimer().isActive(); }));
  EXPECT_FALSE(expectOffered("during the demonstration"));
  ASSERT_TRUE(WaitFor([&] { return !Mainform().WatchTimer().isActive(); }));
  EXPECT_EQ(state.workRecord.start, TwoMoveLevel().goal) << "the demonstration ends on the goal";

  // The handler is registered before the click because the level dialog opens inside the click;
  // Return accepts the level it offers.
  OnNextModal([](QWidget* levelDialog) { QTest::keyClick(levelDialog, Qt::Key_Return); });
  QTest::mouseClick(Mainform().NewLevel(), Qt::LeftButton);
  ASSERT_EQ(state.workRecord.start, TwoMoveLevel().start);
  EXPECT_TRUE(expectOffered("in the new game"));
  const QImage board = ExpectedBoard(TwoMoveLevel().start);
  Mainform().activateWindow();  // back from the level dialog
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  QTest::keyClick(&Mainform(), Qt::Key_T);
  ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() != board; })) << "no hint after the demonstration";
  EXPECT_TRUE(CellArea(41).contains(Difference(board, Mainform().BoardImage())));
  // Exactly one hint charged in the new game.
  EXPECT_EQ(state.points, 1200 - kHintCost);
  ASSERT_TRUE(WaitFor([&] { return !Mainform().HintBlinking(); }));

  // Clicking 41 and then 42 solves the level; the result window that opens is confirmed with
  // Return.
  Click(41);
  OnNextModal([](QWidget* result) { QTest::keyClick(result, Qt::Key_Return); });
  Click(42);
  ASSERT_EQ(state.currentLevel, 2);
  EXPECT_TRUE(expectOffered("in the next level"));
  Mainform().activateWindow();  // back from the result window
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
  QTest::keyClick(&Mainform(), Qt::Key_T);
  // Level 2 starts with the same layout, so the same `board` image serves for the check.
  ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() != board; })) << "no hint in the next level";
}

// Walks every message from `HintSearching` to `WatchNoSolution` by integer, so it relies on these
// two bounding a contiguous run of enumerators.
TEST_F(SolverWindowTest, EveryMessageFitsItsLine) {
  Start({TwoMoveLevel()});
  for (int message = static_cast<int>(SolverMessage::HintSearching);
       message <= static_cast<int>(SolverMessage::WatchNoSolution); ++message) {
    // Move counts 1 and 88 cover a one-digit and a two-digit number in the message text.
    for (const int moves : {1, 88}) {
      Mainform().ShowSolverMessage(static_cast<SolverMessage>(message), moves);
      ASSERT_FALSE(Mainform().SolverMessageLabel()->text().isEmpty());
      ExpectLabelTextFits(Mainform().SolverMessageLabel());
    }
  }
}

}  // namespace
}  // namespace prism::testing_support
