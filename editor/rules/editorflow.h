#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/levelfile.h"
#include "core/leveltext.h"
#include "core/playback.h"
#include "core/translatable.h"
#include "editor/rules/edithistory.h"
#include "editor/rules/editorstate.h"
#include "editor/rules/editorview.h"

namespace prism {

inline constexpr const char* kEqualLayoutsText = QT_TRANSLATE_NOOP("prism", "Fehler ! Start- und Zielbild sind gleich.");
inline constexpr const char* kCannotCreateText = QT_TRANSLATE_NOOP("prism", "Kann Datei 'prism.dat' nicht erstellen.");
inline constexpr const char* kEmptyStartText = QT_TRANSLATE_NOOP("prism", "Fehler ! Startbild ist leer.");
inline constexpr const char* kEmptyGoalText = QT_TRANSLATE_NOOP("prism", "Fehler ! Zielbild ist leer.");
// Followed by the reason on its own line.
inline constexpr const char* kFolderLockedText = QT_TRANSLATE_NOOP("prism", "Der Ordner von 'prism.dat' nimmt keine neue Datei an:");
inline constexpr const char* kFolderLockedTail = QT_TRANSLATE_NOOP("prism", "Level können nicht bearbeitet oder gespeichert werden.");
inline constexpr const char* kCdRomText =
    QT_TRANSLATE_NOOP("prism", "Programm wurde von CDRom gestartet.\rLevel können nicht bearbeitet oder gespeichert werden.");
inline constexpr const char* kSaveQuestionText = QT_TRANSLATE_NOOP("prism", "Level wurde verändert - Speichern ?");
// Followed by what is wrong with the text, on its own line.
inline constexpr const char* kPasteRefusedText = QT_TRANSLATE_NOOP("prism", "Der eingefügte Text ist kein Level:");

// Offsets of the message boxes from the main window's top-left corner.
inline constexpr ScreenPoint kErrorBoxOffset{115, 190};
inline constexpr ScreenPoint kCdRomBoxOffset{100, 190};
inline constexpr ScreenPoint kSaveQueryBoxOffset{110, 190};

// The highest level the editor may load: a level appended but not yet saved
// is not on file, so it cannot be chosen.
constexpr int EditorLevelUpperBound(int levelCount, bool freshSlot) {
  return freshSlot ? levelCount - 1 : levelCount;
}

// Where the palette stone of `kind` (1 to 12) lies in the side panel: two
// columns of six. The selection mark goes to the same place.
constexpr ScreenPoint PaletteCorner(StoneKind kind) {
  return {kind <= 6 ? 15 : 55, 208 + 40 * ((kind - 1) % 6)};
}

// The editor's rules: the handlers of the main window that change the level
// under edit, the level table or the level file.
//
// Call protocol: the window constructs the flow with the program's
// EditorState and itself as EditorView, then calls FormCreate once while it
// is being built (it reads the level file and opens the first level), and
// FormShow once it is on screen (the notices about the file, placed over
// it). After that the handlers come in any order as the author acts: button
// clicks (NewLevelClick, ShowLevelClick, SaveLevelClick,
// StartZielButtonClick, LevelTestClick, BackButtonClick), palette clicks
// (FarbeAuswahlClick) and board presses (SpielfeldMouseDown). A close of the
// window asks FormCloseQuery, which may ask to save. A handler changes the
// state first and then calls the view; the modal view calls (message boxes,
// AskSave, ShowLevelDialog) return once their window has closed.
//
// Handlers of buttons do nothing while their control is disabled, and board
// presses do nothing while the board panel is. A level file that is there but
// could not be read completely locks editing for the run, so a save cannot
// replace it with part of its levels. So does a folder that takes no new
// file, as every save would fail there and leave the author no way out but
// to give up the work.
//
// Every change of the level under edit is a step of its history
// (EditHistory): UndoClick and RedoClick go back and forth through it and
// show the level, the mode and the captions as the author's own clicks
// would. A test keeps a history of its own moves, dropped when it ends.
class EditorFlow {
 public:
  EditorFlow(EditorState& state, EditorView& view, std::filesystem::path levelFile = kLevelFileName);

  // Start-up: reads the level file and opens level 1 in start mode, or a new
  // level in goal mode when the file holds none.
  void FormCreate(bool startedFromCdRom);
  // The CD-ROM notice, and once the start-up's notices about the level file.
  void FormShow();

  void NewLevelClick();
  void ShowLevelClick();
  void SaveLevelClick();
  void StartZielButtonClick();
  void LevelTestClick();
  void BackButtonClick();
  // Whether the window may close.
  bool FormCloseQuery();
  // Whether the caller goes on; asks only when the level has changed.
  bool SaveQuery();

  // kind 1 to 12 selects a palette stone; 0 is a click on the selection ring.
  void FarbeAuswahlClick(StoneKind kind);
  void SpielfeldMouseDown(MouseButton button, int x, int y);

  // Ctrl+Z and Ctrl+Y: the level's last change taken back or made again;
  // in a test, the last test move.
  void UndoClick();
  void RedoClick();
  // Ctrl+C: the level under edit as text (leveltext.h); during a test the
  // level as the test began. Nothing, after a message, when it has none.
  std::optional<std::string> CopyLevelText();
  // Ctrl+V in goal or start mode: the level under edit replaced by the one
  // in `text`, as one change. A text that is no level is refused with a
  // message saying why, and nothing changes.
  void PasteLevelText(std::string_view text);
  // In start mode: the start layout replaced by `start` as one change,
  // shown as if the author had made it.
  void ApplyScrambledStart(const Layout& start);
  const EditHistory& History() const { return history_; }
  const EditHistory& TestHistory() const { return testHistory_; }

  // Where the about box goes: centred over the main window's outer frame.
  ScreenPoint InfoBoxPosition() const;

  // Whether the rules have the control enabled; the view is told every change.
  bool Enabled(EditorControl control) const { return enabled_[static_cast<std::size_t>(control)]; }

  const EditorState& State() const { return state_; }

  // ---- For the check window ----
  // Called after each of the author's handlers (the buttons and the board)
  // has done its work: the level under edit may have changed, and a
  // demonstration under way gives way to the author. Each such handler
  // begins with an AfterHandler guard. One listener; an empty function
  // removes it.
  void SetAfterHandler(std::function<void()> afterHandler) { afterHandler_ = std::move(afterHandler); }
  // During a test: the playback's next click on the test layout, drawn as
  // the author's click is. Outside a test nothing moves.
  MoveOutcome PlayTestStep(SolutionPlayback& playback);
  // ---- end of the check window's part ----

  // ---- For the level-set window ----
  const std::filesystem::path& LevelFile() const { return levelFile_; }
  // The levels on file: the table without a new level not yet saved.
  std::uint16_t FiledLevelCount() const {
    return static_cast<std::uint16_t>(state_.levelTable.count - (state_.freshSlot ? 1 : 0));
  }
  // Loads level `level` (1 to FiledLevelCount) as "Level laden" does with the
  // level chosen in its dialog: after the save question, and only while that
  // button can be pressed. False when nothing was loaded.
  bool OpenLevel(std::uint16_t level);
  // The file now holds `filed`. `current` is the new number of the level
  // under edit, or nothing when it was deleted: then the level that took its
  // place is loaded (the last one when it was the last), or a new level is
  // begun when none is left, without a save question (the caller asked).
  // A new level not yet saved stays the last one, after the filed levels.
  void ReplaceLevels(std::span<const LevelRecord> filed, std::optional<std::uint16_t> current);
  // Called after each of the author's handlers as the check window's
  // listener is, after it: the table may have changed by a save or a new
  // level. One listener; an empty function removes it.
  void SetLevelSetListener(std::function<void()> listener) { levelSetListener_ = std::move(listener); }
  // ---- end of the level-set window's part ----

 private:
  class AfterHandler;
  bool Save();
  void NewLevel();
  void LoadLevel(std::uint16_t level);
  void SetEnabled(EditorControl control, bool enabled);
  void SetStartZielCaption(const char* caption);
  void SetLevelTestCaption(const char* caption);
  void ShowLevelLabel(int level, int count);
  std::optional<ScreenPoint> BoxPosition(ScreenPoint offset) const;
  void MoveOnStart(CellIndex cell, MoveDirection direction);
  bool ReadFailed(const LevelFileReport& report) const;
  void NoteFileProblems(const LevelFileReport& report);
  EditSnapshot Snapshot() const { return {state_.workRecord, state_.goalRepainted}; }
  // Records the change since `before`, made in `mode`, in the history of that mode.
  void Recorded(EditMode mode, const EditSnapshot& before);
  void StepThroughHistory(bool undo);
  void EnterMode(EditMode mode);
  void StartNewHistory();

  EditorState& state_;
  EditorView& view_;
  std::filesystem::path levelFile_;
  std::array<bool, kEditorControlCount> enabled_{true, true, true, true, true, true, true};
  // Told once the window shows, so the boxes stand over it.
  std::optional<std::string> pendingReadError_;
  std::optional<std::string> pendingFolderLock_;
  std::optional<std::string> pendingWarning_;
  std::function<void()> afterHandler_;
  EditHistory history_;
  EditHistory testHistory_;
  std::function<void()> levelSetListener_;
};

}  // namespace prism
