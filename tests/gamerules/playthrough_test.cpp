#include <vector>

#include "fakehighscoreview.h"
#include "gameflowfixture.h"
#include "game/rules/highscorelist.h"
#include "temp_dir.h"

namespace prism::testing {
namespace {

// A level scrambled from its goal by two reverse moves, as the editor makes
// them; `solution` receives the cells to press to play it back.
LevelRecord ScrambledLevel(std::vector<CellIndex>& solution) {
  LevelRecord level;
  level.goal = MakeLayout({{30, kHorizontal}, {29, kUp}, {31, kDown}, {22, kUp}, {21, kRight}, {20, kLeft}});
  level.start = level.goal;
  MoveState state;
  for (CellIndex cell : {22, 21}) {
    const MoveOutcome outcome = ApplyClick(level.start, state, MoveDirection::Reverse, cell);
    EXPECT_EQ(outcome.result, MoveResult::Moved);
    solution.insert(solution.begin(), cell + outcome.offset);
  }
  return level;
}

TEST_F(GameFlowTest, TinyLevelIsPlayedToTheGoalAndTheScoreEntered) {
  std::vector<CellIndex> solution;
  const LevelRecord level = ScrambledLevel(solution);
  ASSERT_NE(level.goal, level.start);
  StartUp(MakeTable({level}));

  testing_support::TempDir dir;
  FakeHighScoreView listView;
  HighScoreList list(state, listView, false, dir.path() / kHighScoreFileName);
  list.FormCreate();
  view.onHighScoreWindow = [&](bool) {
    list.FormShow();
    listView.entryText = "Sieger";
    list.OKButtonClick();
  };

  // A ring choice first: the two-way stone at 30 has both neighbours.
  PressCell(flow, 30);
  EXPECT_EQ(view.calls.back(), "ShowRing");
  PressCell(flow, 29);
  PressCell(flow, 29);  // only one neighbour now: straight back, no rings
  EXPECT_EQ(state.points, 1190);
  for (CellIndex cell : solution) PressCell(flow, cell);

  EXPECT_EQ(state.workRecord.start, state.workRecord.goal);
  EXPECT_TRUE(flow.GameOverShown());
  EXPECT_EQ(state.totalScore, 1180 + 500);
  EXPECT_EQ(list.Table().Name(1), "Sieger");
  EXPECT_EQ(list.Table().Score(1), 1680);
  EXPECT_EQ(list.Table().Level(1), 1);
  EXPECT_EQ(state.entryThreshold, 0);
}

}  // namespace
}  // namespace prism::testing
