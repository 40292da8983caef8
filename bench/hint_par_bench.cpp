// Timed harness: does par, worked out in the background, cost the player
// anything when a hint is asked for? Times the hint's search (request to
// answer, through the same services and event loop as the game) on a fixture
// of shipped starts, alone and with a background search of a hard level
// running, in alternating rounds so that the machine's drift falls on both.
//   hint_par_bench [--rounds N] [data directory]
// Prints the median of each and their ratio with a 95 % interval.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/levelfile.h"
#include "core/solver.h"
#include "shared/solve/threadsolveservice.h"

namespace {

using prism::LevelRecord;
using prism::SolveResult;
using prism::SolverLimits;
using prism::ThreadSolveService;

// Starts of middling length: long enough that a hint is a real search
// (about a tenth of a second and more), short enough for many rounds.
constexpr int kFixtureLevels[] = {70, 75, 80, 85};
// Par's level: a search that outlasts every hint of a round.
constexpr int kParLevel = 96;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One hint: the time from the request to its answer on this thread.
double TimeHint(ThreadSolveService& service, const LevelRecord& level) {
  bool answered = false;
  QElapsedTimer clock;
  clock.start();
  service.Request(level, SolverLimits{}, [&](const SolveResult&) { answered = true; });
  while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int rounds = 15;
  std::filesystem::path directory = PRISM_DATA_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::max(2, std::atoi(argv[++i]));
    } else if (!arg.starts_with("--")) {
      directory = arg;
    } else {
      std::fprintf(stderr, "usage: hint_par_bench [--rounds N] [data directory]\n");
      return 2;
    }
  }
  prism::LevelTable levels;
  const prism::LevelFileReport report = prism::ReadLevelFile(directory / prism::kLevelFileName, levels, false);
  if (report.error || levels.count < kParLevel) {
    std::fprintf(stderr, "hint_par_bench: %s holds no shipped set\n", (directory / prism::kLevelFileName).c_str());
    return 2;
  }

  ThreadSolveService hint;
  ThreadSolveService par(prism::SolvePriority::Background);
  bool parRunning = false;
  const auto startPar = [&] {
    // Asked again whenever it answers, so that it never runs out during a round.
    std::function<void(const SolveResult&)> again;
    again = [&](const SolveResult&) { par.Request(levels[kParLevel], SolverLimits{}, again); };
    par.Request(levels[kParLevel], SolverLimits{}, again);
    parRunning = true;
  };

  std::vector<double> alone;
  std::vector<double> withPar;
  // Round 0 warms up caches and threads; it is not counted.
  for (int round = 0; round <= rounds; ++round) {
    for (const bool background : {round % 2 == 0, round % 2 != 0}) {
      if (background && !parRunning) {
        startPar();
        QThread::msleep(50);  // par's search under way before the hint is asked
      } else if (!background && parRunning) {
        par.Cancel();
        parRunning = false;
        QThread::msleep(50);
      }
      double total = 0;
      for (const int level : kFixtureLevels) total += TimeHint(hint, levels[level]);
      if (round > 0) (background ? withPar : alone).push_back(total);
    }
    std::fprintf(stderr, "\rround %d/%d", round, rounds);
  }
  std::fprintf(stderr, "\n");
  par.Cancel();

  std::vector<double> ratios;
  std::mt19937 random(1);
  for (int sample = 0; sample < 2000; ++sample) {
    std::vector<double> a;
    std::vector<double> b;
    for (std::size_t i = 0; i < alone.size(); ++i) {
      const std::size_t pick = random() % alone.size();
      a.push_back(alone[pick]);
      b.push_back(withPar[pick]);
    }
    ratios.push_back(Median(b) / Median(a));
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf("hints of levels 70, 75, 80, 85 per round; par searching level %d beside them\n", kParLevel);
  std::printf("%-12s %8s %14s\n", "", "rounds", "median ms");
  std::printf("%-12s %8zu %14.1f\n", "alone", alone.size(), Median(alone));
  std::printf("%-12s %8zu %14.1f\n", "with par", withPar.size(), Median(withPar));
  std::printf("ratio %.3f (95 %%: %.3f-%.3f); background gave way %d times\n", Median(withPar) / Median(alone),
              ratios[ratios.size() * 25 / 1000], ratios[ratios.size() * 975 / 1000], par.Yields());
  return 0;
}
