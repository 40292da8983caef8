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

constexpr StoneKind kRight = 6, kDown = 4;

// Two moves, and only one way to make them: first 41, then 42.
LevelRecord TwoMoveLevel() {
  return MakeLevel({{41, kDown}, {42, kDown}, {43, kRight}}, {{41, kRight}, {42, kDown}, {43, kDown}});
}

QImage ExpectedBoard(const Layout& layout) {
  QImage board(450, 450, QImage::Format_RGB32);
  SpielfeldPaint(board, MakeHintergrund(), LoadPictures(), layout, {});
  return board;
}

// The smallest rectangle holding every pixel in which the pictures differ.
QRect Difference(const QImage& a, const QImage& b) {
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
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

class SolverWindowTest : public GameTest {};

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
  Mainform().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Mainform()));

  const QImage board = ExpectedBoard(TwoMoveLevel().start);
  ASSERT_EQ(Mainform().BoardImage(), board);
  struct Way { const char* name; std::function<void()> ask; std::int32_t points; };
  const Way ways[] = {
      {"key T", [&] { QTest::keyClick(&Mainform(), Qt::Key_T); }, 1150},
      {"context menu", [&] { hint->trigger(); }, 1100},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.ask();
    ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() != board; })) << "no blink";
    const QRect blink = Difference(board, Mainform().BoardImage());
    EXPECT_TRUE(CellArea(41).contains(blink)) << "the blink must stay on the hint's cell";
    EXPECT_EQ(state.points, way.points);
    EXPECT_FALSE(Mainform().Uhr().isActive());
    EXPECT_TRUE(Mainform().SolverMessageLabel()->isVisible());
    // The blink ends with the board exactly as it was.
    ASSERT_TRUE(WaitFor([&] { return !Mainform().HintBlinking(); }));
    EXPECT_EQ(Mainform().BoardImage(), board);
  }

  // A press stops the blink at once and leaves no trace of it.
  hint->trigger();
  ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() != board; }));
  Click(41);
  EXPECT_FALSE(Mainform().HintBlinking());
  Layout moved = TwoMoveLevel().start;
  std::swap(moved[41], moved[42]);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(moved));
  EXPECT_TRUE(Mainform().SolverMessageLabel()->isHidden());
}

TEST_F(SolverWindowTest, TheSolutionPlaysAfterTheLostGameAndLeavesTheScores) {
  Start({TwoMoveLevel()});
  QAction* watch = Mainform().WatchAction();
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(watch->text(), QString::fromUtf8("Lösung ansehen"));
  EXPECT_EQ(watch->shortcut(), QKeySequence(Qt::Key_L));
  EXPECT_FALSE(watch->isEnabled());

  Click(41);
  Mainform().Flow().NextChanceClick();
  Mainform().Flow().NextChanceClick();
  ClickAt({20, 20});
  for (int tick = 0; tick <= 240; ++tick) Mainform().Flow().UhrTimer();
  ASSERT_TRUE(Mainform().Flow().GameOverShown());
  EXPECT_TRUE(watch->isEnabled());
  EXPECT_FALSE(Mainform().HintAction()->isEnabled());
  const std::int32_t points = state.points;
  const std::int32_t total = state.totalScore;

  watch->trigger();
  ASSERT_TRUE(WaitFor([&] { return Mainform().WatchTimer().isActive(); }));
  EXPECT_TRUE(Mainform().GameOverLabel()->isHidden()) << "the board must be seen";
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(TwoMoveLevel().start));
  ASSERT_TRUE(WaitFor([&] { return Mainform().BoardImage() == ExpectedBoard(TwoMoveLevel().goal); }));
  ASSERT_TRUE(WaitFor([&] { return !Mainform().WatchTimer().isActive(); }));
  EXPECT_FALSE(Mainform().GameOverLabel()->isHidden());
  EXPECT_EQ(state.points, points);
  EXPECT_EQ(state.totalScore, total);
}

TEST_F(SolverWindowTest, EveryMessageFitsItsLine) {
  Start({TwoMoveLevel()});
  for (int message = static_cast<int>(SolverMessage::HintSearching);
       message <= static_cast<int>(SolverMessage::WatchNoSolution); ++message) {
    for (const int moves : {1, 88}) {
      Mainform().ShowSolverMessage(static_cast<SolverMessage>(message), moves);
      ASSERT_FALSE(Mainform().SolverMessageLabel()->text().isEmpty());
      ExpectLabelTextFits(Mainform().SolverMessageLabel());
    }
  }
}

}  // namespace
}  // namespace prism::testing_support
