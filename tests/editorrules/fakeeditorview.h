/*
 * A recording EditorView for the editor-rule tests: each call is turned into a string in a fixed
 * format, such as "PaintGoalCell(80,7)" or "SaveLevel(on)", so tests can compare exact call lists
 * or look for a prefix with Saw. TakeCalls hands over the recorded list and empties it, which lets
 * a test drop the calls made at start-up before the action it checks. The window position and size
 * are plain fields that come back unchanged, and the dialogs take their answers from queues the
 * test fills beforehand.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/rules/editorview.h"

namespace prism::testing {

// Gives the name used both in recorded call strings and in test failure messages.
inline std::string ControlName(EditorControl control) {
  switch (control) {
    case EditorControl::NewLevel: return "NewLevel";
    case EditorControl::ShowLevel: return "ShowLevel";
    case EditorControl::SaveLevel: return "SaveLevel";
    case EditorControl::StartZielButton: return "StartZielButton";
    case EditorControl::BackButton: return "BackButton";
    case EditorControl::LevelTest: return "LevelTest";
    case EditorControl::Spielfeldpanel: return "Spielfeldpanel";
  }
  // Reached only for a value that matches none of the seven enumerators.
  return "?";
}

inline std::string PositionText(const std::optional<ScreenPoint>& position) {
  // A dialog without a position is recorded as "@default", otherwise as "@left,top", for example
  // "@300,200".
  if (!position) return "default";
  return std::to_string(position->left) + "," + std::to_string(position->top);
}

// Records every call as a string, in order. Modal answers are queued by the
// test; an unexpected question answers Cancel or nothing.
class FakeEditorView : public EditorView {
 public:
  std::vector<std::string> calls;
  // WindowPosition and WindowSize return these fields unchanged.
  ScreenPoint position{300, 200};
  ScreenSize size{700, 505};
  // Each question takes the answer at the front of its queue, in the order the answers were
  // queued.
  std::deque<SaveAnswer> saveAnswers;
  std::deque<std::optional<std::uint16_t>> levelAnswers;

  void SpielfeldPaint() override { Record("SpielfeldPaint"); }
  void ShowStone(CellIndex cell) override { Record("ShowStone(" + std::to_string(cell) + ")"); }
  void ShowRing() override { Record("ShowRing"); }
  void ShowZiel() override { Record("ShowZiel"); }
  void PaintGoalCell(CellIndex cell, StoneKind kind) override {
    Record("PaintGoalCell(" + std::to_string(cell) + "," + std::to_string(kind) + ")");
  }
  void ClearGoalCell(CellIndex cell) override { Record("ClearGoalCell(" + std::to_string(cell) + ")"); }
  void MoveSelectionRing(int left, int top) override {
    Record("MoveSelectionRing(" + std::to_string(left) + "," + std::to_string(top) + ")");
  }

  void SetControlEnabled(EditorControl control, bool enabled) override {
    // Records, for example, "SaveLevel(off)".
    Record(ControlName(control) + (enabled ? "(on)" : "(off)"));
  }
  void SetStartZielCaption(const std::string& caption) override { Record("StartZielCaption(" + caption + ")"); }
  void SetLevelTestCaption(const std::string& caption) override { Record("LevelTestCaption(" + caption + ")"); }
  void SetLevelLabel(const std::string& text) override { Record("LevelLabel(" + text + ")"); }

  ScreenPoint WindowPosition() const override { return position; }
  ScreenSize WindowSize() const override { return size; }

  void ShowError(const std::string& text, std::optional<ScreenPoint> at) override {
    Record("Error(" + text + "@" + PositionText(at) + ")");
  }
  void ShowWarning(const std::string& text, std::optional<ScreenPoint> at) override {
    Record("Warning(" + text + "@" + PositionText(at) + ")");
  }
  void ShowInformation(const std::string& text, std::optional<ScreenPoint> at) override {
    Record("Information(" + text + "@" + PositionText(at) + ")");
  }
  void ShowIoError(const std::string& file, const std::string& reason, std::optional<ScreenPoint> at) override {
    // Records the file and the reason separated by "|", for example
    // "IoError(name|reason@default)".
    Record("IoError(" + file + "|" + reason + "@" + PositionText(at) + ")");
  }
  SaveAnswer AskSave(const std::string& text, std::optional<ScreenPoint> at) override {
    Record("AskSave(" + text + "@" + PositionText(at) + ")");
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t upperBound) override {
    Record("ShowLevelDialog(" + std::to_string(upperBound) + ")");
    // An empty queue gives no level; a queued nullopt is returned in the same way.
    if (levelAnswers.empty()) return std::nullopt;
    const std::optional<std::uint16_t> answer = levelAnswers.front();
    levelAnswers.pop_front();
    return answer;
  }

  // Returns the calls recorded so far and leaves the list empty.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  // Whether a call starting with `prefix` was recorded.
  bool Saw(const std::string& prefix) const {
    for (const std::string& call : calls) {
      // rfind with position 0 matches only at the very start, so "ShowStone" matches
      // "ShowStone(1)" but not a call that merely contains those words later on.
      if (call.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace prism::testing
