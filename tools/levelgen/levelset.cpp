/*
 * Builds the shipped level set and its solutions text from the designed goals. GenerateLevelSet
 * walks DesignedGoals in order and calls GenerateLevel for each goal, which scrambles the goal and
 * has the solver prove the shortest solution within ProofLimits. It keeps the first
 * kShippedLevelCount successes, sorted by proven length. LevelFileContent and SolutionsText write
 * the records and click lists, and ParseSolutions reads the text back through ReadMove and
 * ReadCell.
 */
#include "levelset.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>

#include "designs.h"

namespace prism::levelgen {
namespace {

constexpr int kFirstMoves = 3;
constexpr int kLastMoves = 28;
constexpr int kScramblesPerLevel = 12;

// Accepts only a whole decimal number from 1 to kCellCount. Empty text, a plus sign, trailing
// characters or an out-of-range value give nothing.
std::optional<CellIndex> ReadCell(std::string_view text) {
  int cell = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
  if (error != std::errc() || end != text.data() + text.size() || cell < 1 || cell > kCellCount) return std::nullopt;
  return cell;
}

// "41>40" gives stone 41 and ring 40, while a bare "41" gives ring 0, the form SolutionsText
// writes for a move without a ring. Both halves must be valid cells, so "41>" and ">40" fail.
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

// Spreads the moves linearly with integer division. For 99 levels, level 50 gets 3 + 49 * 25 / 98
// = 15 and level 99 gets 28. A count of one or less returns kFirstMoves, which avoids a division
// by zero.
int ScrambleMovesFor(int level, int levelCount) {
  if (levelCount <= 1) return kFirstMoves;
  return kFirstMoves + (level - 1) * (kLastMoves - kFirstMoves) / (levelCount - 1);
}

// Places past kShippedLevelCount, reached when designs fail, stay at the last level's kLastMoves.
int IntendedMovesFor(int place) {
  return ScrambleMovesFor(std::min(place, kShippedLevelCount), kShippedLevelCount);
}

// Allows a fifth below, rounded down: 28 accepts 23 or more and 15 accepts 12 or more, while any
// value under 5 accepts only itself.
int ShortestAcceptedFor(int intended) { return intended - intended / 5; }

SolverLimits ProofLimits() {
  SolverLimits limits;
  limits.maxNodes = 2000000;
  limits.tableEntries = std::size_t{1} << 20;
  return limits;
}

GeneratedLevel GenerateLevel(const DesignedGoal& design, int place, int intended) {
  GeneratedLevel generated;
  // Each design draws from its own sequence, so changing one leaves the others as they were.
  SplitMix64 random(kLevelSetSeed + static_cast<std::uint64_t>(place));
  const int shortest = ShortestAcceptedFor(intended);
  // Retries continue the same random sequence, so each try scrambles differently yet the outcome
  // repeats on every run. A Scramble error ends the level at once instead of counting as a failed
  // try.
  while (generated.scrambles < kScramblesPerLevel) {
    ++generated.scrambles;
    ScrambleResult scrambled = Scramble(design.goal, intended, random);
    if (!scrambled.error.empty()) {
      generated.error = scrambled.error;
      return generated;
    }
    SolverLimits limits = ProofLimits();
    limits.knownSolution = scrambled.level.solution;
    const SolveResult proof = Solve(scrambled.level.record, limits);
    // The scramble is rejected when the solver does not reach Solved within the limits or proves a
    // minimum below the accepted bound. An accepted level keeps the proof's solution in place of
    // the scramble's walk.
    if (proof.status != SolveStatus::Solved || proof.Minimum() < shortest) continue;
    generated.level = std::move(scrambled.level);
    generated.level.solution = proof.solution;
    generated.level.name = design.name;
    generated.minimum = proof.Minimum();
    return generated;
  }
  generated.error = "no scramble of " + std::to_string(intended) + " moves proved to need " +
                    std::to_string(shortest) + " or more in " + std::to_string(kScramblesPerLevel) + " tries";
  return generated;
}

LevelSet GenerateLevelSet(const std::function<void(int place, const GeneratedLevel&)>& progress) {
  LevelSet set;
  const DesignPool pool = DesignedGoals();
  if (!pool.error.empty()) {
    set.error = pool.error;
    return set;
  }
  std::vector<GeneratedLevel> generated;
  std::string lastError;
  // place counts pool positions, not accepted levels, so a failed design still gives later ones
  // more intended moves. progress hears of failures too.
  for (std::size_t i = 0; i < pool.goals.size() && generated.size() < kShippedLevelCount; ++i) {
    const DesignedGoal& design = pool.goals[i];
    const int place = static_cast<int>(i) + 1;
    const int intended = IntendedMovesFor(place);
    GeneratedLevel level = GenerateLevel(design, place, intended);
    if (progress) progress(place, level);
    if (!level.error.empty()) {
      lastError = "design " + std::to_string(place) + " (" + design.name + "): " + level.error;
      continue;
    }
    generated.push_back(std::move(level));
  }
  if (generated.size() < kShippedLevelCount) {
    set.error = "only " + std::to_string(generated.size()) + " levels made; last fault: " + lastError;
    return set;
  }
  // The sort is stable, so equal minimums keep their pool order, and minimums stays parallel to
  // levels.
  std::stable_sort(generated.begin(), generated.end(),
                   [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.minimum < b.minimum; });
  for (GeneratedLevel& level : generated) {
    set.minimums.push_back(level.minimum);
    set.levels.push_back(std::move(level.level));
  }
  return set;
}

std::vector<std::byte> LevelFileContent(const std::vector<ScrambledLevel>& levels) {
  // Copies each record's bytes as they lie in memory, with no header; an empty list gives an empty
  // result.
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
      << "# dann den Ring auf 40. Keine Lösung geht mit weniger Zügen (vom Löser bewiesen).\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    out << "Level " << i + 1;
    if (!levels[i].name.empty()) out << " (" << levels[i].name << ")";
    out << ", " << levels[i].solution.size() << " Züge:";
    for (const SolutionMove& move : levels[i].solution) {
      out << ' ' << move.stone;
      if (move.ring != 0) out << '>' << move.ring;
    }
    out << '\n';
  }
  return out.str();
}

std::optional<std::vector<std::vector<SolutionMove>>> ParseSolutions(std::string_view text,
                                                                      std::vector<std::string>* names) {
  std::vector<std::vector<SolutionMove>> solutions;
  std::istringstream in{std::string(text)};
  std::string line;
  // Level lines must be numbered from 1 with no gaps and contain a colon. Empty lines and '#'
  // lines, such as SolutionsText's header, are skipped.
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::string expectedStart = "Level " + std::to_string(solutions.size() + 1);
    const std::size_t colon = line.find(':');
    if (line.rfind(expectedStart, 0) != 0 || colon == std::string::npos) return std::nullopt;
    if (names) {
      const std::size_t open = line.find(" (");
      const std::size_t close = line.rfind(')', colon);
      // A name counts only when " (" directly follows the number and a ')' comes before the first
      // colon. Otherwise an empty name keeps names aligned with solutions.
      const bool named = open == expectedStart.size() && close != std::string::npos && close > open;
      names->push_back(named ? line.substr(open + 2, close - open - 2) : std::string());
    }
    // Everything after the first colon is split on whitespace, so a line with no moves gives an
    // empty solution. A bad token drops the whole result, though names already pushed stay.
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
