// Reports for authors and tests what a level file holds: per level the stone
// counts, what makes a level unsolvable, the fewest moves that solve it and
// whether the solution shipped with it is one of the shortest.
//
//   prismcheck [--solutions FILE] [--nodes N] [--threads N] [--solve LEVEL] [level file]
//
// The solutions are read from solutions.txt beside the level file unless
// another file is named. --nodes bounds the search per level (0: none).
// --threads shares each search out over that many threads (default: one a
// processor core).
// --solve prints an optimal solution of one level as a line of solutions.txt.
// Instead of a level file it reads one level in the editor's text form
// (core/leveltext.h), from a file or, named "-", from standard input, so a
// level from a mail or a post can be checked as it is.
//
// Exit status: 0 all levels can be solved and every shipped solution plays,
// 1 at least one cannot or a shipped solution fails, 2 a file could not be
// read or the command line is wrong.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/levelcheck.h"
#include "core/levelfile.h"
#include "core/leveltext.h"
#include "core/solver.h"
#include "levelset.h"

namespace {

constexpr std::uint64_t kDefaultNodes = 20'000'000;

struct Options {
  std::string levelFile = prism::kLevelFileName;
  std::optional<std::string> solutionsFile;
  std::uint64_t nodes = kDefaultNodes;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  int solveLevel = 0;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  bool haveFile = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--solutions") {
      options.solutionsFile = value();
      if (!options.solutionsFile) return std::nullopt;
    } else if (arg == "--nodes" || arg == "--solve" || arg == "--threads") {
      const auto text = value();
      if (!text) return std::nullopt;
      char* end = nullptr;
      const unsigned long long number = std::strtoull(text->c_str(), &end, 10);
      if (text->empty() || *end != '\0') return std::nullopt;
      if (arg == "--nodes") options.nodes = number;
      if (arg == "--threads") {
        if (number < 1 || number > 64) return std::nullopt;
        options.threads = static_cast<unsigned>(number);
      }
      if (arg == "--solve") {
        if (number < 1 || number > prism::kMaxLevels) return std::nullopt;
        options.solveLevel = static_cast<int>(number);
      }
    } else if (!haveFile && !arg.starts_with("--")) {
      options.levelFile = arg;
      haveFile = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

void PrintCounts(const char* label, const std::array<int, prism::kKindCount + 1>& counts, int foreign) {
  std::printf("  %-6s", label);
  for (int kind = 1; kind <= prism::kKindCount; ++kind) std::printf(" %2d", counts[kind]);
  std::printf("   empty %2d", counts[0]);
  if (foreign > 0) std::printf("   values above 12: %d", foreign);
  std::printf("\n");
}

std::string MovesText(const std::vector<prism::SolutionMove>& moves) {
  std::string text;
  for (const prism::SolutionMove& move : moves) {
    text += ' ' + std::to_string(move.stone);
    if (move.ring != 0) text += '>' + std::to_string(move.ring);
  }
  return text;
}

// The shipped solutions, or an empty list when there are none to read; nothing
// when the file is there but malformed.
std::optional<std::vector<std::vector<prism::SolutionMove>>> ReadSolutions(const Options& options) {
  const std::filesystem::path file = options.solutionsFile
                                         ? std::filesystem::path(*options.solutionsFile)
                                         : std::filesystem::path(options.levelFile).parent_path() /
                                               prism::levelgen::kSolutionsFileName;
  std::ifstream in(file);
  if (!in) {
    if (options.solutionsFile) return std::nullopt;
    return std::vector<std::vector<prism::SolutionMove>>{};
  }
  std::stringstream text;
  text << in.rdbuf();
  return prism::levelgen::ParseSolutions(text.str());
}

// Whether the level needs a search to tell. A value above 12 rules nothing
// out: it is a stone without an arrow, and other stones swap with it.
bool NeedsSearch(const prism::LevelCheck& check) {
  return !check.stonesDiffer && !check.emptyCellsDiffer && !check.alreadySolved;
}

prism::SolverLimits Limits(const Options& options) {
  prism::SolverLimits limits;
  limits.maxNodes = options.nodes;
  limits.threads = options.threads;
  limits.tableEntries = std::size_t{1} << 22;
  return limits;
}

// A level in text form starts, after blank space, with its header; the
// first byte of a level file is a stone kind.
bool IsLevelText(std::string_view bytes) {
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start).starts_with("Prismatika-Level");
}

enum class Input { Unreadable, LevelFile, LevelText };

// The levels of the file, or the level of the text in it; Unreadable after a message.
Input ReadLevels(const std::string& file, prism::LevelTable& table, prism::LevelFileReport& report) {
  std::string bytes;
  if (file == "-") {
    std::ostringstream in;
    in << std::cin.rdbuf();
    bytes = in.str();
  } else {
    std::ifstream in(file, std::ios::binary);
    char head[256];
    in.read(head, sizeof head);
    bytes.assign(head, static_cast<std::size_t>(in.gcount()));
    if (IsLevelText(bytes)) {
      std::ostringstream rest;
      rest << in.rdbuf();
      bytes += rest.str();
    } else {
      report = prism::ReadLevelFile(file, table, false);
      if (report.error) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), report.error.reason.c_str());
        return Input::Unreadable;
      }
      return Input::LevelFile;
    }
  }
  const prism::LevelTextResult text = prism::ParseLevelText(bytes);
  if (!text.level) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), text.error.c_str());
    return Input::Unreadable;
  }
  table = prism::LevelTable{};
  table[1] = *text.level;
  table.count = 1;
  return Input::LevelText;
}

int SolveOne(const Options& options, const prism::LevelTable& table) {
  if (options.solveLevel > table.count) {
    std::fprintf(stderr, "%s: there is no level %d\n", options.levelFile.c_str(), options.solveLevel);
    return 2;
  }
  const prism::SolveResult result = prism::Solve(table[options.solveLevel], Limits(options));
  switch (result.status) {
    case prism::SolveStatus::Solved:
      std::printf("Level %d, %zu Züge:%s\n", options.solveLevel, result.solution.size(),
                  MovesText(result.solution).c_str());
      return 0;
    case prism::SolveStatus::Unsolvable:
      std::fprintf(stderr, "level %d cannot be solved: %s\n", options.solveLevel, result.reason.c_str());
      return 1;
    case prism::SolveStatus::Unknown:
      break;
  }
  std::fprintf(stderr, "level %d: no proof within %llu nodes; at least %d moves", options.solveLevel,
               static_cast<unsigned long long>(result.nodes), result.lowerBound);
  if (result.upperBound >= 0) std::fprintf(stderr, ", at most %d:%s", result.upperBound, MovesText(result.solution).c_str());
  std::fprintf(stderr, "\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: prismcheck [--solutions FILE] [--nodes N] [--threads N] [--solve LEVEL] [level file]\n");
    return 2;
  }
  const std::string& file = options->levelFile;
  prism::LevelTable table;
  prism::LevelFileReport report;
  const Input input = ReadLevels(file, table, report);
  if (input == Input::Unreadable) return 2;
  if (options->solveLevel != 0) return SolveOne(*options, table);

  // The solutions beside a level file belong to that file, not to a level passed on as text.
  const auto solutions = input == Input::LevelText && !options->solutionsFile
                             ? std::optional<std::vector<std::vector<prism::SolutionMove>>>(std::in_place)
                             : ReadSolutions(*options);
  if (!solutions) {
    std::fprintf(stderr, "%s: cannot read the solutions\n", options->solutionsFile->c_str());
    return 2;
  }

  bool allSolvable = true;
  std::map<int, int> minimums;  // fewest moves -> levels
  int unproved = 0;
  std::printf("%s: %d levels\n", file.c_str(), table.count);
  std::printf("  kind  ");
  for (int kind = 1; kind <= prism::kKindCount; ++kind) std::printf(" %2d", kind);
  std::printf("\n");
  for (int level = 1; level <= table.count; ++level) {
    const prism::LevelRecord& record = table[level];
    const prism::LevelCheck check = prism::CheckLevel(record);
    const std::vector<prism::SolutionMove>* shipped =
        static_cast<std::size_t>(level) <= solutions->size() ? &(*solutions)[static_cast<std::size_t>(level - 1)]
                                                             : nullptr;
    const bool shippedPlays = shipped && prism::SolutionReachesGoal(record, *shipped);
    prism::SolveResult result;
    if (NeedsSearch(check)) {
      prism::SolverLimits limits = Limits(*options);
      if (shippedPlays) limits.knownSolution = *shipped;
      result = prism::Solve(record, limits);
    } else {
      result.status = prism::SolveStatus::Unsolvable;
    }
    const bool solvable = result.status != prism::SolveStatus::Unsolvable;

    std::printf("level %d: %s\n", level, solvable ? "ok" : "CANNOT BE SOLVED");
    PrintCounts("goal", check.goalCounts, check.goalForeign);
    PrintCounts("start", check.startCounts, check.startForeign);
    if (check.stonesDiffer) std::printf("  goal and start hold different stones\n");
    if (check.emptyCellsDiffer) std::printf("  goal and start leave different cells empty\n");
    if (check.alreadySolved) std::printf("  start equals goal\n");
    if (check.goalForeign + check.startForeign > 0) std::printf("  holds values above 12\n");
    if (NeedsSearch(check) && !solvable) std::printf("  %s\n", result.reason.c_str());

    if (result.status == prism::SolveStatus::Solved) {
      std::printf("  fewest moves: %d (proved; %llu nodes, %.2f s)\n", result.Minimum(),
                  static_cast<unsigned long long>(result.nodes), result.seconds);
      ++minimums[result.Minimum()];
    } else if (result.status == prism::SolveStatus::Unknown) {
      std::printf("  fewest moves: at least %d", result.lowerBound);
      if (result.upperBound >= 0) std::printf(", at most %d", result.upperBound);
      std::printf(" (no proof within %llu nodes, %.2f s)\n", static_cast<unsigned long long>(result.nodes),
                  result.seconds);
      ++unproved;
    }

    if (shipped) {
      const int length = static_cast<int>(shipped->size());
      if (!shippedPlays) {
        std::printf("  shipped solution: %d moves, DOES NOT REACH THE GOAL\n", length);
        allSolvable = false;
      } else if (result.status == prism::SolveStatus::Solved) {
        if (length == result.Minimum()) {
          std::printf("  shipped solution: %d moves, optimal\n", length);
        } else {
          std::printf("  shipped solution: %d moves, not optimal:%s\n", length, MovesText(result.solution).c_str());
        }
      } else if (result.status == prism::SolveStatus::Unknown) {
        std::printf("  shipped solution: %d moves, not proved optimal\n", length);
      }
    }
    allSolvable = allSolvable && solvable;
  }
  if (solutions->size() > table.count) {
    std::printf("solutions for %zu levels, but the file holds %d\n", solutions->size(), table.count);
    allSolvable = false;
  }

  if (!minimums.empty()) {
    std::printf("fewest moves, levels:");
    for (const auto& [moves, levels] : minimums) std::printf(" %d:%d", moves, levels);
    std::printf("\n");
  }
  if (unproved > 0) std::printf("not proved: %d levels\n", unproved);
  if (report.ignoredRecords > 0) {
    std::printf("file fault: %ju records beyond level 99 are ignored\n", report.ignoredRecords);
    allSolvable = false;
  }
  if (report.trailingBytes > 0) {
    std::printf("file fault: a short last record of %ju bytes is ignored\n", report.trailingBytes);
    allSolvable = false;
  }
  return allSolvable ? 0 : 1;
}
