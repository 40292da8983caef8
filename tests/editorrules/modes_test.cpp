/*
 * Exercises the editor's mode rules by driving the flow's click handlers and Press on a level file
 * opened through the EditorTest fixture, then comparing the view calls taken with TakeCalls and
 * the fields of state. The cases cover how the Start/Ziel button toggles by its caption and when
 * entering start mode copies the goal over the start. They also cover which presses set
 * levelChanged, what Back does in each mode, and how a test run keeps and restores the level and
 * the buttons. TakeCalls is called with its result dropped to clear earlier calls, so each
 * expectation sees only the calls made since.
 */
#include <string>
#include <vector>

#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

class ModesTest : public EditorTest {};

TEST_F(ModesTest, StartZielButtonSwitchesByItsCaption) {
  StartWith(2);
  flow->StartZielButtonClick();
  // Leaving start mode sets the caption to "Start bearbeiten" and repaints; coming back also
  // re-enables LevelTest and SaveLevel, in exactly this order.
  EXPECT_EQ(view.TakeCalls(), (Calls{"StartZielCaption(Start bearbeiten)", "SpielfeldPaint"}));
  EXPECT_EQ(state.editMode, EditMode::Goal);
  flow->StartZielButtonClick();
  EXPECT_EQ(view.TakeCalls(), (Calls{"StartZielCaption(Ziel bearbeiten)", "LevelTest(on)", "SaveLevel(on)",
                                     "SpielfeldPaint"}));
  EXPECT_EQ(state.editMode, EditMode::Start);
}

TEST_F(ModesTest, EnteringStartModeCopiesTheGoalOnlyAfterARepaint) {
  StartWith(2);
  flow->StartZielButtonClick();
  // A round trip without painting leaves goalRepainted unset, so the scrambled start of
  // TestLevel(1) survives.
  flow->StartZielButtonClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));  // scrambled start kept

  flow->StartZielButtonClick();
  flow->FarbeAuswahlClick(9);
  Press(50);
  // Colour 9 painted on cell 50 counts as a repaint, so this entry copies the whole goal over the
  // start; cell 1 shows that the rest of the old goal is kept.
  flow->StartZielButtonClick();
  EXPECT_EQ(state.workRecord.start, state.workRecord.goal);
  EXPECT_EQ(state.workRecord.goal[50], 9);
  EXPECT_EQ(state.workRecord.goal[1], TestLevel(1).goal[1]);
}

TEST_F(ModesTest, LeavingAndReenteringStartModeWithoutAReverseMoveCopiesAgain) {
  StartWith(2);
  flow->StartZielButtonClick();
  Press(50, MouseButton::Right);  // clearing counts as a repaint
  flow->StartZielButtonClick();
  Press(41, MouseButton::Right);  // forward moves leave the repaint standing
  Press(40, MouseButton::Right);
  // The two forward moves made the start differ from the goal without clearing goalRepainted, so
  // the next entry into start mode copies once more.
  ASSERT_NE(state.workRecord.start, state.workRecord.goal);
  flow->StartZielButtonClick();
  flow->StartZielButtonClick();
  EXPECT_EQ(state.workRecord.start, state.workRecord.goal);
  EXPECT_TRUE(state.goalRepainted);
}

TEST_F(ModesTest, ReverseClickMarksTheLevelChangedEvenWithoutAMove) {
  StartWith(2);
  Press(80);  // the marker stone cannot move
  EXPECT_TRUE(view.calls.empty());
  // A left press is a reverse click and marks the level changed even though nothing moved and no
  // stone is redrawn, so closing asks to save and Cancel keeps the window open.
  EXPECT_TRUE(state.levelChanged);
  EXPECT_EQ(state.workRecord, TestLevel(1));
  view.saveAnswers.push_back(SaveAnswer::Cancel);
  EXPECT_FALSE(flow->FormCloseQuery());
  EXPECT_TRUE(view.Saw("AskSave"));
}

TEST_F(ModesTest, ForwardMovesOfTheRightButtonDoNotMarkTheLevelChanged) {
  StartWith(2);
  Press(1, MouseButton::Right);
  // A right press on cell 1 swaps stones 1 and 2 forward and turns the start into the goal, yet
  // levelChanged stays false and closing asks nothing.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(1)", "ShowStone(2)"}));
  EXPECT_EQ(state.workRecord.start, TestLevel(1).goal);
  EXPECT_FALSE(state.levelChanged);
  EXPECT_TRUE(flow->FormCloseQuery());
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(ModesTest, ReverseClickThatTakesARingChoiceLeavesTheFlags) {
  StartWith(2);
  Press(41, MouseButton::Right);  // forward: offers the rings
  EXPECT_EQ(view.TakeCalls(), Calls{"ShowRing"});
  Press(40);  // reverse click on a ring: completes the choice
  // The left press on ring 40 answers the pending forward choice and redraws 42, 41 and 40, so it
  // counts as forward and leaves levelChanged false.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(42)", "ShowStone(41)", "ShowStone(40)"}));
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(ModesTest, BackInStartModeCopiesTheGoalAndKeepsTheFlags) {
  StartWith(2);
  Press(2);
  flow->BackButtonClick();
  // Back in start mode redraws the two stones the reverse press moved, then repaints with the
  // start set to the goal; levelChanged from the press stays set.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(2)", "ShowStone(11)", "SpielfeldPaint"}));
  EXPECT_EQ(state.workRecord.start, TestLevel(1).goal);
  EXPECT_TRUE(state.levelChanged);
}

TEST_F(ModesTest, BackInGoalModeReloadsTheSlot) {
  StartWith(2);
  flow->StartZielButtonClick();
  Press(30);
  view.TakeCalls();
  flow->BackButtonClick();
  // In goal mode Back reloads the slot as saved, repaints and shows the goal, and clears both
  // levelChanged and goalRepainted.
  EXPECT_EQ(view.TakeCalls(), (Calls{"SpielfeldPaint", "ShowZiel"}));
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.levelChanged);
  EXPECT_FALSE(state.goalRepainted);
}

TEST_F(ModesTest, TestBeginsAndEndsRestoringTheLevelByteForByte) {
  StartWith(2);
  Press(2);  // changed before the test
  const LevelRecord before = state.workRecord;
  view.TakeCalls();

  flow->LevelTestClick();
  // Starting a test disables NewLevel, ShowLevel, SaveLevel and the Start/Ziel button and relabels
  // the test button.
  EXPECT_EQ(view.TakeCalls(), (Calls{"NewLevel(off)", "ShowLevel(off)", "SaveLevel(off)", "StartZielButton(off)",
                                     "LevelTestCaption(Ende Test)", "SpielfeldPaint"}));
  EXPECT_EQ(state.editMode, EditMode::Test);
  Press(11);
  Press(1);
  EXPECT_NE(state.workRecord, before);
  EXPECT_TRUE(state.levelChanged);

  view.TakeCalls();
  flow->LevelTestClick();
  EXPECT_EQ(view.TakeCalls(), (Calls{"NewLevel(on)", "ShowLevel(on)", "SaveLevel(on)", "StartZielButton(on)",
                                     "LevelTestCaption(Level testen)", "SpielfeldPaint"}));
  // Ending the test re-enables them, puts back the record as it stood before the test and returns
  // to start mode; levelChanged keeps the value it had before the test.
  EXPECT_EQ(state.workRecord, before);
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_TRUE(state.levelChanged);
}

TEST_F(ModesTest, TestRestoresTheButtonsAsTheyWere) {
  Start();  // empty file: NewLevel and ShowLevel off
  PaintAndEnterStart(41, kRight);
  flow->LevelTestClick();
  flow->LevelTestClick();
  // The buttons return to their state before the test, so NewLevel and ShowLevel stay off while
  // SaveLevel, switched on by entering start mode, stays on.
  EXPECT_FALSE(Enabled(EditorControl::NewLevel));
  EXPECT_FALSE(Enabled(EditorControl::ShowLevel));
  EXPECT_TRUE(Enabled(EditorControl::SaveLevel));
}

TEST_F(ModesTest, BackDuringATestStartsItOver) {
  StartWith(2);
  flow->LevelTestClick();
  Press(1);
  ASSERT_EQ(state.workRecord.start, TestLevel(1).goal);
  view.TakeCalls();
  flow->BackButtonClick();
  // Back during a test only repaints, reloading the level as the test found it, and the test keeps
  // running.
  EXPECT_EQ(view.TakeCalls(), Calls{"SpielfeldPaint"});
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_EQ(state.editMode, EditMode::Test);
}

TEST_F(ModesTest, TestBegunInGoalModeEndsInStartModeWithTheCaptionLeftAlone) {
  StartWith(2);
  flow->StartZielButtonClick();
  flow->FarbeAuswahlClick(kUp);
  // Painting the goal here counts as a repaint, but starting the test does not copy it over the
  // start.
  Press(60);
  flow->LevelTestClick();
  EXPECT_EQ(state.workRecord.start, TestLevel(1).start);  // the test plays the start
  flow->LevelTestClick();
  EXPECT_EQ(state.editMode, EditMode::Start);
  // Ending the test switches to start mode without touching the caption, which still reads
  // kStartBearbeitenCaption.
  EXPECT_EQ(state.startZielCaption, kStartBearbeitenCaption);

  // The button still reads "Start bearbeiten": it enters start mode once more.
  view.TakeCalls();
  flow->StartZielButtonClick();
  // So this click enters start mode once more, flipping the caption, and the repaint still
  // standing makes it copy the goal.
  EXPECT_EQ(view.TakeCalls(), (Calls{"StartZielCaption(Ziel bearbeiten)", "LevelTest(on)", "SaveLevel(on)",
                                     "SpielfeldPaint"}));
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.workRecord.start, state.workRecord.goal);
}

TEST_F(ModesTest, ButtonsDisabledDuringATestDoNothing) {
  StartWith(2);
  flow->LevelTestClick();
  view.TakeCalls();
  flow->NewLevelClick();
  flow->ShowLevelClick();
  flow->SaveLevelClick();
  flow->StartZielButtonClick();
  // Handlers of buttons disabled by the test return without any view call or change of mode.
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.editMode, EditMode::Test);
}

TEST_F(ModesTest, RingChoicePendingWhenATestBeginsIsTakenForward) {
  StartWith(2);
  Press(41);  // reverse: rings on 40 and 42
  EXPECT_TRUE(state.moveState.choicePending);
  flow->LevelTestClick();
  view.TakeCalls();
  Press(42);
  // Pressing ring 42 once the test runs takes the choice forward: 40, 41 and 42 are redrawn, 42
  // ends up horizontal and the down stone stands on 41.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(40)", "ShowStone(41)", "ShowStone(42)"}));
  EXPECT_EQ(state.workRecord.start[42], kHorizontal);
  EXPECT_EQ(state.workRecord.start[41], kDown);
}

}  // namespace
}  // namespace prism::testing
