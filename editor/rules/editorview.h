#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/board.h"
#include "core/screen.h"
#include "editor/rules/editorstate.h"

namespace prism {

enum class SaveAnswer { Yes, No, Cancel };

// What the editor's rules need of the main window. Drawing reads the work
// record, the mode, the ring cells and the palette kind from EditorState;
// everything else comes as arguments. Texts are UTF-8, "\r" breaks a line.
class EditorView {
 public:
  virtual ~EditorView() = default;

  // The background with its grid, ShowStone for cells 1 to 81 of
  // EditorState::ShownLayout(), then the label of EditorState::editMode.
  virtual void SpielfeldPaint() = 0;
  // One cell's stone from ShownLayout(), drawn over what the cell shows.
  virtual void ShowStone(CellIndex cell) = 0;
  // The ring picture on each ring cell of EditorState::moveState above 0.
  virtual void ShowRing() = 0;
  // The small goal picture from the goal layout of the work record.
  virtual void ShowZiel() = 0;
  // Goal painting: the stone of `kind` drawn over the board cell, and its
  // small stone copied into the cell of Ziel.
  virtual void PaintGoalCell(CellIndex cell, StoneKind kind) = 0;
  // Goal clearing: the board cell restored from the background, Ziel's cell black.
  virtual void ClearGoalCell(CellIndex cell) = 0;
  // Moves the palette's selection mark to (left, top) in its panel.
  virtual void MoveSelectionRing(int left, int top) = 0;

  virtual void SetControlEnabled(EditorControl control, bool enabled) = 0;
  virtual void SetStartZielCaption(const std::string& caption) = 0;
  virtual void SetLevelTestCaption(const std::string& caption) = 0;
  virtual void SetLevelLabel(const std::string& text) = 0;

  // The main window's outer frame in screen coordinates.
  virtual ScreenPoint WindowPosition() const = 0;
  virtual ScreenSize WindowSize() const = 0;

  // Modal message boxes; without a position the platform places the box.
  // Titles by kind: "Fehler", "Warnung", "Information"; one "OK" button.
  virtual void ShowError(const std::string& text, std::optional<ScreenPoint> position) = 0;
  virtual void ShowWarning(const std::string& text, std::optional<ScreenPoint> position) = 0;
  virtual void ShowInformation(const std::string& text, std::optional<ScreenPoint> position) = 0;
  // A failed read or write of `file`, with the system's reason.
  virtual void ShowIoError(const std::string& file, const std::string& reason,
                           std::optional<ScreenPoint> position) = 0;
  // "Bestätigung" with "&Ja" (default), "&Nein" and "&Abbrechen"; Esc answers
  // No, the close box Cancel.
  virtual SaveAnswer AskSave(const std::string& text, std::optional<ScreenPoint> position) = 0;

  // The level-number dialog for levels 1 to upperBound; nothing when cancelled.
  virtual std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t upperBound) = 0;
};

}  // namespace prism
