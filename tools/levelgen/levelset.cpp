#include "levelset.h"

#include <charconv>
#include <cstring>
#include <sstream>

#include "designs.h"

namespace prism::levelgen {
namespace {

constexpr int kFirstMoves = 3;
constexpr int kLastMoves = 27;

std::optional<CellIndex> ReadCell(std::string_view text) {
  int cell = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
  if (error != std::errc() || end != text.data() + text.size() || cell < 1 || cell > kCellCount) return std::nullopt;
  return cell;
}

std::optional<SolutionMove> ReadMove(std::string_view token) {
  const std::size_t split = token.find('>');
  const auto stone = ReadCell(token.substr(0, split));
  if (!stone) return std::nullopt;
  if (split == std::string_view::npos) return SolutionMove{*stone, 0};
  const auto ring = ReadCell(token.substr(split + 1));
  if (!ring) return std::nullopt;
  return SolutionMove{*stone, *ring};
}

}  // namespace

int ScrambleMovesFor(int level, int levelCount) {
  if (levelCount <= 1) return kFirstMoves;
  return kFirstMoves + (level - 1) * (kLastMoves - kFirstMoves) / (levelCount - 1);
}

LevelSet GenerateLevelSet() {
  LevelSet set;
  const auto designs = LevelDesigns();
  const int count = static_cast<int>(designs.size());
  for (int level = 1; level <= count; ++level) {
    const LevelDesign& design = designs[static_cast<std::size_t>(level - 1)];
    const std::string where = "level " + std::to_string(level) + " (" + design.name + "): ";
    const ParsedDesign parsed = ParseDesign(design);
    if (!parsed.layout) {
      set.error = where + parsed.error;
      return set;
    }
    // Each level draws from its own sequence, so changing one design leaves the others as they were.
    SplitMix64 random(kLevelSetSeed + static_cast<std::uint64_t>(level));
    ScrambleResult scrambled = Scramble(*parsed.layout, ScrambleMovesFor(level, count), random);
    if (!scrambled.error.empty()) {
      set.error = where + scrambled.error;
      return set;
    }
    set.levels.push_back(std::move(scrambled.level));
  }
  return set;
}

std::vector<std::byte> LevelFileContent(const std::vector<ScrambledLevel>& levels) {
  std::vector<std::byte> content(levels.size() * kLevelRecordSize);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::memcpy(content.data() + i * kLevelRecordSize, &levels[i].record, kLevelRecordSize);
  }
  return content;
}

std::string SolutionsText(const std::vector<ScrambledLevel>& levels) {
  std::ostringstream out;
  out << "# Prismatika: Lösungen der Level in prism.dat, je Level die Klicks in ihrer Reihenfolge.\n"
      << "# Felder 1 bis 81 zeilenweise von links oben; \"41>40\" heißt: Stein auf 41 anklicken,\n"
      << "# dann den Ring auf 40.\n";
  const auto designs = LevelDesigns();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    out << "Level " << i + 1;
    if (i < designs.size()) out << " (" << designs[i].name << ")";
    out << ", " << levels[i].solution.size() << " Züge:";
    for (const SolutionMove& move : levels[i].solution) {
      out << ' ' << move.stone;
      if (move.ring != 0) out << '>' << move.ring;
    }
    out << '\n';
  }
  return out.str();
}

std::optional<std::vector<std::vector<SolutionMove>>> ParseSolutions(std::string_view text) {
  std::vector<std::vector<SolutionMove>> solutions;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::string expectedStart = "Level " + std::to_string(solutions.size() + 1);
    const std::size_t colon = line.find(':');
    if (line.rfind(expectedStart, 0) != 0 || colon == std::string::npos) return std::nullopt;
    std::istringstream tokens(line.substr(colon + 1));
    std::vector<SolutionMove> moves;
    std::string token;
    while (tokens >> token) {
      const auto move = ReadMove(token);
      if (!move) return std::nullopt;
      moves.push_back(*move);
    }
    solutions.push_back(std::move(moves));
  }
  return solutions;
}

}  // namespace prism::levelgen
