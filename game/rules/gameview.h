#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/board.h"
#include "core/screen.h"

namespace prism {

// What the game flow needs of the main window. Drawing reads the layouts,
// the ring cells and nothing else from GameState; numbers come as arguments.
// Texts are UTF-8.
class GameView {
 public:
  virtual ~GameView() = default;

  virtual void ShowZiffer(std::int32_t number, std::uint16_t row) = 0;
  virtual void ShowZiel() = 0;
  virtual void SpielfeldPaint() = 0;
  virtual void ShowStone(CellIndex cell) = 0;
  virtual void ShowRing() = 0;

  virtual void SetNextChanceEnabled(bool enabled) = 0;
  virtual void SetSpielfeldEnabled(bool enabled) = 0;
  virtual void ShowNextVersuchPanel(const std::string& kommentar, const std::string& vnummer) = 0;
  virtual void HideNextVersuchPanel() = 0;
  virtual void ShowGameOver(const std::string& text) = 0;
  virtual void HideGameOver() = 0;

  // The clock Uhr: while running it calls GameFlow::UhrTimer once a second.
  virtual void StartClock() = 0;
  virtual void StopClock() = 0;
  virtual bool ClockRunning() const = 0;

  // The main window's outer frame in screen coordinates.
  virtual ScreenPoint WindowPosition() const = 0;
  virtual ScreenSize WindowSize() const = 0;

  // Modal windows: each call returns once the window has closed.
  // The level dialog for levels 1 to upperBound gives the chosen level, or
  // nothing when cancelled.
  virtual std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t upperBound) = 0;
  virtual void ShowResultWindow() = 0;
  // Shows the list, or enters GameState::totalScore when GameState::enteringScore is set.
  virtual void ShowHighScoreWindow() = 0;

  virtual void Close() = 0;
};

}  // namespace prism
