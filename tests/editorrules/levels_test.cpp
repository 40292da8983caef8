/*
 * Tests how the editor loads, creates and gives up levels, and when the save question comes first.
 * The tests drive the flow through the EditorTest fixture. They check the exact order of view
 * calls, the level table, the current level, the fresh-slot flag and the bytes of the level file.
 * SavePromptTest runs one test for each save answer from a table of PromptCase rows. A free test
 * checks EditorLevelUpperBound on its own.
 */
#include <string>
#include <vector>

#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

class LevelsTest : public EditorTest {};

// With an unsaved appended level the bound is one less: 12 levels give 11, and a single fresh
// level gives 0.
TEST(EditorLevelUpperBoundTest, LeavesOutTheUnsavedAppendedLevel) {
  EXPECT_EQ(EditorLevelUpperBound(12, false), 12);
  EXPECT_EQ(EditorLevelUpperBound(12, true), 11);
  EXPECT_EQ(EditorLevelUpperBound(1, true), 0);
}

TEST_F(LevelsTest, LoadingALevelOpensItInStartMode) {
  StartWith(3);
  // Starts from goal mode, so the test shows that loading switches back to start mode.
  flow->StartZielButtonClick();  // goal mode, caption "Start bearbeiten"
  view.TakeCalls();
  // The fake dialog returns this queued level number.
  view.levelAnswers.push_back(2);
  flow->ShowLevelClick();
  // Loading makes these calls in this exact order, from the dialog through the buttons to the
  // final repaint.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowLevelDialog(3)", "LevelLabel(Level : 2/3)", "NewLevel(on)",
                                     "StartZielCaption(Ziel bearbeiten)", "LevelTest(on)",
                                     "LevelTestCaption(Level testen)", "SaveLevel(on)", "SpielfeldPaint",
                                     "ShowZiel"}));
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_EQ(state.workRecord, TestLevel(2));
  EXPECT_EQ(state.editMode, EditMode::Start);
}

TEST_F(LevelsTest, CancelledDialogChangesNothing) {
  StartWith(3);
  // With no level answer queued, the dialog counts as cancelled, so only the dialog call is made.
  flow->ShowLevelClick();
  EXPECT_EQ(view.TakeCalls(), Calls{"ShowLevelDialog(3)"});
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_EQ(state.workRecord, TestLevel(1));
}

TEST_F(LevelsTest, NewLevelAppendsAnEmptySlotInGoalMode) {
  StartWith(3);
  flow->NewLevelClick();
  EXPECT_EQ(view.TakeCalls(), (Calls{"NewLevel(off)", "SaveLevel(off)", "LevelTest(off)",
                                     "LevelTestCaption(Level testen)", "StartZielCaption(Start bearbeiten)",
                                     "LevelLabel(Level : 4/4)", "SpielfeldPaint", "ShowZiel"}));
  // The new slot is appended as level 4, empty both in the table and in the work record.
  EXPECT_EQ(state.levelTable.count, 4);
  EXPECT_EQ(state.currentLevel, 4);
  EXPECT_TRUE(state.freshSlot);
  EXPECT_EQ(state.editMode, EditMode::Goal);
  EXPECT_EQ(state.workRecord, LevelRecord{});
  EXPECT_EQ(state.levelTable[4], LevelRecord{});
}

// An unchanged fresh slot is dropped without a save question, so the table shrinks back to 3.
TEST_F(LevelsTest, UnchangedFreshLevelIsGivenUpWhenAnotherIsLoaded) {
  StartWith(3);
  flow->NewLevelClick();
  view.TakeCalls();
  view.levelAnswers.push_back(1);
  flow->ShowLevelClick();
  const Calls calls = view.TakeCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "ShowLevelDialog(3)");  // the fresh slot is not offered
  EXPECT_EQ(calls[1], "LevelLabel(Level : 1/3)");
  EXPECT_EQ(state.levelTable.count, 3);
  EXPECT_FALSE(state.freshSlot);
  EXPECT_TRUE(Enabled(EditorControl::NewLevel));
}

TEST_F(LevelsTest, FreshLevelKeptWhenTheDialogIsCancelledAfterNein) {
  StartWith(3);
  flow->NewLevelClick();
  // Selects kUp and presses cell 10, so the fresh level is changed and leaving it brings the save
  // question.
  flow->FarbeAuswahlClick(kUp);
  Press(10);
  const EditorState before = state;
  view.TakeCalls();

  // No gives up the changes, but the dialog then finds no level answer and cancels, so the fresh
  // slot and its changes stay.
  view.saveAnswers.push_back(SaveAnswer::No);
  flow->ShowLevelClick();
  EXPECT_EQ(view.TakeCalls(), (Calls{std::string("AskSave(") + kSaveQuestionText + "@410,390)",
                                     "ShowLevelDialog(3)"}));
  EXPECT_EQ(state.levelTable.count, 4);
  EXPECT_TRUE(state.freshSlot);
  EXPECT_TRUE(state.levelChanged);
  EXPECT_EQ(state.currentLevel, 4);
  EXPECT_EQ(state.workRecord, before.workRecord);
  EXPECT_EQ(state.levelLabel, "Level : 4/4");

  // Giving it up for real still works afterwards.
  view.saveAnswers.push_back(SaveAnswer::No);
  view.levelAnswers.push_back(2);
  flow->ShowLevelClick();
  EXPECT_EQ(state.levelTable.count, 3);
  EXPECT_EQ(state.workRecord, TestLevel(2));
}

// goesOn tells whether the new level is appended after the question, and fileWritten whether the
// changed level 1 reaches the file.
struct PromptCase {
  const char* name;
  SaveAnswer answer;
  bool goesOn;
  bool fileWritten;
};

class SavePromptTest : public EditorTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, NewLevelAfterAChangeAsksFirst) {
  StartWith(3);
  Press(2);  // a reverse move: level 1 changed
  const LevelRecord changed = state.workRecord;
  view.TakeCalls();
  view.saveAnswers.push_back(GetParam().answer);
  flow->NewLevelClick();

  // The save question comes before anything else, with the position shown after @.
  EXPECT_EQ(view.calls.front(), std::string("AskSave(") + kSaveQuestionText + "@410,390)");
  EXPECT_EQ(state.levelTable.count, GetParam().goesOn ? 4 : 3);
  EXPECT_EQ(state.freshSlot, GetParam().goesOn);
  std::vector<LevelRecord> expected = TestLevels(3);
  // Only the Ja answer writes the changed level into slot 1 of the file.
  if (GetParam().fileWritten) expected[0] = changed;
  EXPECT_EQ(FileBytes(), Bytes(expected));
  // Cancel leaves the changed level where it was, still marked changed.
  if (!GetParam().goesOn) {
    EXPECT_EQ(state.workRecord, changed);
    EXPECT_TRUE(state.levelChanged);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SavePromptTest,
                         ::testing::Values(PromptCase{"Ja", SaveAnswer::Yes, true, true},
                                           PromptCase{"Nein", SaveAnswer::No, true, false},
                                           PromptCase{"Abbrechen", SaveAnswer::Cancel, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelsTest, JaWithARefusedSaveCreatesNoLevel) {
  StartWith(3);
  Press(2);
  flow->BackButtonClick();  // start equals goal again, still changed
  view.TakeCalls();
  view.saveAnswers.push_back(SaveAnswer::Yes);
  flow->NewLevelClick();
  // Ja tries to save, but the save refuses a start equal to the goal, so no new level is made and
  // the file stays as it was.
  EXPECT_EQ(view.TakeCalls(), (Calls{std::string("AskSave(") + kSaveQuestionText + "@410,390)",
                                     std::string("Error(") + kEqualLayoutsText + "@415,390)"}));
  EXPECT_EQ(state.levelTable.count, 3);
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_TRUE(state.levelChanged);
  EXPECT_EQ(FileBytes(), Bytes(TestLevels(3)));
}

TEST_F(LevelsTest, JaOnLoadingSavesBeforeTheDialog) {
  StartWith(3);
  Press(2);
  const LevelRecord changed = state.workRecord;
  view.TakeCalls();
  view.saveAnswers.push_back(SaveAnswer::Yes);
  view.levelAnswers.push_back(3);
  flow->ShowLevelClick();
  std::vector<LevelRecord> expected = TestLevels(3);
  expected[0] = changed;
  // Ja writes the changed level 1 before the dialog opens; level 3 is then loaded unchanged.
  EXPECT_EQ(FileBytes(), Bytes(expected));
  EXPECT_EQ(state.workRecord, TestLevel(3));
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(LevelsTest, NewLevelStaysDisabledWithNinetyNineLevels) {
  StartWith(99);
  view.levelAnswers.push_back(5);
  flow->ShowLevelClick();
  // At 99 levels neither loading nor saving turns the new-level button on, and its click does not
  // append.
  EXPECT_FALSE(view.Saw("NewLevel(on)"));
  Press(2);
  flow->SaveLevelClick();
  EXPECT_FALSE(view.Saw("NewLevel(on)"));
  EXPECT_FALSE(Enabled(EditorControl::NewLevel));
  flow->NewLevelClick();
  EXPECT_EQ(state.levelTable.count, 99);
}

TEST_F(LevelsTest, NinetyNinthLevelCreatedAndSavedLeavesNewLevelDisabled) {
  StartWith(98);
  // 98 levels plus one fresh slot make 99, the largest count.
  flow->NewLevelClick();
  EXPECT_EQ(state.levelLabel, "Level : 99/99");
  flow->FarbeAuswahlClick(kUp);
  Press(10);
  flow->FarbeAuswahlClick(kDown);
  Press(19);
  flow->StartZielButtonClick();
  Press(19);  // reverse down-stone: goes up to 10
  view.TakeCalls();
  flow->SaveLevelClick();
  // Saving the 99th level makes only this one call; the new-level button is not turned on.
  EXPECT_EQ(view.TakeCalls(), Calls{"ShowLevel(on)"});
  // The file now holds all 99 records.
  EXPECT_EQ(FileBytes().size(), 99 * kLevelRecordSize);
}

}  // namespace
}  // namespace prism::testing
