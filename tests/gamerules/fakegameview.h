/*
 * A GameView for tests that logs each call as a string in `calls`, in call order, so tests can
 * compare the log with an expected sequence; TakeCalls drains it. The clock is only a flag that
 * StartClock and StopClock set, and ClockRunning reports it. Window position and size and the
 * level dialog's answer are fields the test presets. Optional hooks run while the level dialog,
 * result window and high score window are "open". The result window hook applies ResultWindowRules
 * to the shared GameState, which must outlive the view.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/gameflow.h"
#include "game/rules/gameview.h"
#include "game/rules/resultwindow.h"

namespace prism::testing {

// Records every call as a string, in order. The clock is a flag: tests tick
// it by calling GameFlow::UhrTimer themselves.
class FakeGameView : public GameView {
 public:
  explicit FakeGameView(GameState& state) : state_(state) {}

  std::vector<std::string> calls;
  bool clockRunning = false;
  // GameFlow reads this default position as the anchor for the modal windows; the win tests expect
  // 300 and 200 from it.
  ScreenPoint position{300, 200};
  ScreenSize size{705, 505};
  // An empty answer means the dialog was cancelled.
  std::optional<std::uint16_t> levelDialogAnswer;
  std::uint16_t levelDialogBound = 0;  // the upper bound the last level dialog offered
  // Run while the modal windows are "open"; the result window applies its
  // rules by default, so the bonus reaches the points as in the program.
  std::function<void()> onLevelDialog;
  // The lambda captures `this`, so it always works on the state_ of the object that built it.
  std::function<void()> onResultWindow = [this] {
    // A ResultView that ignores moves and point displays, so only the rules' changes to the state
    // remain.
    struct : ResultView {
      void MoveWindow(std::int32_t, std::int32_t) override {}
      void ShowPunkte(std::int32_t, std::uint16_t) override {}
    } silent;
    ResultWindowRules(state_).FormShow(silent);
  };
  std::function<void(bool entryMode)> onHighScoreWindow;

  void ShowZiffer(std::int32_t number, std::uint16_t row) override {
    Record("ShowZiffer(" + std::to_string(number) + "," + std::to_string(row) + ")");
  }
  void ShowZiel() override { Record("ShowZiel"); }
  void SpielfeldPaint() override { Record("SpielfeldPaint"); }
  void ShowStone(CellIndex cell) override { Record("ShowStone(" + std::to_string(cell) + ")"); }
  void ShowRing() override { Record("ShowRing"); }
  void SetNextChanceEnabled(bool enabled) override { Record(enabled ? "NextChance(on)" : "NextChance(off)"); }
  void SetSpielfeldEnabled(bool enabled) override { Record(enabled ? "Spielfeld(on)" : "Spielfeld(off)"); }
  void ShowNextVersuchPanel(const std::string& kommentar, const std::string& vnummer) override {
    Record("ShowPanel(" + kommentar + "|" + vnummer + ")");
  }
  void HideNextVersuchPanel() override { Record("HidePanel"); }
  void ShowGameOver(const std::string& text) override { Record("ShowGameOver(" + text + ")"); }
  void HideGameOver() override { Record("HideGameOver"); }
  void StartClock() override {
    Record("StartClock");
    clockRunning = true;
  }
  void StopClock() override {
    Record("StopClock");
    clockRunning = false;
  }
  bool ClockRunning() const override { return clockRunning; }
  ScreenPoint WindowPosition() const override { return position; }
  ScreenSize WindowSize() const override { return size; }
  // Runs the hook before returning the preset answer, so a hook can still change the answer or the
  // state.
  std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t upperBound) override {
    Record("ShowLevelDialog");
    levelDialogBound = upperBound;
    if (onLevelDialog) onLevelDialog();
    return levelDialogAnswer;
  }
  void ShowResultWindow() override {
    Record("ShowResultWindow");
    if (onResultWindow) onResultWindow();
  }
  // The mode is read from the state at call time, so it shows whether GameFlow set enteringScore
  // before opening the window.
  void ShowHighScoreWindow() override {
    const bool entryMode = state_.enteringScore;
    Record(entryMode ? "ShowHighScoreWindow(entry)" : "ShowHighScoreWindow(list)");
    if (onHighScoreWindow) onHighScoreWindow(entryMode);
  }
  void Close() override { Record("Close"); }

  // std::exchange hands back the log and leaves it empty, so the next TakeCalls sees only later
  // calls.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
  GameState& state_;
};

}  // namespace prism::testing
