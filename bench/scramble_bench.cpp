// Timed harness: how long the editor's difficulty on demand takes to make a
// start of exactly N proven moves from shipped goals.
//   scramble_bench [data directory]
// Each scramble has the editor's budget and runs on one thread; run it on a
// quiet machine (nice -n 19 on a shared one makes the times an upper bound).
#include <chrono>
#include <cstdio>
#include <random>

#include "core/levelfile.h"
#include "core/scramble.h"
#include "core/solver.h"

int main(int argc, char** argv) {
  const std::filesystem::path directory = argc > 1 ? argv[1] : PRISM_DATA_DIR;
  prism::LevelTable table;
  const prism::LevelFileReport report = prism::ReadLevelFile(directory / prism::kLevelFileName, table, false);
  if (report.error || table.count == 0) {
    std::fprintf(stderr, "scramble_bench: %s\n", report.error ? report.error.reason.c_str() : "no levels");
    return 2;
  }
  // Five goals spread over the set, the last one included; the first levels'
  // goals hold too few stones for 20 moves.
  const int count = table.count;
  const int levels[] = {count / 5, 2 * count / 5, 3 * count / 5, 4 * count / 5, count};
  prism::SolverLimits limits;
  limits.maxTime = std::chrono::seconds(10);
  std::printf("level    N  reached  searches  seconds\n");
  bool allReached = true;
  for (const int level : levels) {
    for (const int moves : {10, 20, 25}) {
      std::mt19937_64 random(static_cast<std::uint64_t>(level * 100 + moves));
      const auto begin = std::chrono::steady_clock::now();
      const prism::DifficultyScramble result =
          prism::ScrambleToDifficulty(table[level].goal, moves, limits, random);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      const bool checked = prism::SolutionReachesGoal({table[level].goal, result.start}, result.solution) &&
                           static_cast<int>(result.solution.size()) == result.minimum;
      std::printf("%5d  %3d  %7d  %8d  %7.2f%s\n", level, moves, result.minimum, result.solves, seconds,
                  checked ? "" : "  (solution does not reach the goal)");
      allReached = allReached && result.minimum == moves && checked;
      std::fflush(stdout);
    }
  }
  return allReached ? 0 : 1;
}
