// Timed harness: how long a player waits for a hint. Plays random forward
// clicks from the start of the shipped levels (fixed seed, so every run asks
// the same questions) and times Solve from each position reached to the
// level's goal, as the game's hint does, under a time budget.
//   hint_latency [--positions N] [--budget-ms N] [--threads N] [data directory]
// Prints the median, 95th percentile and largest wait, and how many
// positions were not proved within the budget.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/levelfile.h"
#include "core/moves.h"
#include "core/solver.h"

namespace {

struct Options {
  std::filesystem::path directory = PRISM_DATA_DIR;
  int positions = 1000;
  int budgetMs = 2000;
  unsigned threads = 1;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--positions" || arg == "--budget-ms" || arg == "--threads") {
      if (i + 1 >= argc) return false;
      const int value = std::atoi(argv[++i]);
      if (value < 1) return false;
      if (arg == "--positions") options.positions = value;
      if (arg == "--budget-ms") options.budgetMs = value;
      if (arg == "--threads") options.threads = static_cast<unsigned>(value);
    } else if (!arg.starts_with("--")) {
      options.directory = arg;
    } else {
      return false;
    }
  }
  return true;
}

// The layout after up to `moves` random forward clicks from the start; a
// click on a stone that offers two rings takes one of them at random.
prism::Layout RandomPlay(const prism::LevelRecord& level, int moves, std::mt19937& random) {
  prism::Layout layout = level.start;
  int made = 0;
  for (int click = 0; made < moves && click < 50 * moves; ++click) {
    prism::MoveState state;
    const auto cell = static_cast<prism::CellIndex>(1 + random() % prism::kCellCount);
    prism::MoveOutcome outcome = prism::ApplyClick(layout, state, prism::MoveDirection::Forward, cell);
    if (outcome.result == prism::MoveResult::ChoiceOffered) {
      outcome = prism::ApplyClick(layout, state, prism::MoveDirection::Forward,
                                  random() % 2 != 0 ? state.ringPlus : state.ringMinus);
    }
    if (outcome.result == prism::MoveResult::Moved) ++made;
  }
  return layout;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: hint_latency [--positions N] [--budget-ms N] [--threads N] [data directory]\n");
    return 2;
  }
  prism::LevelTable table;
  const prism::LevelFileReport report =
      prism::ReadLevelFile(options.directory / prism::kLevelFileName, table, false);
  if (report.error) {
    std::fprintf(stderr, "hint_latency: %s\n", report.error.reason.c_str());
    return 2;
  }
  if (table.count == 0) {
    std::fprintf(stderr, "hint_latency: the level file holds no level\n");
    return 2;
  }

  prism::SolverLimits limits;
  limits.maxTime = std::chrono::milliseconds(options.budgetMs);
  limits.threads = options.threads;

  std::mt19937 random(20240601);
  std::vector<double> waits;
  std::map<prism::SolveStatus, int> statuses;
  std::uint64_t nodes = 0;
  int slowestLevel = 0;
  for (int i = 0; i < options.positions; ++i) {
    const int level = 1 + i % table.count;
    const int moves = static_cast<int>(random() % 31);  // 0 to 30 clicks that move
    const prism::LevelRecord position{table[level].goal, RandomPlay(table[level], moves, random)};
    const auto begin = std::chrono::steady_clock::now();
    const prism::SolveResult result = prism::Solve(position, limits);
    const double wait = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (waits.empty() || wait > *std::max_element(waits.begin(), waits.end())) slowestLevel = level;
    waits.push_back(wait);
    ++statuses[result.status];
    nodes += result.nodes;
  }
  std::sort(waits.begin(), waits.end());
  std::printf("%d positions from %d levels, budget %d ms, %u thread(s) a search\n", options.positions, table.count,
              options.budgetMs, options.threads);
  std::printf("wait: median %.1f ms, 95th percentile %.1f ms, largest %.1f ms (level %d)\n",
              1000 * Percentile(waits, 0.5), 1000 * Percentile(waits, 0.95), 1000 * waits.back(), slowestLevel);
  std::printf("solved %d, cannot be solved %d, not proved within the budget %d; %llu nodes\n",
              statuses[prism::SolveStatus::Solved], statuses[prism::SolveStatus::Unsolvable],
              statuses[prism::SolveStatus::Unknown], static_cast<unsigned long long>(nodes));
  return 0;
}
