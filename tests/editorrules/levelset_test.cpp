/*
 * Tests LevelSet, which lists the levels of the editor's file and moves, duplicates, deletes,
 * sorts, imports and exports them. The editor flow meanwhile keeps the level under edit in step.
 * LevelSetTest writes a fresh file, starts the editor, and opens a set over it with
 * ImmediateSolveService and a fake view that records its calls as strings. TwoMoveLevel and
 * UnsolvableLevel supply levels with a known minimum for sorting and import. Each test checks the
 * file's bytes, the editor's state and the view's calls.
 */
#include <sys/stat.h>

#include <deque>
#include <string>
#include <vector>

#include "editor/rules/levelset.h"
#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

// Records each message as a string; AskDelete answers from a queue and returns false once the
// queue is empty, and shown counts how often the list was shown.
class FakeLevelSetView : public LevelSetView {
 public:
  Calls calls;
  std::deque<bool> deleteAnswers;
  int shown = 0;

  void ShowLevels() override { ++shown; }
  bool AskDelete(const std::string& text) override {
    calls.push_back("AskDelete(" + text + ")");
    if (deleteAnswers.empty()) return false;
    const bool answer = deleteAnswers.front();
    deleteAnswers.pop_front();
    return answer;
  }
  void ShowIoError(const std::string& file, const std::string& reason) override {
    calls.push_back("IoError(" + file + "|" + reason + ")");
  }
  void ShowError(const std::string& text) override { calls.push_back("Error(" + text + ")"); }
  void ShowInformation(const std::string& text) override { calls.push_back("Information(" + text + ")"); }
};

// Level n needing two moves: TestLevel's one, and a right-pointing stone on
// 60 that swaps with the stone on 61.
LevelRecord TwoMoveLevel(int n) {
  LevelRecord level = TestLevel(n);
  level.goal[60] = 5;
  level.goal[61] = 6;
  level.start[60] = 6;
  level.start[61] = 5;
  return level;
}

// Level n that no move solves: its start holds a stone its goal lacks.
LevelRecord UnsolvableLevel(int n) {
  LevelRecord level = TestLevel(n);
  level.start[70] = 12;
  return level;
}

class LevelSetTest : public EditorTest {
 protected:
  ImmediateSolveService solver;
  FakeLevelSetView setView;
  // Held in an optional so OpenSet can build a new set over each file it writes.
  std::optional<LevelSet> set;

  // Writes the file, starts the editor, drains its calls and then replaces any earlier set, so a
  // test may call it more than once.
  void OpenSet(const std::vector<LevelRecord>& levels) {
    WriteLevels(levels);
    Start();
    view.TakeCalls();
    set.emplace(*flow, solver, setView);
    set->Open();
  }
};

TEST_F(LevelSetTest, MovesWriteTheFileAndTheLevelUnderEditFollows) {
  OpenSet(TestLevels(4));
  ASSERT_EQ(state.currentLevel, 1);
  Press(2);  // an unsaved change that must survive the moves
  const LevelRecord edited = state.workRecord;

  // Moving level 1 down swaps it with level 2, and the level under edit becomes number 2 with it.
  EXPECT_TRUE(set->MoveDown(1));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2), TestLevel(1), TestLevel(3), TestLevel(4)}));
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_EQ(state.levelLabel, "Level : 2/4");
  // Swapping 3 and 4 leaves the level under edit, now number 2, where it is.
  EXPECT_TRUE(set->MoveUp(4));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2), TestLevel(1), TestLevel(4), TestLevel(3)}));
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_EQ(state.workRecord, edited);
  EXPECT_TRUE(state.levelChanged);

  // Moves past either end are refused and the file is not touched.
  EXPECT_FALSE(set->MoveUp(1));
  EXPECT_FALSE(set->MoveDown(4));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2), TestLevel(1), TestLevel(4), TestLevel(3)}));
  // A save now stores the edited level in its new place.
  flow->SaveLevelClick();
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2), edited, TestLevel(4), TestLevel(3)}));
}

TEST_F(LevelSetTest, DuplicatePutsTheCopyRightAfterAndStopsAt99) {
  OpenSet(TestLevels(3));
  flow->OpenLevel(3);
  // The copy of level 2 goes in as number 3, which pushes the level under edit, level 3, to number
  // 4.
  EXPECT_TRUE(set->Duplicate(2));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(1), TestLevel(2), TestLevel(2), TestLevel(3)}));
  EXPECT_EQ(state.currentLevel, 4);
  EXPECT_EQ(state.levelTable.count, 4);

  OpenSet(TestLevels(99));
  // At 99 levels a duplicate is refused.
  EXPECT_FALSE(set->Duplicate(1));
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(99)));
}

TEST_F(LevelSetTest, DeleteAsksAndTheLevelUnderEditIsReplacedAfterTheSaveQuestion) {
  OpenSet(TestLevels(3));
  // A false answer to the delete question keeps the level.
  setView.deleteAnswers = {false};
  EXPECT_FALSE(set->Delete(2));
  EXPECT_EQ(setView.calls, Calls{"AskDelete(Level 2 wirklich löschen?)"});
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(3)));

  // Deleting a level before the one under edit moves its number.
  flow->OpenLevel(3);
  setView.deleteAnswers = {true};
  EXPECT_TRUE(set->Delete(1));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2), TestLevel(3)}));
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_EQ(state.workRecord, TestLevel(3));

  // The level under edit, changed: the save question comes, Cancel keeps it.
  Press(2);
  view.TakeCalls();
  // The answers cover two attempts: the first is stopped by Cancel at the save question, the
  // second goes through after No.
  setView.deleteAnswers = {true, true};
  view.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::No};
  EXPECT_FALSE(set->Delete(2));
  EXPECT_TRUE(view.Saw("AskSave("));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2), TestLevel(3)}));
  EXPECT_TRUE(set->Delete(2));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(2)}));
  // With level 2 gone, the editor opens the remaining level, unchanged and in start mode.
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_EQ(state.workRecord, TestLevel(2));
  EXPECT_FALSE(state.levelChanged);
  EXPECT_EQ(state.editMode, EditMode::Start);

  // The last level gone: a new level is begun, as with an empty file.
  setView.deleteAnswers = {true};
  EXPECT_TRUE(set->Delete(1));
  EXPECT_TRUE(FileBytes().empty());
  EXPECT_EQ(state.editMode, EditMode::Goal);
  EXPECT_TRUE(state.freshSlot);
  EXPECT_EQ(state.levelLabel, "Level : 1/1");
  EXPECT_EQ(set->Count(), 0);
}

TEST_F(LevelSetTest, SortIsStableByProvenMinimumWithUnsolvableLast) {
  OpenSet({TwoMoveLevel(1), UnsolvableLevel(2), TestLevel(3), TwoMoveLevel(4), TestLevel(5)});
  // TwoMoveLevel needs exactly 2 moves, proven by the solver; the level with a stone its goal
  // lacks is unsolvable.
  EXPECT_EQ(set->Minimum(1), (LevelMinimum{LevelMinimum::State::Proven, 2}));
  EXPECT_EQ(set->Minimum(2).state, LevelMinimum::State::Unsolvable);
  flow->OpenLevel(4);
  EXPECT_TRUE(set->SortByMinimum());
  // One-move TestLevels come first, then the two-move levels in their old order, then the
  // unsolvable one; the level under edit goes from 4 to 4.
  EXPECT_EQ(FileBytes(),
            Bytes({TestLevel(3), TestLevel(5), TwoMoveLevel(1), TwoMoveLevel(4), UnsolvableLevel(2)}));
  EXPECT_EQ(state.currentLevel, 4);
  EXPECT_EQ(state.workRecord, TwoMoveLevel(4));
}

TEST_F(LevelSetTest, ImportSkipsLevelsAlreadyThereAndStopsAt99SayingSoOnce) {
  OpenSet(TestLevels(97));
  const std::filesystem::path other = dir / "other.dat";
  // 1 is in the set, 3 comes twice; only two find room.
  testing_support::WriteBytes(other, Bytes({TestLevel(1), TwoMoveLevel(1), TwoMoveLevel(2), TwoMoveLevel(2),
                                            TwoMoveLevel(3), TwoMoveLevel(4)}));
  // Worked: TestLevel(1) and the second TwoMoveLevel(2) are skipped, TwoMoveLevel(1) and (2) fill
  // places 98 and 99, and (3) and (4) find no room.
  EXPECT_TRUE(set->Import(other));
  std::vector<LevelRecord> expected = TestLevels(97);
  expected.push_back(TwoMoveLevel(1));
  expected.push_back(TwoMoveLevel(2));
  EXPECT_EQ(FileBytes(), Bytes(expected));
  // The counts are reported once, in a single message.
  EXPECT_EQ(setView.calls,
            Calls{"Information(2 Level übernommen.\r2 Level sind schon in der Sammlung und wurden übergangen."
                  "\r2 Level fanden keinen Platz mehr: die Sammlung fasst höchstens 99 Level.)"});
  EXPECT_EQ(state.levelTable.count, 99);
  EXPECT_FALSE(flow->Enabled(EditorControl::NewLevel));
}

TEST_F(LevelSetTest, ImportKeepsRoomForANewLevelNotYetSaved) {
  OpenSet(TestLevels(2));
  flow->NewLevelClick();
  const std::filesystem::path other = dir / "other.dat";
  testing_support::WriteBytes(other, Bytes({TwoMoveLevel(1)}));
  EXPECT_TRUE(set->Import(other));
  // The import goes in after the saved levels, and the unsaved fresh slot moves on to number 4.
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(1), TestLevel(2), TwoMoveLevel(1)}));
  EXPECT_EQ(set->Count(), 3);
  EXPECT_TRUE(state.freshSlot);
  EXPECT_EQ(state.currentLevel, 4);
  EXPECT_EQ(state.levelLabel, "Level : 4/4");
}

TEST_F(LevelSetTest, ExportWritesTheChosenLevelsToANewFile) {
  OpenSet(TestLevels(4));
  const std::filesystem::path out = dir / "export.dat";
  const int chosen[] = {2, 4};
  EXPECT_TRUE(set->Export(chosen, out));
  EXPECT_EQ(testing_support::ReadBytes(out), Bytes({TestLevel(2), TestLevel(4)}));
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(4)));
  // Exporting over the set's own file is refused, and the file stays as it was.
  EXPECT_FALSE(set->Export(chosen, file));
  EXPECT_EQ(setView.calls, Calls{std::string("Error(") + kExportOwnFileText + ")"});
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(4)));
}

TEST_F(LevelSetTest, AFailedWriteChangesNeitherFileNorTable) {
  OpenSet(TestLevels(3));
  const std::filesystem::path other = dir / "other.dat";
  testing_support::WriteBytes(other, Bytes({TwoMoveLevel(1)}));
  ::chmod(dir.path().c_str(), 0555);
  setView.deleteAnswers = {true};
  // Each declarator is evaluated in order, so the calls happen in the order the expected messages
  // list them.
  const bool moved = set->MoveDown(1), deleted = set->Delete(3), duplicated = set->Duplicate(1),
             sorted = set->SortByMinimum(), imported = set->Import(other);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(moved || deleted || duplicated || sorted || imported);
  // Each failed write reports the file and the reason; the delete asks its question before it
  // tries to write.
  EXPECT_EQ(setView.calls, (Calls{"IoError(prism.dat|Keine Berechtigung.)", "AskDelete(Level 3 wirklich löschen?)",
                                  "IoError(prism.dat|Keine Berechtigung.)", "IoError(prism.dat|Keine Berechtigung.)",
                                  "IoError(prism.dat|Keine Berechtigung.)", "IoError(prism.dat|Keine Berechtigung.)"}));
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(3)));
  EXPECT_EQ(state.levelTable.count, 3);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(state.levelTable[n], TestLevel(n));
  EXPECT_EQ(state.currentLevel, 1);
}

TEST_F(LevelSetTest, WhileEditingIsLockedTheSetOnlyLists) {
  WriteLevels(TestLevels(3));
  // Started with this flag the editor locks editing, so the set can list but not change.
  Start(/*startedFromCdRom=*/true);
  set.emplace(*flow, solver, setView);
  set->Open();
  EXPECT_EQ(set->Count(), 3);
  EXPECT_FALSE(set->CanChange());
  EXPECT_FALSE(set->MoveDown(1));
  EXPECT_FALSE(set->Duplicate(1));
  EXPECT_FALSE(set->SortByMinimum());
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(3)));
  // Opening a level is reading, and stays.
  EXPECT_TRUE(set->OpenLevel(2));
  EXPECT_EQ(state.workRecord, TestLevel(2));
}

TEST_F(LevelSetTest, OpeningALevelAsksTheSaveQuestionAsLevelLadenDoes) {
  OpenSet(TestLevels(3));
  Press(2);
  view.TakeCalls();
  view.saveAnswers = {SaveAnswer::Cancel};
  // Cancel at the save question stops the opening and keeps level 1.
  EXPECT_FALSE(set->OpenLevel(3));
  EXPECT_EQ(state.currentLevel, 1);
  view.saveAnswers = {SaveAnswer::No};
  EXPECT_TRUE(set->OpenLevel(3));
  EXPECT_EQ(state.currentLevel, 3);
  EXPECT_EQ(state.workRecord, TestLevel(3));
  EXPECT_EQ(state.levelLabel, "Level : 3/3");
}

TEST_F(LevelSetTest, TheListFollowsASaveInTheEditor) {
  OpenSet(TestLevels(2));
  const int shownBefore = setView.shown;
  Press(2);
  flow->SaveLevelClick();
  // A save in the editor shows the list again and refreshes the saved level's entry and its
  // minimum.
  EXPECT_GT(setView.shown, shownBefore);
  EXPECT_EQ(set->Level(1), state.workRecord);
  EXPECT_EQ(set->Minimum(1).state, LevelMinimum::State::Proven);
}

}  // namespace
}  // namespace prism::testing
