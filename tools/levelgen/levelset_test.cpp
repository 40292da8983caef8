/*
 * Checks the shipped level set and the generator pieces it is built from. The fixture's SetUp
 * reads the level file and the solutions text from the data directory. It asserts that both parse
 * and that they hold one solution per level, so each fixture test can pair table[level] (counted
 * from 1) with solutions[level - 1]. The fixture tests check the file's shape, that each solution
 * plays, that difficulty rises, that shallow levels come out again byte for byte, and that the
 * solutions text is exactly what the generator writes. The free tests use small hand-made pictures
 * to exercise parsing, mirroring, scrambling and design errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// PRISM_DATA_DIR must be defined as a preprocessor macro when this file is compiled, or it does
// not build.
const std::filesystem::path kDataDir = PRISM_DATA_DIR;

// Reads in binary mode so bytes compare exactly with generator output, with no newline
// translation; a file that cannot be opened yields an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const LevelFileReport report = ReadLevelFile(kDataDir / kLevelFileName, table, false);
    // A fatal failure in SetUp makes gtest skip the test body, so no test ever indexes a table or
    // solution list that failed to load.
    ASSERT_EQ(report.error.kind, FileError::Kind::None) << report.error.reason;
    const auto parsed = ParseSolutions(ReadAll(kDataDir / kSolutionsFileName), &names);
    ASSERT_TRUE(parsed.has_value()) << "solutions.txt is malformed";
    solutions = *parsed;
    ASSERT_EQ(solutions.size(), table.count);
  }

  LevelTable table;
  std::vector<std::vector<SolutionMove>> solutions;
  std::vector<std::string> names;
};

// Checks that the file holds no short trailing record, that it stays within kMaxLevels, and that
// its record count matches both the table and kShippedLevelCount.
TEST_F(ShippedLevelsTest, FileHoldsWholeRecordsOnly) {
  const auto size = std::filesystem::file_size(kDataDir / kLevelFileName);
  EXPECT_EQ(size % kLevelRecordSize, 0u);
  EXPECT_LE(size / kLevelRecordSize, static_cast<std::uintmax_t>(kMaxLevels));
  EXPECT_EQ(table.count, kShippedLevelCount);
  EXPECT_EQ(size / kLevelRecordSize, table.count);
}

TEST_F(ShippedLevelsTest, EveryLevelIsSolvedByItsSolution) {
  ASSERT_EQ(solutions.size(), table.count);
  // Levels count from 1 in the table but from 0 in solutions, hence the level - 1 index below.
  for (int level = 1; level <= table.count; ++level) {
    const LevelRecord& record = table[level];
    EXPECT_TRUE(CheckLevel(record).PassesQuickChecks()) << "level " << level;
    // A start equal to its goal would be solved before any move.
    EXPECT_NE(record.start, record.goal) << "level " << level;
    EXPECT_TRUE(SolutionReachesGoal(record, solutions[static_cast<std::size_t>(level - 1)])) << "level " << level;
  }
}

TEST_F(ShippedLevelsTest, LaterLevelsAreHarder) {
  // Every solution shipped is a shortest one (the shipped-set test proves
  // it), so its length is the level's difficulty.
  const auto& first = solutions.front();
  const auto& last = solutions.back();
  // The first level takes exactly three moves, the last at least twenty, and the first five at
  // most five each.
  EXPECT_EQ(first.size(), 3u);
  EXPECT_GE(last.size(), 20u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_LE(solutions[i].size(), 5u) << "level " << i + 1;
  for (std::size_t i = 1; i < solutions.size(); ++i) {
    EXPECT_LE(solutions[i - 1].size(), solutions[i].size()) << "level " << i + 1;
  }

  // The first levels use the four straight arrows only; the two-way kinds
  // and the diagonals all appear in the second half.
  for (int level = 1; level <= 5; ++level) {
    for (StoneKind kind : table[level].goal.cells) {
      EXPECT_TRUE(kind == kEmpty || (kind >= 3 && kind <= 6)) << "level " << level << " kind " << int(kind);
    }
  }
  std::set<StoneKind> lateKinds;
  // The second half begins at count / 2 by integer division; with 60 levels it covers levels 30 to
  // 60.
  for (int level = table.count / 2; level <= table.count; ++level) {
    for (StoneKind kind : table[level].goal.cells) lateKinds.insert(kind);
  }
  // Kind 0 is left out, so every stone kind from 1 to kKindCount must appear somewhere in the late
  // goals.
  for (StoneKind kind = 1; kind <= kKindCount; ++kind) EXPECT_TRUE(lateKinds.count(kind)) << "kind " << int(kind);

  auto stones = [&](int level) {
    // The stone count is the number of cells minus the goal's empty cells.
    return kCellCount - CheckLevel(table[level]).goalCounts[kEmpty];
  };
  EXPECT_LT(stones(1), stones(table.count));
}

// Proving every level again takes minutes (levelgen does it); the shallow
// levels are made again here, each from its own design and random sequence,
// and must come out byte for byte as shipped.
TEST_F(ShippedLevelsTest, ShallowLevelsAreMadeAgainAsShipped) {
  // The loop stops at the first solution longer than this; because solution lengths never decrease
  // (LaterLevelsAreHarder), every level after it is deeper too.
  constexpr std::size_t kDeepestRemade = 12;
  const DesignPool pool = DesignedGoals();
  ASSERT_TRUE(pool.error.empty()) << pool.error;
  int remade = 0;
  for (int level = 1; level <= table.count; ++level) {
    const auto& solution = solutions[static_cast<std::size_t>(level - 1)];
    if (solution.size() > kDeepestRemade) break;
    SCOPED_TRACE(testing::Message() << "level " << level);
    const auto design = std::find_if(pool.goals.begin(), pool.goals.end(),
                                     [&](const DesignedGoal& g) { return g.goal == table[level].goal; });
    ASSERT_NE(design, pool.goals.end()) << "goal is none of the designs";
    // place is the design's position in the pool counted from 1, and it also selects the intended
    // move count.
    const int place = static_cast<int>(design - pool.goals.begin()) + 1;
    const GeneratedLevel again = GenerateLevel(*design, place, IntendedMovesFor(place));
    ASSERT_TRUE(again.error.empty()) << again.error;
    EXPECT_EQ(again.level.record, table[level]);
    EXPECT_EQ(again.level.solution, solution);
    // minimum equal to the shipped length means the regenerated solution is proved as short as the
    // shipped one.
    EXPECT_EQ(again.minimum, static_cast<int>(solution.size()));
    EXPECT_EQ(again.level.name, names[static_cast<std::size_t>(level - 1)]);
    ++remade;
  }
  // The 12-move cut must still cover at least 40 levels, or the test checks too little of the set.
  EXPECT_GE(remade, 40);
}

TEST_F(ShippedLevelsTest, SolutionsFileIsWhatTheGeneratorWrites) {
  std::vector<ScrambledLevel> levels;
  bool someChoice = false;
  for (int level = 1; level <= table.count; ++level) {
    const auto i = static_cast<std::size_t>(level - 1);
    levels.push_back({table[level], solutions[i], names[i]});
    // A nonzero ring marks a move where the stone offers a choice of ring, so the set must
    // exercise the two-click form at least once.
    for (const SolutionMove& move : solutions[i]) someChoice |= move.ring != 0;
  }
  EXPECT_EQ(ReadAll(kDataDir / kSolutionsFileName), SolutionsText(levels));
  // Only the lengths of the level bytes are compared here.
  EXPECT_EQ(ReadAll(kDataDir / kLevelFileName).size(), LevelFileContent(levels).size());
  EXPECT_TRUE(someChoice) << "no level asks to pick a ring";
}

TEST(LevelGeneratorTest, SolutionsSurviveTheirTextForm) {
  LevelRecord record;
  // {5, 0} is a click on cell 5 with no ring; {41, 40} is a click on cell 41 followed by ring cell
  // 40. The second level has an empty name, so an empty name must survive the round trip too.
  std::vector<ScrambledLevel> levels{{record, {{5, 0}, {41, 40}}, "Eins"}, {record, {{81, 72}}, ""}};
  std::vector<std::string> names;
  const auto parsed = ParseSolutions(SolutionsText(levels), &names);
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->size(), 2u);
  EXPECT_EQ((*parsed)[0], levels[0].solution);
  EXPECT_EQ((*parsed)[1], levels[1].solution);
  EXPECT_EQ(names, (std::vector<std::string>{"Eins", ""}));
}

// A goal whose few stones only ever shuttle back and forth: every scramble
// is undone in far fewer moves than meant, and the generator says so.
TEST(LevelGeneratorTest, ScramblesSolvedInFarFewerMovesAreRejected) {
  // Nine rows of nine cells; only row 4 holds stones.
  LevelDesign small{"Klein", {".........", ".........", ".........", "..13131..", ".........", ".........",
                              ".........", ".........", "........."}};
  const GeneratedLevel level = GenerateLevel({small.name, *ParseDesign(small).layout}, 1, 12);
  EXPECT_NE(level.error.find("proved to need 10 or more"), std::string::npos) << level.error;

  // The same goal scrambled a little is accepted, with an optimal solution.
  const GeneratedLevel shallow = GenerateLevel({small.name, *ParseDesign(small).layout}, 1, 2);
  ASSERT_TRUE(shallow.error.empty()) << shallow.error;
  EXPECT_EQ(shallow.minimum, static_cast<int>(shallow.level.solution.size()));
  EXPECT_GE(shallow.minimum, ShortestAcceptedFor(2));
  EXPECT_TRUE(SolutionReachesGoal(shallow.level.record, shallow.level.solution));
}

// CellAt takes (row, column). Mirroring maps column c to 8 - c, so the stone at row 0, column 0
// lands at CellAt(0, 8); turning maps row r to 8 - r, so it lands at CellAt(8, 0).
TEST(DesignTest, MirrorImagesTurnTheArrowsAlong) {
  LevelDesign arrows{"Pfeile", {"A........", ".........", ".........", ".........", "....6....", ".........",
                                ".........", ".........", ".......39"}};
  const Layout layout = *ParseDesign(arrows).layout;
  const Layout mirrored = MirroredLeftRight(layout);
  EXPECT_EQ(mirrored[CellAt(0, 8)], 12);  // down-right becomes down-left
  EXPECT_EQ(mirrored[CellAt(4, 4)], 5);
  EXPECT_EQ(mirrored[CellAt(8, 1)], 3);
  EXPECT_EQ(mirrored[CellAt(8, 0)], 11);  // up-left becomes up-right
  const Layout turned = TurnedUpsideDown(layout);
  EXPECT_EQ(turned[CellAt(8, 0)], 11);  // down-right becomes up-right
  EXPECT_EQ(turned[CellAt(0, 7)], 4);
  EXPECT_EQ(turned[CellAt(0, 8)], 12);  // up-left becomes down-left
  // Each transform undone by itself must give back the original layout.
  EXPECT_EQ(MirroredLeftRight(mirrored), layout);
  EXPECT_EQ(TurnedUpsideDown(turned), layout);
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
  // Returns one pair per move, so a solution of n moves yields n pairs.
  std::vector<std::pair<CellIndex, CellIndex>> pairs;
  MoveState state;
  for (const SolutionMove& move : solution) {
    MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Forward, move.stone);
    // When the move has a ring, a second click picks it; the outcome of that click is the one
    // recorded.
    if (move.ring != 0) outcome = ApplyClick(layout, state, MoveDirection::Forward, move.ring);
    // minmax orders each pair, so a swap and its undoing (the same two cells in the other order)
    // compare equal.
    pairs.push_back(std::minmax(outcome.selected, outcome.selected + outcome.offset));
  }
  return pairs;
}

TEST(ScrambleTest, NeverUndoesTheMoveBeforeAndNeverEndsSolved) {
  // Two stones that can only swap with each other: every move would undo the last one.
  LevelDesign pair{"Paar", {".........", ".........", ".........", ".........", "....56...", ".........",
                            ".........", ".........", "........."}};
  SplitMix64 random(1);
  // After the first swap, the only move left undoes it, so each walk runs into a dead end and
  // Scramble must report an error.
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
      // A failed scramble has no level to check, so the remaining checks are skipped for it.
      if (!scrambled.error.empty()) continue;
      EXPECT_NE(scrambled.level.record.start, scrambled.level.record.goal) << design.name;
      // The walk goes on past the requested count while the start still equals the goal, so the
      // solution can only be longer.
      EXPECT_GE(scrambled.level.solution.size(), static_cast<std::size_t>(moves));
      EXPECT_TRUE(SolutionReachesGoal(scrambled.level.record, scrambled.level.solution)) << design.name;
      const auto pairs = SwappedPairs(scrambled.level.record.start, scrambled.level.solution);
      // Neighbouring equal pairs would mean a move undoes the one before it.
      for (std::size_t i = 1; i < pairs.size(); ++i) EXPECT_NE(pairs[i], pairs[i - 1]) << design.name;
    }
  }
}

TEST(DesignTest, BadPicturesAreNamed) {
  LevelDesign narrow{"schmal", {"........", ".........", ".........", ".........", ".........", ".........",
                                ".........", ".........", "........."}};
  // Rows are numbered from 1 in the message, and row 1 here is eight cells wide.
  EXPECT_EQ(ParseDesign(narrow).error, "row 1 is not nine cells wide");
  LevelDesign odd{"fremd", {"....x....", ".........", ".........", ".........", ".........", ".........",
                            ".........", ".........", "........."}};
  EXPECT_EQ(ParseDesign(odd).error, "unknown cell 'x'");
}

}  // namespace
}  // namespace prism::levelgen
