/*
 * Tests the editor's undo and redo through the EditorTest fixture. Each test starts the editor on
 * test levels and drives it through the flow's click, paste and scramble calls. It then checks the
 * fixture's state, the view's recorded calls and the history's undo and redo counts. HistoryTest
 * adds three things: a counter the flow's after-handler bumps, a Seen snapshot of the state, and
 * ExpectShows, which compares the state to a snapshot and drains the view's calls. The table from
 * Changes() lets one test undo and redo every kind of change. The last test drives EditHistory
 * alone.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/leveltext.h"
#include "editor/rules/edithistory.h"
#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

// What undo and redo must bring back, beside the view's calls.
struct Seen {
  LevelRecord level;
  bool goalRepainted = false;
  bool levelChanged = false;
};

class HistoryTest : public EditorTest {
 public:
  // Gives the lambdas in Changes(), which get the test only as a reference, a public way to press
  // a cell; it forwards to the fixture's Press, with the left button by default.
  void PressCell(CellIndex cell, MouseButton button = MouseButton::Left) { Press(cell, button); }

 protected:
  // How often the flow has run its after-handler since StartCounting installed the counting
  // lambda; the loop test sets it back to 0 for each case.
  int afterHandlers = 0;

  // The handler is set only after StartWith, so nothing that happens while the editor starts is
  // counted.
  void StartCounting(int levels = 2) {
    StartWith(levels);
    flow->SetAfterHandler([this] { ++afterHandlers; });
  }
  // Taken just before and just after the measured change, so undo and redo can be compared with
  // the two states.
  Seen Now() const { return {state.workRecord, state.goalRepainted, state.levelChanged}; }
  // Checks the level, the goal-repaint flag, the mode, the caption for that mode and that no ring
  // choice is left pending, then drains the view's calls; what labels each failure as undo or
  // redo.
  void ExpectShows(const Seen& seen, EditMode mode, const std::string& what) {
    EXPECT_EQ(state.workRecord, seen.level) << what;
    EXPECT_EQ(state.goalRepainted, seen.goalRepainted) << what;
    EXPECT_EQ(state.editMode, mode) << what;
    // The expected caption follows the mode: kStartBearbeitenCaption in goal mode,
    // kZielBearbeitenCaption in any other.
    EXPECT_EQ(state.startZielCaption, mode == EditMode::Goal ? kStartBearbeitenCaption : kZielBearbeitenCaption)
        << what;
    EXPECT_FALSE(state.moveState.choicePending) << what;
    const Calls calls = view.TakeCalls();
    // Searched for rather than compared whole, since undo and redo may make further calls such as
    // caption updates; only these two are required.
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "SpielfeldPaint") != calls.end()) << what;
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "ShowZiel") != calls.end()) << what;
  }
};

// Dereferences FormatLevelText's result unchecked, so it is used only on levels from TestLevel,
// which the tests expect to format.
std::string TextOf(const LevelRecord& level) { return *FormatLevelText(level); }

// One row of the table: prepare takes the editor from loaded level 1 to the point where change
// must add exactly one history step.
struct ChangeCase {
  const char* name;
  std::function<void(HistoryTest&, EditorFlow&)> prepare;  // from level 1 in start mode
  std::function<void(HistoryTest&, EditorFlow&)> change;
  EditMode mode;  // the mode the change is made in
};

// Prepare for changes made straight from the loaded level in start mode; with it stepsBefore is 0.
const auto kNothing = [](HistoryTest&, EditorFlow&) {};
// Prepare for goal-mode changes: one click switches from start mode to goal mode.
const auto kToGoal = [](HistoryTest&, EditorFlow& flow) { flow.StartZielButtonClick(); };

std::vector<ChangeCase> Changes() {
  // Builds a step that presses one cell; cell and button are captured by value, so the returned
  // lambda stays valid after Changes() returns.
  auto press = [](CellIndex cell, MouseButton button = MouseButton::Left) {
    return [cell, button](HistoryTest& test, EditorFlow&) { test.PressCell(cell, button); };
  };
  return {
      {"painting a goal cell",
       [](HistoryTest& test, EditorFlow& flow) {
         kToGoal(test, flow);
         // Selects entry 9 before the measured press on cell 50 paints with it.
         flow.FarbeAuswahlClick(9);
       },
       press(50), EditMode::Goal},
      {"clearing a goal cell", kToGoal, press(1, MouseButton::Right), EditMode::Goal},
      {"a reverse move", kNothing, press(2), EditMode::Start},
      {"a forward move", kNothing, press(1, MouseButton::Right), EditMode::Start},
      {"a reverse move through a ring choice", kNothing,
       [press](HistoryTest& test, EditorFlow& flow) {
         // Cell 41 only offers a ring choice, which is no step; pressing 40 then makes the move,
         // the single step measured.
         press(41)(test, flow);
         press(40)(test, flow);
       },
       EditMode::Start},
      {"the goal copied when start mode is entered",
       [press](HistoryTest& test, EditorFlow& flow) {
         // The goal is first painted at cell 50, so the start differs from it; the change is then
         // the switch back to start mode.
         kToGoal(test, flow);
         press(50)(test, flow);
       },
       [](HistoryTest&, EditorFlow& flow) { flow.StartZielButtonClick(); }, EditMode::Start},
      {"a reset in goal mode",
       [press](HistoryTest& test, EditorFlow& flow) {
         // A move, then goal mode and a painted goal cell, so the reset measured has two earlier
         // steps to stand on.
         press(2)(test, flow);
         kToGoal(test, flow);
         press(50)(test, flow);
       },
       [](HistoryTest&, EditorFlow& flow) { flow.BackButtonClick(); }, EditMode::Goal},
      {"a reset in start mode", press(2), [](HistoryTest&, EditorFlow& flow) { flow.BackButtonClick(); },
       EditMode::Start},
      {"a level pasted in goal mode", kToGoal,
       [](HistoryTest&, EditorFlow& flow) { flow.PasteLevelText(TextOf(TestLevel(7))); }, EditMode::Goal},
      {"a level pasted in start mode", kNothing,
       [](HistoryTest&, EditorFlow& flow) { flow.PasteLevelText(TextOf(TestLevel(7))); }, EditMode::Start},
      {"a scrambled start", kNothing,
       [](HistoryTest&, EditorFlow& flow) { flow.ApplyScrambledStart(TestLevel(1).goal); }, EditMode::Start},
  };
}

// Every kind of change is one step: undo brings back the level, the flag and
// the mode it was made in, even after the author has gone to the other mode;
// redo brings back the change, and the board, the goal picture and the
// check window are told each time.
TEST_F(HistoryTest, EveryKindOfChangeIsUndoneAndRedoneInItsMode) {
  for (const ChangeCase& change : Changes()) {
    SCOPED_TRACE(change.name);
    // The fixture's state carries over between cases, so it and the handler count are cleared
    // before each fresh start.
    state = EditorState{};
    afterHandlers = 0;
    StartCounting();
    change.prepare(*this, *flow);
    // Prepare may already have added steps, such as the move before a reset; the change is
    // measured against this count.
    const std::size_t stepsBefore = flow->History().UndoCount();
    const Seen before = Now();
    change.change(*this, *flow);
    const Seen after = Now();
    // A change that left the level as it was could not be told apart by undo.
    ASSERT_NE(after.level, before.level);
    ASSERT_EQ(flow->History().UndoCount(), stepsBefore + 1);
    // Away to the other mode, which changes nothing by itself.
    if (change.mode == EditMode::Start) flow->StartZielButtonClick();
    // Discards the calls made so far, so ExpectShows sees only what undo makes.
    view.TakeCalls();
    const int handlersBefore = afterHandlers;

    flow->UndoClick();
    ExpectShows(before, change.mode, "undo");
    // With earlier steps, the state undone to lies past the loaded level and must count as
    // changed; with none, undo returns to the loaded level and the flag is not checked here.
    EXPECT_TRUE(state.levelChanged || stepsBefore == 0);
    flow->RedoClick();
    ExpectShows(after, change.mode, "redo");
    // Only a reset in goal mode leads back to the saved level.
    EXPECT_EQ(state.levelChanged, after.level != TestLevel(1));
    // Undo and redo each run the after-handler once, so the count grows by exactly 2.
    EXPECT_EQ(afterHandlers, handlersBefore + 2);
  }
}

TEST_F(HistoryTest, CtrlYAfterANewChangeRedoesNothing) {
  StartCounting();
  Press(2);
  flow->UndoClick();
  // A new change made after an undo drops the redo step, so the undone move is gone for good.
  Press(1, MouseButton::Right);
  const LevelRecord changed = state.workRecord;
  EXPECT_EQ(flow->History().RedoCount(), 0U);
  flow->RedoClick();
  EXPECT_EQ(state.workRecord, changed);
  // One undo goes straight back to level 1: the history holds only the right-button press.
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));
}

TEST_F(HistoryTest, ClicksThatMoveNothingAreNoSteps) {
  StartCounting();
  Press(70);  // an empty cell
  Press(41);  // offers a ring choice
  EXPECT_EQ(flow->History().UndoCount(), 0U);
  // Undo with an empty history leaves the level as loaded.
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));
}

TEST_F(HistoryTest, UndoingToTheLoadedOrSavedLevelMakesItUnchanged) {
  StartCounting();
  Press(2);
  ASSERT_TRUE(state.levelChanged);
  flow->UndoClick();
  EXPECT_FALSE(state.levelChanged);
  // Back at the loaded level, closing is allowed and the save question is not asked.
  EXPECT_TRUE(flow->FormCloseQuery());
  EXPECT_FALSE(view.Saw("AskSave"));
  flow->RedoClick();
  EXPECT_TRUE(state.levelChanged);

  // Saved after the move: the saved state is now the one with the move.
  flow->SaveLevelClick();
  ASSERT_FALSE(state.levelChanged);
  flow->UndoClick();
  EXPECT_TRUE(state.levelChanged);
  flow->RedoClick();
  EXPECT_FALSE(state.levelChanged);

  // Undone to the loaded level, then changed otherwise: the saved state is out of reach.
  flow->UndoClick();
  // A new change made from the loaded level drops the redo steps, and with them the saved
  // position.
  Press(1, MouseButton::Right);
  flow->UndoClick();
  EXPECT_TRUE(state.levelChanged);
  // The changed state now brings the save question on close; the queued Cancel answers it, so
  // FormCloseQuery refuses.
  view.saveAnswers.push_back(SaveAnswer::Cancel);
  EXPECT_FALSE(flow->FormCloseQuery());
}

TEST_F(HistoryTest, AResetInGoalModeCountsAsUnchangedAndItsUndoAsChanged) {
  StartCounting();
  Press(2);
  flow->StartZielButtonClick();
  // The reset in goal mode returns to the saved level, which is why the flag goes false.
  flow->BackButtonClick();
  EXPECT_FALSE(state.levelChanged);
  flow->UndoClick();
  EXPECT_TRUE(state.levelChanged);
  // Undo brings back the moved start: cell 2 again holds what cell 11 of level 1's start held.
  EXPECT_EQ(state.workRecord.start[2], TestLevel(1).start[11]);
}

TEST_F(HistoryTest, ATestHasAHistoryOfItsOwnAndLeavesTheLevelsAsItWas) {
  StartCounting();
  Press(2);
  const LevelRecord scrambled = state.workRecord;
  flow->LevelTestClick();
  // Made inside the test, so it lands in TestHistory; the level's history keeps only the move made
  // before the test.
  Press(1);  // forward: swaps cells 1 and 2
  const LevelRecord moved = state.workRecord;
  view.TakeCalls();
  ASSERT_NE(moved, scrambled);
  EXPECT_EQ(flow->History().UndoCount(), 1U);
  EXPECT_EQ(flow->TestHistory().UndoCount(), 1U);

  flow->UndoClick();
  EXPECT_EQ(state.workRecord, scrambled);
  EXPECT_EQ(state.editMode, EditMode::Test);
  EXPECT_EQ(state.levelTestCaption, kEndeTestCaption);
  // Undo inside the test keeps test mode and its caption and repaints only the board and the goal.
  EXPECT_EQ(view.TakeCalls(), (Calls{"SpielfeldPaint", "ShowZiel"}));
  flow->UndoClick();  // nothing older in the test: the level's move stays
  EXPECT_EQ(state.workRecord, scrambled);
  flow->RedoClick();
  EXPECT_EQ(state.workRecord, moved);
  flow->BackButtonClick();  // the test starts over, which is a step of the test too
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, moved);

  // Ending the test brings back the level as the test began and empties the test's history; undo
  // then works on the level's history again.
  flow->LevelTestClick();
  EXPECT_EQ(state.workRecord, scrambled);
  EXPECT_EQ(flow->TestHistory().UndoCount(), 0U);
  // Still changed, since the scrambled level is not the loaded one.
  EXPECT_TRUE(state.levelChanged);
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.levelChanged);
  flow->RedoClick();
  EXPECT_EQ(state.workRecord, scrambled);
}

TEST_F(HistoryTest, LoadingOrMakingALevelStartsANewHistory) {
  StartCounting(3);
  Press(2);
  // The No answers the save question for the changed level 1, and the 2 picks the level in the
  // dialog.
  view.saveAnswers.push_back(SaveAnswer::No);
  view.levelAnswers.push_back(2);
  flow->ShowLevelClick();
  ASSERT_EQ(state.workRecord, TestLevel(2));
  EXPECT_EQ(flow->History().UndoCount(), 0U);
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(2));

  Press(2);
  view.saveAnswers.push_back(SaveAnswer::No);
  flow->NewLevelClick();
  EXPECT_EQ(flow->History().UndoCount(), 0U);
  flow->UndoClick();
  // After a new level, undo has nothing to go back to, so the level stays empty.
  EXPECT_EQ(state.workRecord, LevelRecord{});
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(HistoryTest, ALockedEditorHasNothingToUndoOrPaste) {
  WriteLevels(TestLevels(2));
  // A file the owner can only read makes the editor start locked, as the assertion checks.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  Start();
  ASSERT_TRUE(state.editingLocked);
  // Both changes are refused while locked, so undo finds no step and the level stays unchanged.
  flow->PasteLevelText(TextOf(TestLevel(5)));
  flow->ApplyScrambledStart(TestLevel(1).goal);
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(HistoryTest, APastedLevelIsOneStepMarkedChanged) {
  StartCounting();
  const LevelRecord pasted = TestLevel(7);
  // Line breaks and spaces around the text are accepted and trimmed.
  flow->PasteLevelText("\r\n  " + TextOf(pasted) + "  \r\n");
  EXPECT_EQ(state.workRecord, pasted);
  EXPECT_TRUE(state.levelChanged);
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(flow->History().UndoCount(), 1U);
  // A paste repaints only the board and the goal.
  EXPECT_EQ(view.TakeCalls(), (Calls{"SpielfeldPaint", "ShowZiel"}));
  // The pasted start is kept when the author looks at the goal and comes back.
  flow->StartZielButtonClick();
  flow->StartZielButtonClick();
  EXPECT_EQ(state.workRecord, pasted);
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(HistoryTest, TextThatIsNoLevelIsRefusedAndChangesNothing) {
  StartCounting();
  Press(2);
  const LevelRecord before = state.workRecord;
  view.TakeCalls();
  flow->PasteLevelText("Prismatika-Level 1\n.........\n");
  // The refusal is shown as one error call giving the reason and the position after @; the level
  // and its one step from Press(2) stay.
  EXPECT_EQ(view.TakeCalls(),
            (Calls{"Error(Der eingefügte Text ist kein Level:\rDer Text endet nach 1 von 18 Reihen (9 für das Ziel, "
                   "dann 9 für den Start).@415,390)"}));
  EXPECT_EQ(state.workRecord, before);
  EXPECT_EQ(flow->History().UndoCount(), 1U);
}

TEST_F(HistoryTest, NothingIsPastedDuringATest) {
  StartCounting();
  flow->LevelTestClick();
  view.TakeCalls();
  flow->PasteLevelText(TextOf(TestLevel(7)));
  EXPECT_EQ(state.workRecord, TestLevel(1));
  // During a test a paste is ignored without any message.
  EXPECT_TRUE(view.TakeCalls().empty());
}

TEST_F(HistoryTest, CopyGivesTheLevelUnderEditAndDuringATestTheLevelAsTheTestBegan) {
  StartCounting();
  Press(2);
  const LevelRecord scrambled = state.workRecord;
  EXPECT_EQ(flow->CopyLevelText(), TextOf(scrambled));
  flow->LevelTestClick();
  Press(1);
  // During the test, copy gives the level as the test began, not the position after the test's
  // move.
  EXPECT_EQ(flow->CopyLevelText(), TextOf(scrambled));

  flow->LevelTestClick();
  flow->StartZielButtonClick();
  flow->FarbeAuswahlClick(1);
  state.workRecord.goal[81] = 200;  // as a level file may hold it
  view.TakeCalls();
  // With a goal cell value the text format refuses, copy yields nothing and reports
  // kNoLevelTextText.
  EXPECT_FALSE(flow->CopyLevelText());
  EXPECT_EQ(view.TakeCalls(), (Calls{std::string("Error(") + kNoLevelTextText + "@415,390)"}));
}

TEST_F(HistoryTest, AScrambledStartIsShownAsAHandChangeAndIgnoredOutsideStartMode) {
  StartCounting();
  Layout scrambled = TestLevel(1).start;
  // A start that differs from level 1 only by swapping cells 40 and 41.
  std::swap(scrambled[40], scrambled[41]);
  flow->StartZielButtonClick();
  view.TakeCalls();
  flow->ApplyScrambledStart(scrambled);
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_TRUE(view.TakeCalls().empty());
  // The test expects one handler run per flow call, the ignored scramble included: two calls,
  // count 2.
  EXPECT_EQ(afterHandlers, 2);

  flow->StartZielButtonClick();
  Press(41);  // a pending ring choice is given up
  view.TakeCalls();
  flow->ApplyScrambledStart(scrambled);
  // Only the start is replaced; the goal is kept.
  EXPECT_EQ(state.workRecord.start, scrambled);
  EXPECT_EQ(state.workRecord.goal, TestLevel(1).goal);
  EXPECT_TRUE(state.levelChanged);
  EXPECT_FALSE(state.moveState.choicePending);
  EXPECT_EQ(view.TakeCalls(), (Calls{"SpielfeldPaint", "ShowZiel"}));
  // Three more flow calls since the last check, each counted once: 2 + 3 = 5.
  EXPECT_EQ(afterHandlers, 5);
  EXPECT_EQ(flow->History().UndoCount(), 1U);
  flow->UndoClick();
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.levelChanged);
}

// The history itself, without the editor.
TEST(EditHistory, KeepsItsCapacityDroppingTheOldestAndKnowsTheSavedPosition) {
  // Holds at most 1000 steps.
  EditHistory history(1000);
  // Consecutive snapshots differ, since start[1] takes n % 200; for example snapshot(5) has
  // goal[6] = 6 and start[1] = 5.
  auto snapshot = [](int n) {
    EditSnapshot s;
    s.level.goal[1 + n % 81] = static_cast<StoneKind>(1 + n % 12);
    s.level.start[1] = static_cast<StoneKind>(n % 200);
    return s;
  };
  EXPECT_TRUE(history.IsSaved());
  // Step n goes from snapshot(n) to snapshot(n + 1); of the 1005 steps, the five oldest, steps 0
  // to 4, are dropped.
  for (int n = 0; n < 1005; ++n) EXPECT_TRUE(history.Record(EditMode::Start, snapshot(n), snapshot(n + 1)));
  EXPECT_EQ(history.UndoCount(), 1000U);
  EXPECT_FALSE(history.IsSaved());
  std::optional<EditStep> step;
  // The steps come back newest first, down to step 5, the oldest one kept.
  for (int n = 1004; n >= 5; --n) {
    step = history.Undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->before, snapshot(n));
  }
  EXPECT_FALSE(history.Undo());
  EXPECT_FALSE(history.IsSaved());  // the loaded state was dropped with the oldest steps
  // Marks the saved position at the oldest state left, snapshot(5).
  history.MarkSaved();
  // Redo gives step 5 back, so its after is snapshot(6).
  EXPECT_EQ(history.Redo()->after, snapshot(6));
  EXPECT_FALSE(history.IsSaved());
  history.Undo();
  // Undone back to snapshot(5), the marked position.
  EXPECT_TRUE(history.IsSaved());
  // A step whose before equals its after is not recorded and does not drop the redo steps, so all
  // 1000 remain.
  EXPECT_FALSE(history.Record(EditMode::Goal, snapshot(3), snapshot(3)));
  EXPECT_EQ(history.RedoCount(), 1000U);
}

}  // namespace
}  // namespace prism::testing
