#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/levelcheck.h"
#include "core/levelfile.h"
#include "core/moves.h"
#include "designs.h"
#include "levelset.h"

namespace prism::levelgen {
namespace {

const std::filesystem::path kDataDir = PRISM_DATA_DIR;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const LevelFileReport report = ReadLevelFile(kDataDir / kLevelFileName, table, false);
    ASSERT_EQ(report.status, LevelFileReport::Status::Loaded) << report.reason;
    const auto parsed = ParseSolutions(ReadAll(kDataDir / kSolutionsFileName));
    ASSERT_TRUE(parsed.has_value()) << "solutions.txt is malformed";
    solutions = *parsed;
  }

  LevelTable table;
  std::vector<std::vector<SolutionMove>> solutions;
};

TEST_F(ShippedLevelsTest, FileHoldsWholeRecordsOnly) {
  const auto size = std::filesystem::file_size(kDataDir / kLevelFileName);
  EXPECT_EQ(size % kLevelRecordSize, 0u);
  EXPECT_LE(size / kLevelRecordSize, static_cast<std::uintmax_t>(kMaxLevels));
  EXPECT_GE(table.count, 30);
  EXPECT_EQ(size / kLevelRecordSize, table.count);
}

TEST_F(ShippedLevelsTest, EveryLevelIsSolvedByItsSolution) {
  ASSERT_EQ(solutions.size(), table.count);
  for (int level = 1; level <= table.count; ++level) {
    const LevelRecord& record = table[level];
    EXPECT_TRUE(CheckLevel(record).Solvable()) << "level " << level;
    EXPECT_NE(record.start, record.goal) << "level " << level;
    EXPECT_TRUE(SolutionReachesGoal(record, solutions[static_cast<std::size_t>(level - 1)])) << "level " << level;
  }
}

TEST_F(ShippedLevelsTest, LaterLevelsAreHarder) {
  const auto& first = solutions.front();
  const auto& last = solutions.back();
  EXPECT_EQ(first.size(), 3u);
  EXPECT_GE(last.size(), 25u);

  // The two-way kinds and the diagonals appear in the second half.
  std::set<StoneKind> lateKinds;
  for (int level = table.count / 2; level <= table.count; ++level) {
    for (StoneKind kind : table[level].goal.cells) lateKinds.insert(kind);
  }
  for (StoneKind kind = 1; kind <= kKindCount; ++kind) EXPECT_TRUE(lateKinds.count(kind)) << "kind " << int(kind);

  auto stones = [&](int level) {
    return kCellCount - CheckLevel(table[level]).goalCounts[kEmpty];
  };
  EXPECT_LT(stones(1), stones(table.count));
}

TEST(LevelGeneratorTest, RunAgainGivesTheShippedFilesByteForByte) {
  const LevelSet set = GenerateLevelSet();
  ASSERT_TRUE(set.error.empty()) << set.error;
  const std::vector<std::byte> content = LevelFileContent(set.levels);
  const std::string shipped = ReadAll(kDataDir / kLevelFileName);
  ASSERT_EQ(shipped.size(), content.size());
  EXPECT_EQ(std::memcmp(shipped.data(), content.data(), content.size()), 0);
  EXPECT_EQ(ReadAll(kDataDir / kSolutionsFileName), SolutionsText(set.levels));
}

TEST(LevelGeneratorTest, SolutionsSurviveTheirTextForm) {
  const LevelSet set = GenerateLevelSet();
  ASSERT_TRUE(set.error.empty()) << set.error;
  const auto parsed = ParseSolutions(SolutionsText(set.levels));
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->size(), set.levels.size());
  bool someChoice = false;
  for (std::size_t i = 0; i < set.levels.size(); ++i) {
    EXPECT_EQ((*parsed)[i], set.levels[i].solution) << "level " << i + 1;
    for (const SolutionMove& move : set.levels[i].solution) someChoice |= move.ring != 0;
  }
  EXPECT_TRUE(someChoice) << "no level asks to pick a ring";
}

TEST(LevelGeneratorTest, MalformedSolutionLinesAreRejected) {
  for (const char* text : {"Level 2: 5\n", "Level 1: 0\n", "Level 1: 82\n", "Level 1: 5>\n", "Level 1 5\n",
                           "Level 1: 5x\n"}) {
    EXPECT_FALSE(ParseSolutions(text).has_value()) << text;
  }
  EXPECT_TRUE(ParseSolutions("# note\nLevel 1: 5 41>40\n").has_value());
}

// The cells each move of a solution swaps, smaller first.
std::vector<std::pair<CellIndex, CellIndex>> SwappedPairs(Layout layout, const std::vector<SolutionMove>& solution) {
  std::vector<std::pair<CellIndex, CellIndex>> pairs;
  MoveState state;
  for (const SolutionMove& move : solution) {
    MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Forward, move.stone);
    if (move.ring != 0) outcome = ApplyClick(layout, state, MoveDirection::Forward, move.ring);
    pairs.push_back(std::minmax(outcome.selected, outcome.selected + outcome.offset));
  }
  return pairs;
}

TEST(ScrambleTest, NeverUndoesTheMoveBeforeAndNeverEndsSolved) {
  // Two stones that can only swap with each other: every move would undo the last one.
  LevelDesign pair{"Paar", {".........", ".........", ".........", ".........", "....56...", ".........",
                            ".........", ".........", "........."}};
  SplitMix64 random(1);
  const ScrambleResult result = Scramble(*ParseDesign(pair).layout, 3, random);
  EXPECT_FALSE(result.error.empty());

  // Other seeds than the shipped one must work as well: the designs leave room enough.
  const auto designs = LevelDesigns();
  const int count = static_cast<int>(designs.size());
  for (int level = 1; level <= count; ++level) {
    const LevelDesign& design = designs[static_cast<std::size_t>(level - 1)];
    const int moves = ScrambleMovesFor(level, count);
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SplitMix64 rng(seed);
      const ScrambleResult scrambled = Scramble(*ParseDesign(design).layout, moves, rng);
      EXPECT_TRUE(scrambled.error.empty()) << design.name << ": " << scrambled.error;
      if (!scrambled.error.empty()) continue;
      EXPECT_NE(scrambled.level.record.start, scrambled.level.record.goal) << design.name;
      EXPECT_GE(scrambled.level.solution.size(), static_cast<std::size_t>(moves));
      EXPECT_TRUE(SolutionReachesGoal(scrambled.level.record, scrambled.level.solution)) << design.name;
      const auto pairs = SwappedPairs(scrambled.level.record.start, scrambled.level.solution);
      for (std::size_t i = 1; i < pairs.size(); ++i) EXPECT_NE(pairs[i], pairs[i - 1]) << design.name;
    }
  }
}

TEST(DesignTest, BadPicturesAreNamed) {
  LevelDesign narrow{"schmal", {"........", ".........", ".........", ".........", ".........", ".........",
                                ".........", ".........", "........."}};
  EXPECT_EQ(ParseDesign(narrow).error, "row 1 is not nine cells wide");
  LevelDesign odd{"fremd", {"....x....", ".........", ".........", ".........", ".........", ".........",
                            ".........", ".........", "........."}};
  EXPECT_EQ(ParseDesign(odd).error, "unknown cell 'x'");
}

}  // namespace
}  // namespace prism::levelgen
