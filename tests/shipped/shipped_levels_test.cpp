#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/levelfile.h"
#include "core/solver.h"
#include "game/rules/gameflow.h"
#include "game/rules/resultwindow.h"
#include "levelset.h"

namespace prism {
namespace {

const std::filesystem::path kDataDir = PRISM_DATA_DIR;

// A window that only keeps what the game flow asks of it; the result window
// applies its bonus as the real one does.
class PlayingView : public GameView, public ResultView {
 public:
  explicit PlayingView(GameState& state) : state_(state) {}

  void ShowZiffer(std::int32_t, std::uint16_t) override {}
  void ShowZiel() override {}
  void SpielfeldPaint() override {}
  void ShowStone(CellIndex) override {}
  void ShowRing() override {}
  void SetNextChanceEnabled(bool) override {}
  void SetSpielfeldEnabled(bool) override {}
  void ShowNextVersuchPanel(const std::string&, const std::string&) override { ++lostAttempts; }
  void HideNextVersuchPanel() override {}
  void ShowGameOver(const std::string& text) override { gameOver = text; }
  void HideGameOver() override {}
  void StartClock() override { clock = true; }
  void StopClock() override { clock = false; }
  bool ClockRunning() const override { return clock; }
  ScreenPoint WindowPosition() const override { return {}; }
  ScreenSize WindowSize() const override { return {}; }
  std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t) override { return std::nullopt; }
  void ShowResultWindow() override {
    ++levelsWon;
    ResultWindowRules(state_).FormShow(*this);
  }
  void ShowHighScoreWindow() override { highScoreEntry = state_.enteringScore; }
  void Close() override {}
  void MoveWindow(std::int32_t, std::int32_t) override {}
  void ShowPunkte(std::int32_t, std::uint16_t) override {}

  bool clock = false;
  int levelsWon = 0;
  int lostAttempts = 0;
  bool highScoreEntry = false;
  std::string gameOver;

 private:
  GameState& state_;
};

// The shipped level file and its solutions file, one solution a level.
void ReadShippedSet(LevelTable& levels, std::optional<std::vector<std::vector<levelgen::SolutionMove>>>& solutions) {
  ASSERT_EQ(ReadLevelFile(kDataDir / "prism.dat", levels, false).error.kind, FileError::Kind::None);
  std::ifstream in(kDataDir / levelgen::kSolutionsFileName);
  std::stringstream text;
  text << in.rdbuf();
  solutions = levelgen::ParseSolutions(text.str());
  ASSERT_TRUE(solutions.has_value());
  ASSERT_EQ(solutions->size(), levels.count);
}

int ClickX(CellIndex cell) { return 45 + 40 * ColumnOf(cell) + 20; }
int ClickY(CellIndex cell) { return 45 + 40 * RowOf(cell) + 20; }

// The whole shipped game played through the game's own rules: every level
// falls to its solution in the first attempt, and the last ends the game.
TEST(ShippedLevels, EveryLevelIsWonWithItsSolutionThroughTheGame) {
  LevelTable levels;
  std::optional<std::vector<std::vector<levelgen::SolutionMove>>> solutions;
  ASSERT_NO_FATAL_FAILURE(ReadShippedSet(levels, solutions));
  ASSERT_GE(levels.count, 30);

  GameState state;
  PlayingView view(state);
  GameFlow flow(state, view);
  flow.StartUp(levels);

  std::int32_t expectedTotal = 0;
  for (int level = 1; level <= levels.count; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    ASSERT_EQ(state.currentLevel, level);
    ASSERT_NE(state.workRecord.goal, state.workRecord.start);
    const auto& solution = (*solutions)[static_cast<std::size_t>(level - 1)];
    for (const levelgen::SolutionMove& move : solution) {
      ASSERT_EQ(view.levelsWon, level - 1) << "won before the solution's end";
      flow.SpielfeldMouseDown(MouseButton::Left, ClickX(move.stone), ClickY(move.stone));
      if (move.ring != 0) flow.SpielfeldMouseDown(MouseButton::Left, ClickX(move.ring), ClickY(move.ring));
    }
    ASSERT_EQ(view.levelsWon, level) << "the solution did not reach the goal";
    expectedTotal += kPointsPerAttempt - kPointsPerStep * static_cast<std::int32_t>(solution.size()) + 500;
    ASSERT_EQ(state.totalScore, expectedTotal);
  }
  EXPECT_EQ(view.gameOver, "GAME OVER");
  EXPECT_EQ(state.currentLevel, levels.count);
  EXPECT_EQ(view.lostAttempts, 0);
  EXPECT_TRUE(view.highScoreEntry);
}

// Each shipped solution must be a shortest one. Showing that no shorter one
// exists is a search; the budget here proves the shallower levels within
// seconds and leaves the deepest to prismcheck and the solver benchmark,
// which prove them all. No level may contradict its solution either way.
TEST(ShippedLevels, EverySolutionIsAShortestOne) {
  constexpr std::uint64_t kNodesPerLevel = 100000;
  LevelTable levels;
  std::optional<std::vector<std::vector<levelgen::SolutionMove>>> solutions;
  ASSERT_NO_FATAL_FAILURE(ReadShippedSet(levels, solutions));

  int proved = 0;
  for (int level = 1; level <= levels.count; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const auto& solution = (*solutions)[static_cast<std::size_t>(level - 1)];
    const int length = static_cast<int>(solution.size());
    ASSERT_TRUE(SolutionReachesGoal(levels[level], solution));
    EXPECT_LE(MinimumMovesBound(levels[level]), length);
    SolverLimits limits;
    limits.maxNodes = kNodesPerLevel;
    limits.knownSolution = solution;
    const SolveResult result = Solve(levels[level], limits);
    ASSERT_NE(result.status, SolveStatus::Unsolvable) << result.reason;
    if (result.status == SolveStatus::Solved) {
      EXPECT_EQ(result.Minimum(), length) << "a shorter solution exists";
      ++proved;
    } else {
      EXPECT_LE(result.lowerBound, length);
      EXPECT_EQ(result.upperBound, length);
    }
  }
  EXPECT_GE(proved, levels.count / 2);
  std::printf("proved optimal within the budget: %d of %d levels\n", proved, levels.count);
}

}  // namespace
}  // namespace prism
