#pragma once

#include <chrono>
#include <cstdint>

#include "core/playback.h"
#include "core/solveservice.h"
#include "core/translatable.h"
#include "game/rules/gameobserver.h"
#include "game/rules/gamestate.h"
#include "game/rules/gameview.h"

namespace prism {

inline constexpr const char* kGameOverText = QT_TRANSLATE_NOOP("prism", "GAME OVER");
inline constexpr const char* kFirstAttemptLostText = QT_TRANSLATE_NOOP("prism", "Leider sind Deine Punkte aufge- braucht.");
inline constexpr const char* kSecondAttemptText = QT_TRANSLATE_NOOP("prism", "Auf zum Versuch Nummer 2.");
inline constexpr const char* kSecondAttemptLostText = QT_TRANSLATE_NOOP("prism", "Auch der zweite Versuch war kein Erfolg.");
inline constexpr const char* kThirdAttemptText = QT_TRANSLATE_NOOP("prism", " Auf zum Versuch Nummer 3.");

inline constexpr std::int32_t kHintCost = 50;

// The rules of play: the handlers of the main window that change the game.
//
// Call protocol: the window constructs the flow with the program's GameState
// and itself as GameView, then calls StartUp once with the levels read, which
// starts level 1 without asking. After that every handler may come in any
// order as the player acts: button clicks (NewLevelClick(false),
// NextChanceClick, OKButtonClick, HighscoreClick, BeendenClick), presses on
// the board (SpielfeldMouseDown) and the clock's UhrTimer once a second while
// the view reports it running. A handler changes the state first and then
// calls the view; the modal view calls (ShowLevelDialog, ShowResultWindow,
// ShowHighScoreWindow) return once their window has closed. A window the
// flow does not open itself but that blocks the player (the about box) is
// bracketed by EnterModal and LeaveModal.
//
// While the out-of-points panel is shown the board takes no presses, so a
// lost attempt can neither be played on nor won. A game that ends while a
// modal window of the main window is open (the list, the level dialog, or
// any window wrapped in EnterModal/LeaveModal) enters its score when the
// last of them closes, instead of opening the high-score window over it.
class GameFlow {
 public:
  GameFlow(GameState& state, GameView& view);

  // Start-up: takes the levels read from the level file and starts a game at
  // level 1 without asking.
  void StartUp(const LevelTable& levels);

  void NewLevelClick(bool fromStartup);
  void NextChanceClick();
  void OKButtonClick();
  void UhrTimer();
  void SpielfeldMouseDown(MouseButton button, int x, int y);
  void TesteGameOver();
  void HighscoreClick();
  void BeendenClick();

  // For modal windows the flow does not open itself (the about box): the
  // clock keeps running while they are open.
  void EnterModal();
  void LeaveModal();

  // Starts a new game at `level` as the level dialog does once a level is
  // chosen; a number outside the file is ignored.
  void NewGameAt(std::uint16_t level);

  // Records: told of every won level; the moves that moved a stone in the
  // attempt under way.
  void SetObserver(GameObserver* observer) { observer_ = observer; }
  int MovesThisAttempt() const { return moves_; }

  // Where the about box goes: centred over the main window's outer frame.
  ScreenPoint InfoBoxPosition() const;

  bool NextChanceEnabled() const { return nextChanceEnabled_; }
  bool SpielfeldEnabled() const { return spielfeldEnabled_; }
  bool NextVersuchPanelShown() const { return panelShown_; }
  bool GameOverShown() const { return gameOverShown_; }
  bool HighScoreEntryPending() const { return entryPending_; }

  const GameState& State() const { return state_; }

  // ---- The solver's offers (gameflow_solver.cpp).
  //
  // A hint names the next click of a shortest solution from the layout on the
  // board; it costs kHintCost points when it is given and leaves the clock
  // alone. It is offered wherever a press could move a stone, and any press
  // on the board drops it, answered or not. With a ring choice pending the
  // next click must take a ring, so the hint then names the better ring.
  // After the third attempt at a level is lost, the level's shortest
  // solution can be watched from its start, one step per WatchStep; that
  // changes no score, and every button ends it.
  //
  // Without a service (SetSolver never called) neither is offered.
  void SetSolver(SolveService* solver);
  void HintClick();
  void WatchSolutionClick();
  void WatchStep();
  void StopWatching();

  bool HintAvailable() const;
  bool HintPending() const { return task_ == SolverTask::Hint || task_ == SolverTask::HintOtherRing; }
  bool WatchAvailable() const;
  bool Watching() const { return watching_; }

  // The search budgets: a hint must not keep the player waiting.
  SolverLimits hintLimits = BudgetOf(std::chrono::seconds(2));
  SolverLimits watchLimits = BudgetOf(std::chrono::seconds(10));

 private:
  enum class SolverTask { None, Hint, HintOtherRing, Watch };
  static SolverLimits BudgetOf(std::chrono::milliseconds time);
  void RequestHint();
  void HintAnswered(const SolveResult& result);
  void GiveHint(const SolveResult& result);
  void WatchAnswered(const SolveResult& result);
  void DropHint();
  void Say(SolverMessage message, int moves = 0);
  void SolverOffersChanged();

  SolveService* solver_ = nullptr;
  SolverTask task_ = SolverTask::None;
  SolveResult firstRing_;  // with a choice pending: the answer after taking ringPlus
  bool hintShown_ = false;
  bool messageShown_ = false;
  bool levelLost_ = false;
  bool watching_ = false;
  SolutionPlayback playback_;
  static constexpr int kGoalSteps = 4;  // steps the reached goal stays in view
  int goalSteps_ = 0;
  // ---- end of the solver's offers

 private:
  void SetNextChanceEnabled(bool enabled);
  void SetSpielfeldEnabled(bool enabled);
  void ShowPanel(const char* kommentar, const char* vnummer);
  void HidePanel();
  void LoadCurrentLevel();
  void SetAttempt(std::uint8_t attempt);
  void SetPoints(std::int32_t points);
  void SetTotalScore(std::int32_t total);
  void TakeAnchor();
  void GameOver();
  void EnterHighScore();
  void StartGame();

  GameState& state_;
  GameView& view_;
  bool nextChanceEnabled_ = true;
  bool spielfeldEnabled_ = true;
  bool panelShown_ = false;
  bool gameOverShown_ = false;
  int modalDepth_ = 0;
  bool entryPending_ = false;

  GameObserver* observer_ = nullptr;
  int moves_ = 0;
};

}  // namespace prism
