// Timed harness: proves every shipped level optimal and prints time and nodes
// per level, the totals and how the levels spread over their fewest moves.
//   solver_bench [--threads N] [data directory]
// Two runs per level: "proof" starts from the shipped solution and only has to
// show that nothing shorter exists; "search" starts from nothing and finds an
// optimal solution itself. Each search runs on one thread unless --threads
// shares it out; run it on a quiet machine.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/levelfile.h"
#include "core/solver.h"
#include "levelset.h"

int main(int argc, char** argv) {
  std::filesystem::path directory = PRISM_DATA_DIR;
  unsigned threads = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) {
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else {
      directory = arg;
    }
  }
  prism::LevelTable table;
  const prism::LevelFileReport report = prism::ReadLevelFile(directory / prism::kLevelFileName, table, false);
  if (report.error) {
    std::fprintf(stderr, "solver_bench: %s\n", report.error.reason.c_str());
    return 2;
  }
  std::ifstream in(directory / prism::levelgen::kSolutionsFileName);
  std::stringstream text;
  text << in.rdbuf();
  const auto solutions = prism::levelgen::ParseSolutions(text.str());
  if (!solutions || solutions->size() != table.count) {
    std::fprintf(stderr, "solver_bench: the solutions do not match the level file\n");
    return 2;
  }

  prism::SolverLimits limits;
  limits.tableEntries = std::size_t{1} << 22;
  limits.threads = threads;
  std::printf("level  moves  bound  proof nodes  proof s   search nodes  search s\n");
  double proofSeconds = 0, searchSeconds = 0, slowest = 0;
  std::uint64_t proofNodes = 0, searchNodes = 0;
  std::map<int, int> spread;
  bool allProved = true;
  for (int level = 1; level <= table.count; ++level) {
    const prism::LevelRecord& record = table[level];
    prism::SolverLimits withShipped = limits;
    withShipped.knownSolution = (*solutions)[static_cast<std::size_t>(level - 1)];
    const prism::SolveResult proof = prism::Solve(record, withShipped);
    const prism::SolveResult search = prism::Solve(record, limits);
    const bool agree = proof.status == prism::SolveStatus::Solved && search.status == prism::SolveStatus::Solved &&
                       proof.Minimum() == search.Minimum() &&
                       static_cast<int>(withShipped.knownSolution.size()) == proof.Minimum() &&
                       prism::SolutionReachesGoal(record, search.solution);
    allProved = allProved && agree;
    std::printf("%5d  %5d  %5d  %11llu  %7.2f  %13llu  %8.2f%s\n", level, proof.Minimum(),
                prism::MinimumMovesBound(record), static_cast<unsigned long long>(proof.nodes), proof.seconds,
                static_cast<unsigned long long>(search.nodes), search.seconds, agree ? "" : "  NOT PROVED OPTIMAL");
    std::fflush(stdout);
    proofSeconds += proof.seconds;
    searchSeconds += search.seconds;
    slowest = std::max(slowest, search.seconds);
    proofNodes += proof.nodes;
    searchNodes += search.nodes;
    ++spread[proof.Minimum()];
  }
  std::printf("total: proof %.1f s, %llu nodes; search %.1f s, %llu nodes; slowest search %.1f s\n", proofSeconds,
              static_cast<unsigned long long>(proofNodes), searchSeconds,
              static_cast<unsigned long long>(searchNodes), slowest);
  std::printf("fewest moves, levels:");
  for (const auto& [moves, levels] : spread) std::printf(" %d:%d", moves, levels);
  std::printf("\n");
  return allProved ? 0 : 1;
}
