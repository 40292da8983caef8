// Reports what makes the levels of a level file unsolvable, for authors and tests.
// Exit status: 0 all levels can be solved, 1 at least one cannot, 2 the file
// could not be read.
#include <cstdio>
#include <string>

#include "core/levelcheck.h"
#include "core/levelfile.h"

namespace {

void PrintCounts(const char* label, const std::array<int, prism::kKindCount + 1>& counts, int foreign) {
  std::printf("  %-6s", label);
  for (int kind = 1; kind <= prism::kKindCount; ++kind) std::printf(" %2d", counts[kind]);
  std::printf("   empty %2d", counts[0]);
  if (foreign > 0) std::printf("   values above 12: %d", foreign);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : prism::kLevelFileName;
  prism::LevelTable table;
  const prism::LevelFileReport report = prism::ReadLevelFile(file, table, false);
  if (report.status != prism::LevelFileReport::Status::Loaded) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), report.reason.c_str());
    return 2;
  }

  bool allSolvable = true;
  std::printf("%s: %d levels\n", file.c_str(), table.count);
  std::printf("  kind  ");
  for (int kind = 1; kind <= prism::kKindCount; ++kind) std::printf(" %2d", kind);
  std::printf("\n");
  for (int level = 1; level <= table.count; ++level) {
    const prism::LevelCheck check = prism::CheckLevel(table[level]);
    std::printf("level %d: %s\n", level, check.Solvable() ? "ok" : "CANNOT BE SOLVED");
    PrintCounts("goal", check.goalCounts, check.goalForeign);
    PrintCounts("start", check.startCounts, check.startForeign);
    if (check.stonesDiffer) std::printf("  goal and start hold different stones\n");
    if (check.alreadySolved) std::printf("  start equals goal\n");
    if (check.goalForeign + check.startForeign > 0) std::printf("  holds values above 12\n");
    allSolvable = allSolvable && check.Solvable();
  }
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
