#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/board.h"
#include "core/levelfile.h"
#include "core/moves.h"
#include "core/translatable.h"

namespace prism {

enum class EditMode : std::uint8_t { Goal = 0, Start = 1, Test = 2 };

// The controls whose enabled state the rules decide.
enum class EditorControl : std::uint8_t {
  NewLevel,
  ShowLevel,
  SaveLevel,
  StartZielButton,
  BackButton,
  LevelTest,
  Spielfeldpanel,
};
inline constexpr std::size_t kEditorControlCount = 7;

inline constexpr const char* kZielBearbeitenCaption = QT_TRANSLATE_NOOP("prism", "Ziel bearbeiten");
inline constexpr const char* kStartBearbeitenCaption = QT_TRANSLATE_NOOP("prism", "Start bearbeiten");
inline constexpr const char* kLevelTestenCaption = QT_TRANSLATE_NOOP("prism", "Level testen");
inline constexpr const char* kEndeTestCaption = QT_TRANSLATE_NOOP("prism", "Ende Test");
inline constexpr const char* kInitialLevelLabel = "Level : 100/100";

// The editor's program-wide state. The window draws from it; only EditorFlow
// changes it. Captions are kept here because the toggles decide by them; the
// flow mirrors every change to the view. Which controls are enabled, the flow
// keeps itself, as GameFlow does.
struct EditorState {
  LevelTable levelTable;               // levelTable.count is LevelCount
  std::uint16_t currentLevel = 1;      // 1-based slot of the level under edit
  LevelRecord workRecord;              // the level under edit
  EditMode editMode = EditMode::Goal;
  bool levelChanged = false;
  bool goalRepainted = false;
  bool freshSlot = false;
  LevelRecord testBackup;
  struct {
    bool newLevel = true;
    bool showLevel = true;
  } testButtonStates;
  bool levelFileReadOnly = false;
  bool startedFromCdRom = false;
  bool editingLocked = false;
  MoveState moveState;
  StoneKind selectedKind = 1;          // the palette kind that goal painting places

  std::string startZielCaption = kZielBearbeitenCaption;
  std::string levelTestCaption = kLevelTestenCaption;
  std::string levelLabel = kInitialLevelLabel;

  // The layout the board shows: the goal in goal mode, else the start.
  const Layout& ShownLayout() const { return editMode == EditMode::Goal ? workRecord.goal : workRecord.start; }
};

}  // namespace prism
