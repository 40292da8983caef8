#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "soakplayer.h"
#include "temp_dir.h"

namespace prism::testing_support {
namespace {

// A short form of the long play: five games' worth of levels through the
// real windows. Its memory figures belong to the long run in bench/; here
// the play must go through, and handles and files must stay as they were
// once every kind of window has been open.
TEST(Soak, FiveHundredLevelsKeepHandlesAndFilesFlat) {
  TempWorkingDirectory folder;
  std::filesystem::copy_file(std::filesystem::path(PRISM_DATA_DIR) / "prism.dat", "prism.dat");
  SoakPlayer player(std::filesystem::path(PRISM_DATA_DIR) / "solutions.txt");
  std::vector<SoakFigures> figures;
  const bool played = player.Play(500, 100, [&](const SoakFigures& now) { figures.push_back(now); });
  ASSERT_TRUE(played) << player.Failure();
  ASSERT_EQ(figures.size(), 6u);
  const SoakFigures& warm = figures[2];  // after two whole games
  for (std::size_t n = 3; n < figures.size(); ++n) {
    SCOPED_TRACE(figures[n].levels);
    EXPECT_EQ(figures[n].openFiles, warm.openFiles);
    EXPECT_EQ(figures[n].scoreBytes, warm.scoreBytes);
    EXPECT_EQ(figures[n].recordsBytes, warm.recordsBytes);
  }
  const SoakFigures& last = figures.back();
  EXPECT_GT(last.hints, 0);
  EXPECT_GT(last.lostAttempts, 0);
  EXPECT_GT(last.overviews, 0);
  EXPECT_GT(last.highScoreLists, 0);
  EXPECT_GT(last.namesEntered, 0);
}

}  // namespace
}  // namespace prism::testing_support

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
