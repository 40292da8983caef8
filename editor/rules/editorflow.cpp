/*
 * Carries out the editor window's handlers on the shared EditorState, and sends every visible
 * change to the EditorView through SetEnabled, the caption setters and the paint calls, so state
 * and window stay in step. Each public handler opens an AfterHandler guard, so the check and
 * level-set listeners run after its work on every return path. A change of the level under edit
 * takes a Snapshot before and calls Recorded after, which feeds the level's history or, in test
 * mode, the test history that StepThroughHistory walks. FormCreate runs first; notices about the
 * file wait in pending strings until FormShow.
 */
#include "editor/rules/editorflow.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace prism {
namespace {

// Builds the two-line notice for a file that held more records than the table takes or ended
// inside a record. Its only caller reaches it when at least one of the two counts is positive, so
// the last branch stands for trailing bytes alone.
std::string FileProblemText(const LevelFileReport& report, int keptLevels) {
  const char* problem = nullptr;
  if (report.ignoredRecords > 0 && report.trailingBytes > 0) {
    problem = QT_TRANSLATE_NOOP(
        "prism", "Die Datei 'prism.dat' enthält mehr als 99 Level und endet mit einem unvollständigen Level.");
  } else if (report.ignoredRecords > 0) {
    problem = QT_TRANSLATE_NOOP("prism", "Die Datei 'prism.dat' enthält mehr als 99 Level.");
  } else {
    problem = QT_TRANSLATE_NOOP("prism", "Die Datei 'prism.dat' endet mit einem unvollständigen Level.");
  }
  const char* kept =
      QT_TRANSLATE_NOOP("prism", "Beim Speichern werden nur die ersten %1 vollständigen Level geschrieben.");
  // The lines are joined with carriage returns, as the other composed messages here are;
  // keptLevels is the table's count after reading.
  return Translated(problem) + "\r" + Filled(Translated(kept), {std::to_string(keptLevels)});
}

}  // namespace

// Tells the listener once the handler it guards has returned, however it returned.
class EditorFlow::AfterHandler {
 public:
  explicit AfterHandler(const EditorFlow& flow) : flow_(flow) {}
  AfterHandler(const AfterHandler&) = delete;
  AfterHandler& operator=(const AfterHandler&) = delete;
  // The check window's listener runs before the level-set window's; an empty listener is skipped.
  ~AfterHandler() {
    if (flow_.afterHandler_) flow_.afterHandler_();
    if (flow_.levelSetListener_) flow_.levelSetListener_();
  }

 private:
  const EditorFlow& flow_;
};

EditorFlow::EditorFlow(EditorState& state, EditorView& view, std::filesystem::path levelFile)
    : state_(state), view_(view), levelFile_(std::move(levelFile)) {}

// Fixed defaults come first, so every start-up, locked or not, begins from level 1, stone kind 1
// and goal mode.
void EditorFlow::FormCreate(bool startedFromCdRom) {
  state_.startedFromCdRom = startedFromCdRom;
  state_.selectedKind = 1;
  state_.editMode = EditMode::Goal;
  state_.currentLevel = 1;
  state_.levelChanged = false;

  const LevelFileReport report = ReadLevelFile(levelFile_, state_.levelTable, /*queryReadOnly=*/true);
  state_.levelFileReadOnly = report.readOnly;
  const bool readFailed = ReadFailed(report);
  // A write-protected file locks without a word, as it explains itself; a folder that refuses
  // the temporary file is told once, as nothing else would explain it.
  int folderRefusal = 0;
  // The folder is probed only when nothing else already locks editing, so at most one lock reason
  // is prepared.
  if (!state_.levelFileReadOnly && !state_.startedFromCdRom && !readFailed) folderRefusal = SaveRefusal(levelFile_);
  if (folderRefusal != 0) {
    pendingFolderLock_ =
        Translated(kFolderLockedText) + "\r" + ReasonText(folderRefusal) + "\r" + Translated(kFolderLockedTail);
  }
  state_.editingLocked = state_.levelFileReadOnly || state_.startedFromCdRom || readFailed || folderRefusal != 0;
  // Must follow the lock decision, because NoteFileProblems drops the partial-file warning once
  // editing is locked.
  NoteFileProblems(report);
  StartNewHistory();

  // A locked editor turns off the board and every button that could change, test or save a level;
  // Level laden stays as it is, so levels can still be viewed.
  if (state_.editingLocked) {
    for (const EditorControl control : {EditorControl::Spielfeldpanel, EditorControl::NewLevel,
                                        EditorControl::StartZielButton, EditorControl::BackButton,
                                        EditorControl::LevelTest, EditorControl::SaveLevel}) {
      SetEnabled(control, false);
    }
  }

  const int count = state_.levelTable.count;
  // An empty or missing file begins a fresh level in goal mode instead of loading level 1.
  if (count == 0) {
    NewLevel();
    return;
  }
  state_.editMode = EditMode::Start;
  state_.goalRepainted = false;
  state_.workRecord = state_.levelTable[1];
  state_.moveState.Reset();
  state_.freshSlot = false;
  // A full table leaves New Level off; NewLevel itself also refuses then.
  if (count >= kMaxLevels) SetEnabled(EditorControl::NewLevel, false);
  ShowLevelLabel(1, count);
  view_.SpielfeldPaint();
  view_.ShowZiel();
}

// An Io error always counts as a failed read; CannotOpen counts only when the file exists, so a
// missing file just means an empty table. An error from exists goes to `ignored` and reads as a
// missing file.
bool EditorFlow::ReadFailed(const LevelFileReport& report) const {
  if (report.error.kind == FileError::Kind::Io) return true;
  // Only a missing file means "no levels yet"; one that is there but cannot
  // be read would be replaced by the first save.
  std::error_code ignored;
  return report.error.kind == FileError::Kind::CannotOpen && std::filesystem::exists(levelFile_, ignored);
}

void EditorFlow::NoteFileProblems(const LevelFileReport& report) {
  if (ReadFailed(report)) {
    // A failed read is the only notice kept; no partial-file warning is prepared for it.
    pendingReadError_ = report.error.reason;
    return;
  }
  // A locked editor never writes, so nothing it was not shown can be lost.
  if (state_.editingLocked) return;
  if (report.ignoredRecords > 0 || report.trailingBytes > 0) {
    pendingWarning_ = FileProblemText(report, state_.levelTable.count);
  }
}

void EditorFlow::FormShow() {
  // The CD-ROM notice shows on every call, while each pending notice is taken with std::exchange
  // and so shows on the first call only.
  if (state_.startedFromCdRom) view_.ShowInformation(kCdRomText, BoxPosition(kCdRomBoxOffset));
  if (pendingReadError_) {
    view_.ShowIoError(levelFile_.filename().string(), *std::exchange(pendingReadError_, std::nullopt),
                      BoxPosition(kErrorBoxOffset));
  }
  if (pendingFolderLock_) {
    view_.ShowError(*std::exchange(pendingFolderLock_, std::nullopt), BoxPosition(kErrorBoxOffset));
  }
  if (pendingWarning_) {
    view_.ShowWarning(*std::exchange(pendingWarning_, std::nullopt), BoxPosition(kErrorBoxOffset));
  }
}

// True when the caller may go on: nothing changed, the answer was No, or it was Yes and the save
// succeeded. Cancel or a failed save gives false.
bool EditorFlow::SaveQuery() {
  if (!state_.levelChanged) return true;
  switch (view_.AskSave(kSaveQuestionText, BoxPosition(kSaveQueryBoxOffset))) {
    case SaveAnswer::Yes: return Save();
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: break;
  }
  return false;
}

void EditorFlow::NewLevelClick() {
  const AfterHandler after(*this);
  // A disabled control ignores the click even if the view delivers it.
  if (!Enabled(EditorControl::NewLevel)) return;
  if (!SaveQuery()) return;
  NewLevel();
}

// Appends an empty slot as the new current level; freshSlot marks it as not on file until a save,
// or until a load drops it. Save and test stay off until start mode is entered, and New Level
// until a save or a load.
void EditorFlow::NewLevel() {
  if (state_.levelTable.count >= kMaxLevels) return;
  // With no level on file there is nothing to show, so Level laden goes off.
  if (state_.levelTable.count == 0) SetEnabled(EditorControl::ShowLevel, false);
  SetEnabled(EditorControl::NewLevel, false);
  SetEnabled(EditorControl::SaveLevel, false);
  SetEnabled(EditorControl::LevelTest, false);
  SetLevelTestCaption(kLevelTestenCaption);
  SetStartZielCaption(kStartBearbeitenCaption);
  state_.editMode = EditMode::Goal;

  // The count grows first, so the new level's number is the new count: 5 levels on file make this
  // level 6.
  const std::uint16_t count = ++state_.levelTable.count;
  state_.currentLevel = count;
  state_.levelChanged = false;
  state_.goalRepainted = false;
  state_.moveState.Reset();
  state_.freshSlot = true;
  state_.levelTable[count] = LevelRecord{};
  state_.workRecord = LevelRecord{};
  StartNewHistory();

  ShowLevelLabel(count, count);
  view_.SpielfeldPaint();
  view_.ShowZiel();
}

void EditorFlow::ShowLevelClick() {
  const AfterHandler after(*this);
  if (!Enabled(EditorControl::ShowLevel)) return;
  if (!SaveQuery()) return;
  // The fresh slot is given up only once another level is chosen, so a
  // cancelled dialog leaves the new level as it was.
  const int upperBound = EditorLevelUpperBound(state_.levelTable.count, state_.freshSlot);
  if (upperBound < 1) return;
  const std::optional<std::uint16_t> chosen = view_.ShowLevelDialog(static_cast<std::uint16_t>(upperBound));
  // A cancelled dialog or an out-of-range answer loads nothing.
  if (!chosen || *chosen < 1 || *chosen > upperBound) return;
  LoadLevel(*chosen);
}

// Loads from the table, not from the file. A failed Save restores its slot, so the entry is what
// was last saved or what ReplaceLevels put there.
void EditorFlow::LoadLevel(std::uint16_t level) {
  state_.currentLevel = level;
  state_.workRecord = state_.levelTable[level];
  state_.editMode = EditMode::Start;
  state_.moveState.Reset();
  state_.goalRepainted = false;
  state_.levelChanged = false;
  StartNewHistory();
  // The fresh slot is the table's last entry; it is cleared and the count drops by one. Every
  // caller here passes at most the filed count, so `level` never names that slot.
  if (state_.freshSlot) {
    state_.levelTable[state_.levelTable.count] = LevelRecord{};
    --state_.levelTable.count;
    state_.freshSlot = false;
  }
  const int count = state_.levelTable.count;
  ShowLevelLabel(state_.currentLevel, count);
  // A locked editor keeps its buttons off, whatever level is shown.
  if (!state_.editingLocked) {
    if (count < kMaxLevels) SetEnabled(EditorControl::NewLevel, true);
    SetStartZielCaption(kZielBearbeitenCaption);
    SetEnabled(EditorControl::LevelTest, true);
    SetLevelTestCaption(kLevelTestenCaption);
    SetEnabled(EditorControl::SaveLevel, true);
  }
  view_.SpielfeldPaint();
  view_.ShowZiel();
}

void EditorFlow::SaveLevelClick() {
  const AfterHandler after(*this);
  if (!Enabled(EditorControl::SaveLevel)) return;
  Save();
}

bool EditorFlow::Save() {
  if (state_.editingLocked) return false;
  // Test moves are never part of the level: during a test the level is what
  // it was when the test began.
  const LevelRecord& level = state_.editMode == EditMode::Test ? state_.testBackup : state_.workRecord;
  LevelRecord& slot = state_.levelTable[state_.currentLevel];
  const LevelRecord former = slot;
  // The slot is written before the file, so SaveLevelFile sees the whole table with this level in
  // place.
  slot = level;
  const LevelSaveResult result = SaveLevelFile(levelFile_, state_.levelTable, level);
  if (!result.Saved()) {
    // The table stays what the file holds, so a later save of another level
    // cannot write this version and a reset brings back the saved one.
    slot = former;
    const std::optional<ScreenPoint> position = BoxPosition(kErrorBoxOffset);
    // A refusal names what is wrong with the level; otherwise the file error is shown, with its
    // own text when the file could not be created.
    switch (result.refusal) {
      case LevelSaveResult::Refusal::EqualLayouts: view_.ShowError(kEqualLayoutsText, position); break;
      case LevelSaveResult::Refusal::EmptyStart: view_.ShowError(kEmptyStartText, position); break;
      case LevelSaveResult::Refusal::EmptyGoal: view_.ShowError(kEmptyGoalText, position); break;
      case LevelSaveResult::Refusal::None:
        if (result.error.kind == FileError::Kind::CannotCreate) {
          view_.ShowError(Translated(kCannotCreateText) + "\r" + result.error.reason, position);
        } else {
          view_.ShowIoError(levelFile_.filename().string(), result.error.reason, position);
        }
        break;
    }
    return false;
  }

  // Once saved, the slot is on file, the start is no longer derived from the goal, and this
  // history position counts as unchanged.
  state_.freshSlot = false;
  state_.goalRepainted = false;
  state_.levelChanged = false;
  history_.MarkSaved();
  const bool belowMaximum = state_.levelTable.count < kMaxLevels;
  if (state_.editMode == EditMode::Test) {
    // The buttons come back when the test ends.
    if (belowMaximum) state_.testButtonStates.newLevel = true;
    state_.testButtonStates.showLevel = true;
  } else {
    if (belowMaximum) SetEnabled(EditorControl::NewLevel, true);
    SetEnabled(EditorControl::ShowLevel, true);
  }
  return true;
}

void EditorFlow::StartZielButtonClick() {
  const AfterHandler after(*this);
  if (!Enabled(EditorControl::StartZielButton)) return;
  // This caption is shown in start mode, so the click goes to goal mode; that changes no level and
  // records no step.
  if (state_.startZielCaption == kZielBearbeitenCaption) {
    SetStartZielCaption(kStartBearbeitenCaption);
    state_.editMode = EditMode::Goal;
    view_.SpielfeldPaint();
    return;
  }
  const EditSnapshot before = Snapshot();
  EnterMode(EditMode::Start);
  // A repainted goal replaces the start, so the start is derived from the finished goal; otherwise
  // the start worked on so far is kept. Recorded makes the copy one undoable step, or none when
  // nothing changed.
  if (state_.goalRepainted) state_.workRecord.start = state_.workRecord.goal;
  Recorded(EditMode::Start, before);
  view_.SpielfeldPaint();
}

void EditorFlow::LevelTestClick() {
  const AfterHandler after(*this);
  if (!Enabled(EditorControl::LevelTest)) return;
  // Starting a test remembers New Level and Level laden so its end restores them, and backs up the
  // level so test moves never reach it.
  if (state_.levelTestCaption == kLevelTestenCaption) {
    state_.testButtonStates.newLevel = Enabled(EditorControl::NewLevel);
    state_.testButtonStates.showLevel = Enabled(EditorControl::ShowLevel);
    SetEnabled(EditorControl::NewLevel, false);
    SetEnabled(EditorControl::ShowLevel, false);
    SetEnabled(EditorControl::SaveLevel, false);
    SetEnabled(EditorControl::StartZielButton, false);
    state_.testBackup = state_.workRecord;
    testHistory_.Reset();
    SetLevelTestCaption(kEndeTestCaption);
    state_.editMode = EditMode::Test;
    view_.SpielfeldPaint();
    return;
  }
  // Ending the test restores the backup, dropping every test move, and returns to start mode.
  SetEnabled(EditorControl::NewLevel, state_.testButtonStates.newLevel);
  SetEnabled(EditorControl::ShowLevel, state_.testButtonStates.showLevel);
  SetEnabled(EditorControl::SaveLevel, true);
  SetEnabled(EditorControl::StartZielButton, true);
  state_.workRecord = state_.testBackup;
  state_.moveState.Reset();
  testHistory_.Reset();
  SetLevelTestCaption(kLevelTestenCaption);
  state_.editMode = EditMode::Start;
  view_.SpielfeldPaint();
}

void EditorFlow::BackButtonClick() {
  const AfterHandler after(*this);
  if (!Enabled(EditorControl::BackButton)) return;
  state_.moveState.Reset();
  const EditSnapshot before = Snapshot();
  switch (state_.editMode) {
    case EditMode::Goal:
      // Goal mode: the whole level goes back to its table entry, the version last saved or loaded.
      state_.workRecord = state_.levelTable[state_.currentLevel];
      state_.levelChanged = false;
      state_.goalRepainted = false;
      Recorded(EditMode::Goal, before);
      // The level is now the saved one, so it counts as unchanged.
      history_.MarkSaved();
      view_.SpielfeldPaint();
      view_.ShowZiel();
      break;
    case EditMode::Start:
      // Start mode: the start goes back to the goal, taking back every move made on it.
      state_.workRecord.start = state_.workRecord.goal;
      Recorded(EditMode::Start, before);
      view_.SpielfeldPaint();
      break;
    case EditMode::Test:
      // Test mode: the level as the test began; the step goes to the test history.
      state_.workRecord = state_.testBackup;
      Recorded(EditMode::Test, before);
      view_.SpielfeldPaint();
      break;
  }
}

bool EditorFlow::FormCloseQuery() { return SaveQuery(); }

void EditorFlow::FarbeAuswahlClick(StoneKind kind) {
  // Kinds above kKindCount are ignored; 0 keeps the selection and only moves the ring back onto
  // it.
  if (kind > kKindCount) return;
  if (kind != 0) state_.selectedKind = kind;
  const ScreenPoint corner = PaletteCorner(state_.selectedKind);
  view_.MoveSelectionRing(corner.left, corner.top);
}

void EditorFlow::SpielfeldMouseDown(MouseButton button, int x, int y) {
  const AfterHandler after(*this);
  // A locked editor ignores presses even when the panel is enabled.
  if (!Enabled(EditorControl::Spielfeldpanel) || state_.editingLocked) return;
  if (button == MouseButton::Middle) return;
  const std::optional<CellIndex> cell = CellAtPoint(x, y);
  if (!cell) return;
  const bool left = button == MouseButton::Left;
  const EditSnapshot before = Snapshot();
  const EditMode mode = state_.editMode;
  switch (state_.editMode) {
    case EditMode::Goal:
      state_.levelChanged = true;
      state_.goalRepainted = true;
      if (left) {
        state_.workRecord.goal[*cell] = state_.selectedKind;
        view_.PaintGoalCell(*cell, state_.selectedKind);
      } else {
        state_.workRecord.goal[*cell] = kEmpty;
        view_.ClearGoalCell(*cell);
      }
      break;
    case EditMode::Start:
      // Only a left press with no choice pending marks the level changed and stops deriving the
      // start from the goal; a right press plays a forward move.
      if (left && !state_.moveState.choicePending) {
        state_.levelChanged = true;
        state_.goalRepainted = false;
      }
      MoveOnStart(*cell, left ? MoveDirection::Reverse : MoveDirection::Forward);
      break;
    case EditMode::Test:
      // In a test only the left button moves, and only forward.
      if (left) MoveOnStart(*cell, MoveDirection::Forward);
      break;
  }
  // A press that changed nothing records no step, as Record compares only the levels.
  Recorded(mode, before);
}

void EditorFlow::MoveOnStart(CellIndex cell, MoveDirection direction) {
  // Applies the click to the start layout, then redraws only the cells the outcome names, plus the
  // ring when a choice is offered.
  const MoveOutcome outcome = ApplyClick(state_.workRecord.start, state_.moveState, direction, cell);
  if (outcome.result == MoveResult::ChoiceOffered) view_.ShowRing();
  for (const CellIndex redraw : outcome.CellsToRedraw()) view_.ShowStone(redraw);
}

// ---- For the check window ----

MoveOutcome EditorFlow::PlayTestStep(SolutionPlayback& playback) {
  // Outside a test a default outcome comes back and nothing is recorded.
  if (state_.editMode != EditMode::Test) return {};
  const EditSnapshot before = Snapshot();
  const MoveOutcome outcome = playback.Step(state_.workRecord.start, state_.moveState);
  // Each played step goes into the test history like an author's test move, so it can be undone.
  Recorded(EditMode::Test, before);
  if (outcome.result == MoveResult::ChoiceOffered) view_.ShowRing();
  for (const CellIndex redraw : outcome.CellsToRedraw()) view_.ShowStone(redraw);
  return outcome;
}

// ---- end of the check window's part ----

void EditorFlow::StartNewHistory() {
  // Both histories start over, so steps of another level cannot be undone into this one.
  history_.Reset();
  testHistory_.Reset();
}

// Test-mode changes go to the test history, which the end of a test resets; all others go to the
// level's history.
void EditorFlow::Recorded(EditMode mode, const EditSnapshot& before) {
  (mode == EditMode::Test ? testHistory_ : history_).Record(mode, before, Snapshot());
}

// Goal and start mode as StartZielButton enters them.
void EditorFlow::EnterMode(EditMode mode) {
  // Goal mode needs no reset; start mode clears any pending move choice and turns test and save
  // on.
  if (mode == EditMode::Goal) {
    SetStartZielCaption(kStartBearbeitenCaption);
    state_.editMode = EditMode::Goal;
    return;
  }
  SetStartZielCaption(kZielBearbeitenCaption);
  state_.editMode = EditMode::Start;
  state_.moveState.Reset();
  SetEnabled(EditorControl::LevelTest, true);
  SetEnabled(EditorControl::SaveLevel, true);
}

void EditorFlow::UndoClick() { StepThroughHistory(true); }
void EditorFlow::RedoClick() { StepThroughHistory(false); }

void EditorFlow::StepThroughHistory(bool undo) {
  const AfterHandler after(*this);
  if (state_.editingLocked) return;
  const bool testing = state_.editMode == EditMode::Test;
  EditHistory& history = testing ? testHistory_ : history_;
  const std::optional<EditStep> step = undo ? history.Undo() : history.Redo();
  if (!step) return;
  // Undo shows the level before the step, redo the level after it.
  const EditSnapshot& target = undo ? step->before : step->after;
  state_.workRecord = target.level;
  state_.moveState.Reset();
  // Outside a test the step's mode is entered again and levelChanged follows the saved marker:
  // undoing back to the saved position clears it. In a test only the layout changes.
  if (!testing) {
    state_.goalRepainted = target.goalRepainted;
    state_.levelChanged = !history_.IsSaved();
    EnterMode(step->mode);
  }
  view_.SpielfeldPaint();
  view_.ShowZiel();
}

std::optional<std::string> EditorFlow::CopyLevelText() {
  // During a test the backup is copied, so test moves never reach the text.
  const LevelRecord& level = state_.editMode == EditMode::Test ? state_.testBackup : state_.workRecord;
  std::optional<std::string> text = FormatLevelText(level);
  if (!text) view_.ShowError(kNoLevelTextText, BoxPosition(kErrorBoxOffset));
  return text;
}

void EditorFlow::PasteLevelText(std::string_view text) {
  const AfterHandler after(*this);
  // Refused in a test, whose level stays the backup, and while editing is locked.
  if (state_.editingLocked || state_.editMode == EditMode::Test) return;
  const LevelTextResult result = ParseLevelText(text);
  if (!result.level) {
    view_.ShowError(Translated(kPasteRefusedText) + "\r" + result.error, BoxPosition(kErrorBoxOffset));
    return;
  }
  const EditSnapshot before = Snapshot();
  state_.workRecord = *result.level;
  // The pasted start is the level's own, not one still to be derived from the goal.
  state_.goalRepainted = false;
  state_.levelChanged = true;
  state_.moveState.Reset();
  Recorded(state_.editMode, before);
  view_.SpielfeldPaint();
  view_.ShowZiel();
}

void EditorFlow::ApplyScrambledStart(const Layout& start) {
  const AfterHandler after(*this);
  // Outside start mode, or while locked, the scrambled start is dropped without a word.
  if (state_.editingLocked || state_.editMode != EditMode::Start) return;
  const EditSnapshot before = Snapshot();
  state_.workRecord.start = start;
  state_.levelChanged = true;
  state_.goalRepainted = false;
  state_.moveState.Reset();
  Recorded(EditMode::Start, before);
  view_.SpielfeldPaint();
  view_.ShowZiel();
}
// ---- For the level-set window ----

bool EditorFlow::OpenLevel(std::uint16_t level) {
  const AfterHandler after(*this);
  if (!Enabled(EditorControl::ShowLevel)) return false;
  // Numbers out of range, the fresh slot's included, load nothing; the save question comes only
  // after these checks.
  if (level < 1 || level > FiledLevelCount()) return false;
  if (!SaveQuery()) return false;
  LoadLevel(level);
  return true;
}

// Rebuilds the table from `filed`, capped at kMaxLevels, and keeps a fresh level as an extra last
// slot while there is room.
void EditorFlow::ReplaceLevels(std::span<const LevelRecord> filed, std::optional<std::uint16_t> current) {
  const AfterHandler after(*this);
  const std::uint16_t formerLevel = state_.currentLevel;
  const bool fresh = state_.freshSlot;
  LevelTable table;
  const auto count = static_cast<std::uint16_t>(std::min<std::size_t>(filed.size(), kMaxLevels));
  std::copy_n(filed.begin(), count, table.records.begin());
  table.count = count;
  // When the filed levels fill the table there is no room for the fresh level, and freshSlot is
  // cleared below.
  if (fresh && count < kMaxLevels) ++table.count;
  state_.levelTable = table;

  // The level under edit was deleted: load its successor, or the new last level, so level 5 of 4
  // now on file becomes level 4; an empty table begins a new level. No save question is asked.
  if (!fresh && !current) {
    if (count == 0) {
      NewLevel();
    } else {
      LoadLevel(std::min(formerLevel, count));
    }
    return;
  }
  state_.freshSlot = fresh && table.count > count;
  // A kept fresh level stays current at the table's end; otherwise the given number, capped at the
  // count. With no number and no room for the fresh level this falls to 1, and the work record is
  // left as it was.
  state_.currentLevel = state_.freshSlot ? table.count : std::min<std::uint16_t>(current.value_or(1), count);
  ShowLevelLabel(state_.currentLevel, state_.levelTable.count);
  // A test or a lock keeps the buttons as they are.
  if (state_.editingLocked || state_.editMode == EditMode::Test) return;
  // As after a save: a new level may be begun while there is room and none is pending.
  if (!state_.freshSlot) SetEnabled(EditorControl::NewLevel, state_.levelTable.count < kMaxLevels);
  SetEnabled(EditorControl::ShowLevel, count > 0);
}

// ---- end of the level-set window's part ----

ScreenPoint EditorFlow::InfoBoxPosition() const {
  return InfoBoxCorner(view_.WindowPosition(), view_.WindowSize());
}

std::optional<ScreenPoint> EditorFlow::BoxPosition(ScreenPoint offset) const {
  const ScreenPoint frame = view_.WindowPosition();
  const ScreenPoint box{frame.left + offset.left, frame.top + offset.top};
  // A box whose corner would lie left of or above the screen origin gets no position.
  if (box.left < 0 || box.top < 0) return std::nullopt;
  return box;
}

void EditorFlow::SetEnabled(EditorControl control, bool enabled) {
  // The rules keep their own flags, so Enabled answers without asking the view.
  enabled_[static_cast<std::size_t>(control)] = enabled;
  view_.SetControlEnabled(control, enabled);
}

void EditorFlow::SetStartZielCaption(const char* caption) {
  state_.startZielCaption = caption;
  view_.SetStartZielCaption(caption);
}

void EditorFlow::SetLevelTestCaption(const char* caption) {
  state_.levelTestCaption = caption;
  view_.SetLevelTestCaption(caption);
}

void EditorFlow::ShowLevelLabel(int level, int count) {
  // For level 3 of 12 the label reads "Level : 3/12".
  state_.levelLabel = "Level : " + std::to_string(level) + "/" + std::to_string(count);
  view_.SetLevelLabel(state_.levelLabel);
}

}  // namespace prism
