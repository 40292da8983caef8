// Long play through the game's real windows on the offscreen platform:
//   soak_bench [LEVELS=10000] [EVERY=1000]
// Plays the shipped levels with their shipped solutions in a scratch folder
// (attempts lost to the clock, hints, the overview, the high-score list and
// names entered on the way) and prints resident memory, open descriptors and
// the sizes of PScore.dat and PRecords.dat every EVERY levels, then the
// growth after the first EVERY levels of warm-up. Each figure after the start
// is taken once the background par searches have ended, as they would have
// for a player long before (the first such wait, at the end of the warm-up,
// can take minutes); "par" counts the levels still to search at the start.
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "soakplayer.h"
#include "temp_dir.h"

int main(int argc, char** argv) {
  using prism::testing_support::SoakFigures;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int levels = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int every = argc > 2 ? std::atoi(argv[2]) : 1000;
  prism::testing_support::TempWorkingDirectory folder;
  const std::filesystem::path data(PRISM_DATA_DIR);
  std::filesystem::copy_file(data / "prism.dat", "prism.dat");
  prism::testing_support::SoakPlayer player(data / "solutions.txt");
  player.WaitForIdleBeforeMeasuring(30 * 60 * 1000);
  std::vector<SoakFigures> rows;
  QElapsedTimer clock;
  clock.start();
  std::printf("%8s %9s %5s %8s %10s %6s %5s %9s %5s %6s %4s %8s\n", "levels", "RSS kB", "fds", "PScore", "PRecords",
              "hints", "lost", "overviews", "lists", "names", "par", "seconds");
  const bool played = player.Play(levels, every, [&](const SoakFigures& f) {
    rows.push_back(f);
    std::printf("%8d %9ld %5d %8ld %10ld %6d %5d %9d %5d %6d %4d %8.1f\n", f.levels, f.rssKb, f.openFiles, f.scoreBytes,
                f.recordsBytes, f.hints, f.lostAttempts, f.overviews, f.highScoreLists, f.namesEntered, f.parLeft,
                static_cast<double>(clock.elapsed()) / 1000.0);
    std::fflush(stdout);
  });
  if (!played) {
    std::fprintf(stderr, "soak failed: %s\n", player.Failure().c_str());
    return 1;
  }
  if (rows.size() > 2) {
    const SoakFigures& warm = rows[1];
    long rssPeak = 0;
    for (std::size_t n = 1; n < rows.size(); ++n) rssPeak = std::max(rssPeak, rows[n].rssKb - warm.rssKb);
    std::printf("after %d levels of warm-up: RSS grew by at most %ld kB; fds %+d, PScore.dat %+ld, PRecords.dat %+ld bytes\n",
                warm.levels, rssPeak, rows.back().openFiles - warm.openFiles, rows.back().scoreBytes - warm.scoreBytes,
                rows.back().recordsBytes - warm.recordsBytes);
  }
  return 0;
}
