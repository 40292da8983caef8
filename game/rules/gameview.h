#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/board.h"
#include "core/screen.h"

namespace prism {

// What the window says about a hint or a demonstration; `moves` in
// ShowSolverMessage is the length of the solution where one is told.
enum class SolverMessage {
  None,
  HintSearching,
  HintMoves,        // the hint is the first of `moves` moves, proven the fewest
  HintNotProven,    // the first of the best `moves` found; shorter may exist
  HintNoSolution,   // no solution found within the budget
  Unsolvable,       // the goal cannot be reached from here
  WatchSearching,
  WatchMoves,       // playing a proven shortest solution of `moves` moves
  WatchNotProven,   // playing the best solution found, `moves` moves
  WatchNoSolution,
};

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

  // ---- The solver's offers: a hint, and watching the solution after a lost
  // game. A window that offers neither shows nothing, hence the empty defaults.

  // Blinks the stone of the hint's click, then the ring to take (0: none),
  // and leaves the board as it was.
  virtual void ShowHint(CellIndex /*stone*/, CellIndex /*ring*/) {}
  // Ends the blink at once, the board restored.
  virtual void HideHint() {}
  // A short line about the hint or the demonstration; SolverMessage::None hides it.
  virtual void ShowSolverMessage(SolverMessage /*message*/, int /*moves*/) {}
  // Whether a hint or watching can be asked for may have changed.
  virtual void SolverOffersChanged() {}
  // The demonstration's timer: while running it calls GameFlow::WatchStep
  // every half second.
  virtual void StartWatch() {}
  virtual void StopWatch() {}
  // A step of the demonstration in words, for a player who does not see
  // the board.
  virtual void TellWatchStep(const std::string& /*text*/) {}
};

}  // namespace prism
