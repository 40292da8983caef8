/*
 * Checks saving the level table and the questions around it. SaveLevelClick writes every record
 * back to the level file. It refuses levels whose start equals the goal or whose start or goal
 * holds no stones, and reports a file it cannot write. FormCloseQuery asks before closing once
 * something changed. The view's saveAnswers and levelAnswers queue the replies of the save
 * question and the level dialog, and FileBytes lets each case compare the file with the records it
 * expects.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

// The box that a refused save of equal layouts shows, at the same place as the OnScreen error box
// in the placement cases.
const std::string kEqualLayoutsBox = std::string("Error(") + kEqualLayoutsText + "@415,390)";

class SaveTest : public EditorTest {};

TEST_F(SaveTest, SavingWritesTheWholeTableAndTouchesNothingOnScreen) {
  StartWith(3);
  // The level dialog answers 2, so ShowLevelClick loads the second of three levels.
  view.levelAnswers.push_back(2);
  flow->ShowLevelClick();
  Press(2);
  const LevelRecord changed = state.workRecord;
  view.TakeCalls();
  flow->SaveLevelClick();
  // Saving switches NewLevel and ShowLevel on and repaints nothing; the file holds all three
  // records with only the second replaced, and the label stays on level 2.
  EXPECT_EQ(view.TakeCalls(), (Calls{"NewLevel(on)", "ShowLevel(on)"}));
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(1), changed, TestLevel(3)}));
  EXPECT_EQ(state.levelTable[2], changed);
  EXPECT_FALSE(state.levelChanged);
  EXPECT_FALSE(state.goalRepainted);
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.levelLabel, "Level : 2/3");
}

TEST_F(SaveTest, BackInStartModeMakesTheLevelUnsaveable) {
  StartWith(3);
  flow->BackButtonClick();
  EXPECT_EQ(state.workRecord.start, state.workRecord.goal);
  view.TakeCalls();
  flow->SaveLevelClick();
  // Back in start mode set the start to the goal, so saving is refused with one error box and the
  // file keeps its bytes.
  EXPECT_EQ(view.TakeCalls(), Calls{kEqualLayoutsBox});
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(3)));
}

TEST_F(SaveTest, RefusedSaveLeavesTheSlotAsLastSaved) {
  StartWith(3);
  Press(2);
  flow->BackButtonClick();  // start := goal
  flow->SaveLevelClick();   // refused
  // The refused save leaves slot 1 of the table as last saved, while the changed work record keeps
  // levelChanged set.
  EXPECT_EQ(state.levelTable[1], TestLevel(1));
  EXPECT_TRUE(state.levelChanged);

  // Another level saved later does not carry the refused version along.
  view.saveAnswers.push_back(SaveAnswer::No);
  view.levelAnswers.push_back(2);
  // Moving to level 2 asks the save question, answered No, so the refused level 1 is dropped and
  // only level 2's change reaches the file.
  flow->ShowLevelClick();
  Press(2);
  const LevelRecord second = state.workRecord;
  flow->SaveLevelClick();
  EXPECT_EQ(FileBytes(), Bytes({TestLevel(1), second, TestLevel(3)}));
}

TEST_F(SaveTest, BackInGoalModeAfterARefusedSaveBringsBackTheSavedLevel) {
  StartWith(3);
  flow->StartZielButtonClick();  // goal mode
  flow->FarbeAuswahlClick(kUp);
  Press(1);
  Press(2);
  // The goal now matches no start: save in goal mode keeps the old start.
  flow->SaveLevelClick();
  // Only the goal of the slot changes; its start is still the one loaded.
  const LevelRecord saved = state.levelTable[1];
  EXPECT_EQ(saved.start, TestLevel(1).start);
  EXPECT_EQ(saved.goal[2], kUp);

  flow->StartZielButtonClick();  // start mode: the save cleared the repaint, so no copy
  EXPECT_EQ(state.workRecord.start, TestLevel(1).start);
  flow->BackButtonClick();       // start := goal
  flow->SaveLevelClick();        // refused
  flow->StartZielButtonClick();  // goal mode
  view.TakeCalls();
  flow->BackButtonClick();
  // Back in goal mode reloads the slot from the table, which holds the goal-mode save, not the
  // refused version.
  EXPECT_EQ(view.TakeCalls(), (Calls{"SpielfeldPaint", "ShowZiel"}));
  EXPECT_EQ(state.workRecord, saved);
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(SaveTest, UnwritableFileIsReportedAndKeepsItsContent) {
  StartWith(3);
  Press(2);
  ::chmod(file.c_str(), 0444);  // protected after start-up
  view.TakeCalls();
  flow->SaveLevelClick();
  // The error gives the system's reason after a carriage return; the file, the table and
  // levelChanged stay as before the attempt.
  EXPECT_EQ(view.TakeCalls(), Calls{std::string("Error(") + kCannotCreateText + "\rKeine Berechtigung.@415,390)"});
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(3)));
  EXPECT_EQ(state.levelTable[1], TestLevel(1));
  EXPECT_TRUE(state.levelChanged);

  ::chmod(file.c_str(), 0644);
  const LevelRecord changed = state.workRecord;
  flow->SaveLevelClick();
  // Once the file is writable again, the same change saves.
  EXPECT_EQ(FileBytes(), Bytes({changed, TestLevel(2), TestLevel(3)}));
}

TEST_F(SaveTest, GoalRepaintedInGoalModeIsSavedWithTheStartAsItStood) {
  StartWith(2);
  flow->StartZielButtonClick();
  flow->FarbeAuswahlClick(12);
  Press(81);
  // Saved in goal mode, the record takes the repainted goal with the start left as loaded, since
  // no entry into start mode copied it.
  flow->SaveLevelClick();
  LevelRecord expected = TestLevel(1);
  expected.goal[81] = 12;
  EXPECT_EQ(FileBytes(), Bytes({expected, TestLevel(2)}));
}

TEST_F(SaveTest, ClosingAsksOnlyAfterAChange) {
  StartWith(2);
  // With the level unchanged, closing proceeds without asking.
  EXPECT_TRUE(flow->FormCloseQuery());
  EXPECT_TRUE(view.calls.empty());

  Press(2);
  view.TakeCalls();
  // Cancel keeps the window open and No lets it close without saving, so the question appears
  // twice and the file is untouched.
  view.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::No};
  EXPECT_FALSE(flow->FormCloseQuery());
  EXPECT_TRUE(flow->FormCloseQuery());
  EXPECT_EQ(view.TakeCalls(), (Calls(2, std::string("AskSave(") + kSaveQuestionText + "@410,390)")));
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(2)));
}

TEST_F(SaveTest, ClosingWithJaAndARefusedSaveKeepsTheWindowOpen) {
  StartWith(2);
  Press(2);
  flow->BackButtonClick();
  view.saveAnswers.push_back(SaveAnswer::Yes);
  // Yes leads to the refused save, and the window stays open because nothing was saved.
  EXPECT_FALSE(flow->FormCloseQuery());
  EXPECT_TRUE(view.Saw(kEqualLayoutsBox));
}

TEST_F(SaveTest, ClosingDuringATestSavesTheLevelAsTheTestFoundIt) {
  StartWith(2);
  Press(2);  // changed before the test
  const LevelRecord beforeTest = state.workRecord;
  flow->LevelTestClick();
  Press(11);  // a forward move of the test
  ASSERT_NE(state.workRecord, beforeTest);
  view.TakeCalls();
  view.saveAnswers.push_back(SaveAnswer::Yes);
  // Closing with Yes during a test writes the record as it stood when the test began, not the
  // layout the test moved.
  EXPECT_TRUE(flow->FormCloseQuery());
  EXPECT_EQ(FileBytes(), Bytes({beforeTest, TestLevel(2)}));
  // Buttons of the test stay as they were; they come back when the test ends.
  EXPECT_FALSE(view.Saw("NewLevel(on)"));
  EXPECT_TRUE(state.testButtonStates.newLevel);
  EXPECT_TRUE(state.testButtonStates.showLevel);
}

// A fresh level whose goal is painted but whose start was never derived
// cannot be saved through the button, but the save question's "&Ja" and a
// goal wiped clean after loading reach the save all the same.
TEST_F(SaveTest, LevelWithoutStartOrGoalStonesIsRefusedAlsoThroughJa) {
  StartWith(2);
  flow->NewLevelClick();
  flow->FarbeAuswahlClick(kUp);
  Press(5);  // goal painted, start still empty
  view.TakeCalls();
  // Both ways to the save question, a level switch and closing, answered Yes, end in the
  // empty-start error; closing then keeps the window open.
  for (const bool closing : {false, true}) {
    view.saveAnswers.push_back(SaveAnswer::Yes);
    if (closing) {
      EXPECT_FALSE(flow->FormCloseQuery());
    } else {
      flow->ShowLevelClick();
    }
    EXPECT_EQ(view.TakeCalls(), (Calls{std::string("AskSave(") + kSaveQuestionText + "@410,390)",
                                       std::string("Error(") + kEmptyStartText + "@415,390)"}));
  }
  EXPECT_EQ(state.levelTable.count, 3);  // still the fresh level, unsaved
  EXPECT_TRUE(state.freshSlot);
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(2)));

  view.saveAnswers.push_back(SaveAnswer::No);
  view.levelAnswers.push_back(1);
  flow->ShowLevelClick();
  flow->StartZielButtonClick();  // goal mode; wipe every goal stone of level 1
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    // Right presses in goal mode clear each goal stone; cells are numbered 1 to kCellCount.
    if (state.workRecord.goal[cell] != kEmpty) Press(cell, MouseButton::Right);
  }
  view.TakeCalls();
  flow->SaveLevelClick();
  // The goal now has no stones, so the save button gives the empty-goal error and the file stays
  // as written.
  EXPECT_EQ(view.TakeCalls(), Calls{std::string("Error(") + kEmptyGoalText + "@415,390)"});
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(2)));
}

TEST_F(SaveTest, FolderThatTakesNoNewFileLocksEditingAndSaysWhyOnce) {
  // The expected box holds the locked-folder text, the system's reason and a closing tail, joined
  // by carriage returns.
  const std::string box = std::string("Error(") + kFolderLockedText + "\rKeine Berechtigung.\r" + kFolderLockedTail +
                          "@415,390)";
  for (const bool withFile : {true, false}) {
    SCOPED_TRACE(withFile ? "file in the folder" : "no file yet");
    state = EditorState{};
    if (withFile) WriteLevels(TestLevels(2));
    ::chmod(dir.path().c_str(), 0555);
    Start();
    // A folder without write permission locks editing although the file itself is not read-only,
    // and SaveLevel starts disabled.
    EXPECT_TRUE(state.editingLocked);
    EXPECT_FALSE(state.levelFileReadOnly);
    EXPECT_FALSE(Enabled(EditorControl::SaveLevel));
    view.TakeCalls();
    flow->FormShow();
    flow->FormShow();
    // Two FormShow calls show the box once.
    EXPECT_EQ(view.TakeCalls(), Calls{box});
    ::chmod(dir.path().c_str(), 0755);
    // With permissions restored and the file removed, the next round starts without a file.
    std::filesystem::remove(file);
  }
}

TEST_F(SaveTest, LinkedLevelFileIsSavedThroughTheLink) {
  std::filesystem::create_directory(dir / "levels");
  // The level file becomes a relative symbolic link into the levels folder.
  testing_support::WriteBytes(dir / "levels" / "prism.dat", Bytes(TestLevels(2)));
  std::filesystem::create_symlink("levels/prism.dat", file);
  Start();
  Press(2);
  const LevelRecord changed = state.workRecord;
  flow->SaveLevelClick();
  EXPECT_FALSE(state.levelChanged);
  // Saving writes the target through the link and leaves the link in place.
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(testing_support::ReadBytes(dir / "levels" / "prism.dat"), Bytes({changed, TestLevel(2)}));
}

}  // namespace
}  // namespace prism::testing
