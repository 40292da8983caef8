/*
 * Provides shared helpers for the UI tests: cell centres, level building, starting the whole game
 * from a written level file, and mouse presses on the board. main runs all tests under one
 * QApplication.
 */
#include "game_fixture.h"

#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"

namespace prism::testing_support {

QPoint CellCentre(CellIndex cell) {
  // Cells start 45 pixels in and are 40 wide, so column 4 is centred at 45 + 160 + 20 = 225.
  return {45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20};
}

LevelRecord MakeLevel(std::initializer_list<std::pair<CellIndex, StoneKind>> goal,
                      std::initializer_list<std::pair<CellIndex, StoneKind>> start) {
  LevelRecord level;
  for (auto [cell, kind] : goal) level.goal[cell] = kind;
  for (auto [cell, kind] : start) level.start[cell] = kind;
  return level;
}

void GameTest::Start(const std::vector<LevelRecord>& levels) {
  // The file is written into the per-test working directory before the windows are built, and the
  // windows must then report the levels as loaded.
  WriteLevelFile(dir / "prism.dat", levels);
  windows = std::make_unique<GameWindows>(state, LoadPictures(PictureSet::Game), false);
  ASSERT_TRUE(windows->LevelsLoaded());
  Mainform().show();
  // Waiting until the window is exposed lets later grabs and key presses reach a window that is
  // shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Mainform()));
}

void GameTest::Click(CellIndex cell, Qt::MouseButton button) { ClickAt(CellCentre(cell), button); }

void GameTest::ClickAt(QPoint at, Qt::MouseButton button) {
  // Sends only a press, with no release.
  QTest::mousePress(Mainform().Spielfeld(), button, Qt::NoModifier, at);
}

}  // namespace prism::testing_support

int main(int argc, char** argv) {
  // Test discovery runs the binary without the tests' environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
