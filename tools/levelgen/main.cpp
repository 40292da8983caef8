// Writes the shipped level file and the solutions beside it:
//   levelgen [output directory, default "data"]
// Every level is proved optimal on the way, which takes some minutes.
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "core/filesystem.h"
#include "core/levelfile.h"
#include "levelset.h"

namespace {

// Prints the reason to stderr and returns false, so main can stop with status 1.
bool Write(const std::filesystem::path& file, std::span<const std::byte> content) {
  const prism::FileError error = prism::WriteFileReplacing(file, content);
  if (error) {
    std::fprintf(stderr, "levelgen: cannot write %s: %s\n", file.string().c_str(), error.reason.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // More than one argument is a usage error with status 2.
  if (argc > 2) {
    std::fprintf(stderr, "usage: levelgen [output directory]\n");
    return 2;
  }
  // A relative path, so the default resolves against the current working directory.
  const std::filesystem::path directory = argc == 2 ? argv[1] : "data";

  const prism::levelgen::LevelSet set =
      prism::levelgen::GenerateLevelSet([](int place, const prism::levelgen::GeneratedLevel& level) {
        if (level.error.empty()) {
          std::printf("design %3d %-26s %2d moves, %d scrambles tried\n", place, level.level.name.c_str(),
                      level.minimum, level.scrambles);
        } else {
          std::printf("design %3d passed over: %s\n", place, level.error.c_str());
        }
        // Flushing makes progress visible during the minutes-long run even when stdout is piped.
        std::fflush(stdout);
      });
  // On a set error nothing is written.
  if (!set.error.empty()) {
    std::fprintf(stderr, "levelgen: %s\n", set.error.c_str());
    return 1;
  }
  const auto levels = prism::levelgen::LevelFileContent(set.levels);
  const std::string solutions = prism::levelgen::SolutionsText(set.levels);
  // The level file is written first; if that fails, the solutions file is not attempted.
  if (!Write(directory / prism::kLevelFileName, levels) ||
      !Write(directory / prism::levelgen::kSolutionsFileName, std::as_bytes(std::span(solutions)))) {
    return 1;
  }
  std::printf("levelgen: %zu levels written to %s\n", set.levels.size(), directory.string().c_str());
  return 0;
}
