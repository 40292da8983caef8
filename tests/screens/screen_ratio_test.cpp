// Windows dragged between a 1x and a 2x screen take the picture set of the
// screen they stand on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "editor/ui/mainform.h"
#include "editor/ui/startup.h"
#include "game/ui/mainform.h"
#include "game/ui/startup.h"
#include "level_fixtures.h"
#include "shared/graphics/board.h"
#include "shared/graphics/keyed.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"
#include "shared/widgets/screenratio.h"
#include "temp_dir.h"

namespace prism {
namespace {

using testing_support::OneLevel;
using testing_support::TempWorkingDirectory;
using testing_support::WriteLevelFile;

QScreen* ScreenOfRatio(double ratio) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() == ratio) return screen;
  return nullptr;
}

// Moves the window onto the screen of `ratio` as a drag would leave it.
void MoveOnto(QWidget* window, double ratio) {
  const QScreen* screen = ScreenOfRatio(ratio);
  ASSERT_NE(screen, nullptr);
  window->move(screen->geometry().topLeft() + QPoint(40, 30));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == screen; }));
}

QImage GoalAt(double ratio, const Layout& goal) {
  QImage ziel = MakeEmptyZiel(ratio);
  ShowZiel(ziel, LoadPictures(PictureSet::All, ratio), goal);
  return ziel;
}

TEST(ScreenRatio, TheDescribedScreensHaveTheirRatios) {
  ASSERT_NE(ScreenOfRatio(1.0), nullptr);
  ASSERT_NE(ScreenOfRatio(2.0), nullptr);
  // The windows are first composed for the primary screen, where they open.
  EXPECT_EQ(ScreenPictureRatio(), QGuiApplication::primaryScreen()->devicePixelRatio());
}

TEST(ScreenRatio, GameWindowRecomposesOnEachScreenItComesTo) {
  TempWorkingDirectory directory;
  WriteLevelFile("prism.dat", {OneLevel()});
  GameState state;
  GameWindows windows(state, LoadPictures(PictureSet::Game, ScreenPictureRatio()), false);
  game::TMainform& window = windows.mainform;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  MoveOnto(&window, 1.0);
  // A move first, so that the board, the rings and the numbers are those of
  // a game under way.
  QTest::mousePress(window.Spielfeld(), Qt::LeftButton, Qt::NoModifier, QPoint(45 + 40 * 4 + 20, 45 + 40 * 4 + 20));
  const QImage board1 = window.BoardImage(), ziel1 = window.ZielImage(), panel1 = window.AuswertungImage();
  ASSERT_EQ(board1.devicePixelRatio(), 1.0);

  MoveOnto(&window, 2.0);
  EXPECT_EQ(window.BoardImage().devicePixelRatio(), 2.0);
  QImage fresh;
  SpielfeldPaint(fresh, MakeHintergrund(2.0), LoadPictures(PictureSet::Game, 2.0), state.workRecord.start,
                 state.moveState);
  EXPECT_EQ(window.BoardImage(), fresh);
  EXPECT_EQ(window.ZielImage(), GoalAt(2.0, OneLevel().goal));
  EXPECT_EQ(window.AuswertungImage().size(), QSize(360, 270));
  // The numbers are drawn into the 2x panel too.
  EXPECT_NE(window.AuswertungImage(), LoadPicture(WordPicture(QStringLiteral("Auswertung.bmp")), 2.0));

  // Back on the 1x screen, the very pixels it showed there before.
  MoveOnto(&window, 1.0);
  EXPECT_EQ(window.BoardImage(), board1);
  EXPECT_EQ(window.ZielImage(), ziel1);
  EXPECT_EQ(window.AuswertungImage(), panel1);
}

TEST(ScreenRatio, EditorWindowRecomposesBoardPaletteAndGoal) {
  TempWorkingDirectory directory;
  WriteLevelFile("prism.dat", {OneLevel()});
  EditorState state;
  editor::EditorWindows windows(state, LoadPictures(PictureSet::Editor, ScreenPictureRatio()), false);
  editor::TMainform& window = windows.mainform;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  MoveOnto(&window, 1.0);
  const QImage board1 = window.BoardImage(), ziel1 = window.ZielImage(), stone1 = window.Farbe(5)->image();

  MoveOnto(&window, 2.0);
  const Pictures& dense = LoadPictures(PictureSet::Editor, 2.0);
  QImage hintergrund = MakeHintergrund(2.0);
  DrawGrid(hintergrund);
  QImage fresh;
  PaintBoardStones(fresh, hintergrund, dense, OneLevel().start);
  DrawKeyed(fresh, 50, 10, dense.keyedStartImage);
  EXPECT_EQ(window.BoardImage(), fresh);
  EXPECT_EQ(window.ZielImage(), GoalAt(2.0, OneLevel().goal));
  for (StoneKind kind = 1; kind <= kKindCount; ++kind) {
    EXPECT_EQ(window.Farbe(kind)->image().devicePixelRatio(), 2.0) << kind;
    EXPECT_EQ(window.Farbe(kind)->image().size(), QSize(80, 80)) << kind;
    EXPECT_EQ(window.Farbe(kind)->size(), QSize(40, 40)) << kind;
  }
  EXPECT_EQ(window.Ring()->image().size(), QSize(80, 80));

  MoveOnto(&window, 1.0);
  EXPECT_EQ(window.BoardImage(), board1);
  EXPECT_EQ(window.ZielImage(), ziel1);
  EXPECT_EQ(window.Farbe(5)->image(), stone1);
}

// A window that stays on its screen is left alone: nothing is decoded again.
TEST(ScreenRatio, NoRecomposingWhileTheRatioStays) {
  QWidget window;
  int recomposed = 0;
  FollowScreenRatio(&window, 1.0, [&](double) { ++recomposed; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  MoveOnto(&window, 1.0);
  EXPECT_EQ(recomposed, 0);
  MoveOnto(&window, 2.0);
  EXPECT_EQ(recomposed, 1);
  EXPECT_EQ(RatioToRecompose(&window, 2.0), 0.0);
  window.move(window.pos() + QPoint(50, 0));
  EXPECT_EQ(recomposed, 1);
}

}  // namespace
}  // namespace prism

int main(int argc, char** argv) {
  // Two screens side by side, the second of twice the density.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PRISM_SCREENS);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
