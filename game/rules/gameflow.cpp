/*
 * Runs the game's rules: level choice, attempts, the points clock, wins, game over and the
 * high-score entry, with all display going through GameView. StartUp must come first; it copies
 * the level table and starts level 1. StartGame, NextChanceClick and TesteGameOver each reload the
 * work record from that table. Points fall by kPointsPerStep on each move and each clock tick, and
 * an attempt is lost when a tick finds none left. Dialogs are wrapped in EnterModal/LeaveModal,
 * and a high-score entry that falls due while one is open waits until the depth is back to zero.
 */
#include "game/rules/gameflow.h"

#include <optional>

namespace prism {

GameFlow::GameFlow(GameState& state, GameView& view) : state_(state), view_(view) {}

void GameFlow::StartUp(const LevelTable& levels) {
  state_.currentLevel = 1;
  state_.levelTable = levels;
  // Level numbers start at 1 and index the table directly, as the bounds checks in NewLevelClick
  // and NewGameAt show.
  state_.workRecord = state_.levelTable[1];
  NewLevelClick(true);
}

void GameFlow::NewLevelClick(bool fromStartup) {
  if (!fromStartup) {
    EnterModal();
    const std::optional<std::uint16_t> chosen = view_.ShowLevelDialog(state_.levelTable.count);
    LeaveModal();
    // A cancelled dialog or a number outside 1..count returns before StartGame, so the running
    // game goes on untouched.
    if (!chosen || *chosen < 1 || *chosen > state_.levelTable.count) return;
    state_.currentLevel = *chosen;
  }
  StartGame();
}

void GameFlow::NewGameAt(std::uint16_t level) {
  if (level < 1 || level > state_.levelTable.count) return;
  state_.currentLevel = level;
  StartGame();
}

// A full restart: total score back to 0, attempt 1, full points. The clock stays stopped until the
// first board click starts it.
void GameFlow::StartGame() {
  DropHint();
  levelLost_ = false;
  gameOverShown_ = false;
  view_.HideGameOver();
  HidePanel();
  SetNextChanceEnabled(true);
  SetSpielfeldEnabled(true);
  view_.StopClock();
  LoadCurrentLevel();
  view_.ShowZiffer(state_.currentLevel, kLevelRow);
  SetAttempt(1);
  SetPoints(kPointsPerAttempt);
  SetTotalScore(0);
  view_.ShowZiel();
  view_.SpielfeldPaint();
}

void GameFlow::NextChanceClick() {
  if (state_.attempt >= kAttemptsPerLevel) return;
  DropHint();
  ++state_.attempt;
  SetNextChanceEnabled(state_.attempt != kAttemptsPerLevel);
  SetSpielfeldEnabled(true);
  view_.StopClock();
  LoadCurrentLevel();
  view_.ShowZiffer(state_.attempt, kAttemptRow);
  SetPoints(kPointsPerAttempt);
  view_.SpielfeldPaint();
}

void GameFlow::OKButtonClick() {
  HidePanel();
  NextChanceClick();
}

void GameFlow::UhrTimer() {
  // Only a running clock costs points, so a tick before the first click or after a win or loss
  // changes nothing.
  if (!view_.ClockRunning()) return;
  if (state_.points > 0) {
    SetPoints(state_.points - kPointsPerStep);
    return;
  }
  view_.StopClock();
  SetNextChanceEnabled(false);
  switch (state_.attempt) {
    case 1:
      ShowPanel(kFirstAttemptLostText, kSecondAttemptText);
      break;
    case 2:
      ShowPanel(kSecondAttemptLostText, kThirdAttemptText);
      break;
    default:
      levelLost_ = true;
      GameOver();
      break;
  }
}

void GameFlow::SpielfeldMouseDown(MouseButton button, int x, int y) {
  // Only left clicks count, and only while the board is enabled and no panel is shown.
  if (button != MouseButton::Left || !spielfeldEnabled_ || panelShown_) return;
  DropHint();
  if (!view_.ClockRunning()) view_.StartClock();
  const std::optional<CellIndex> cell = CellAtPoint(x, y);
  if (!cell) return;
  // ApplyClick changes the work record's start layout in place. A click that only offers a choice
  // shows the ring, costs no points and is not counted as a move.
  const MoveOutcome outcome = ApplyClick(state_.workRecord.start, state_.moveState, MoveDirection::Forward, *cell);
  if (outcome.result == MoveResult::ChoiceOffered) view_.ShowRing();
  if (outcome.result != MoveResult::Moved) return;
  ++moves_;
  for (const CellIndex redraw : outcome.CellsToRedraw()) view_.ShowStone(redraw);
  if (state_.points > 0) SetPoints(state_.points - kPointsPerStep);
  TesteGameOver();
}

void GameFlow::TesteGameOver() {
  // The level is won once the start layout equals the goal.
  if (state_.workRecord.goal != state_.workRecord.start) return;
  view_.StopClock();
  SetNextChanceEnabled(false);
  TakeAnchor();
  view_.ShowResultWindow();
  // The observer gets the level as read from the table, the move count and the points before they
  // are added to the total.
  if (observer_) observer_->LevelWon(state_.levelTable[state_.currentLevel], moves_, state_.points);
  SetTotalScore(state_.totalScore + state_.points);
  ++state_.currentLevel;
  if (state_.currentLevel > state_.levelTable.count) {
    // After the last level the number is stepped back so it still indexes a real level, and the
    // game ends with the total kept.
    --state_.currentLevel;
    GameOver();
    return;
  }
  SetNextChanceEnabled(true);
  LoadCurrentLevel();
  view_.ShowZiffer(state_.currentLevel, kLevelRow);
  SetAttempt(1);
  SetPoints(kPointsPerAttempt);
  view_.ShowZiel();
  view_.SpielfeldPaint();
}

void GameFlow::HighscoreClick() {
  TakeAnchor();
  state_.enteringScore = false;
  EnterModal();
  view_.ShowHighScoreWindow();
  LeaveModal();
}

ScreenPoint GameFlow::InfoBoxPosition() const {
  return InfoBoxCorner(view_.WindowPosition(), view_.WindowSize());
}

void GameFlow::BeendenClick() {
  StopWatching();
  view_.Close();
}

void GameFlow::EnterModal() {
  StopWatching();
  DropHint();
  ++modalDepth_;
}

void GameFlow::LeaveModal() {
  // The depth never drops below zero, so an unpaired LeaveModal does no harm.
  if (modalDepth_ > 0) --modalDepth_;
  if (modalDepth_ == 0 && entryPending_) {
    entryPending_ = false;
    EnterHighScore();
  }
  SolverOffersChanged();
}

void GameFlow::SetNextChanceEnabled(bool enabled) {
  nextChanceEnabled_ = enabled;
  view_.SetNextChanceEnabled(enabled);
}

void GameFlow::SetSpielfeldEnabled(bool enabled) {
  spielfeldEnabled_ = enabled;
  view_.SetSpielfeldEnabled(enabled);
  SolverOffersChanged();
}

void GameFlow::ShowPanel(const char* kommentar, const char* vnummer) {
  DropHint();
  // While this is set, board clicks are ignored.
  panelShown_ = true;
  view_.ShowNextVersuchPanel(kommentar, vnummer);
  SolverOffersChanged();
}

void GameFlow::HidePanel() {
  panelShown_ = false;
  view_.HideNextVersuchPanel();
  SolverOffersChanged();
}

// Whether a hint can be asked depends on the layout too (none for a board
// that already shows its goal), so every new layout tells the window again:
// the offers were last worked out before it, and after a watched solution
// that left the goal on the board they would stay off for the whole game.
void GameFlow::LoadCurrentLevel() {
  state_.workRecord = state_.levelTable[state_.currentLevel];
  state_.moveState.Reset();
  moves_ = 0;
  SolverOffersChanged();
}

void GameFlow::SetAttempt(std::uint8_t attempt) {
  state_.attempt = attempt;
  view_.ShowZiffer(attempt, kAttemptRow);
}

void GameFlow::SetPoints(std::int32_t points) {
  state_.points = points;
  view_.ShowZiffer(points, kPointsRow);
}

void GameFlow::SetTotalScore(std::int32_t total) {
  state_.totalScore = total;
  view_.ShowZiffer(total, kTotalRow);
}

void GameFlow::TakeAnchor() {
  const ScreenPoint corner = view_.WindowPosition();
  state_.anchorLeft = corner.left;
  state_.anchorTop = corner.top;
}

void GameFlow::GameOver() {
  DropHint();
  gameOverShown_ = true;
  view_.ShowGameOver(kGameOverText);
  SetSpielfeldEnabled(false);
  state_.enteringScore = true;
  // An entry is due only when the total beats the threshold. It is held back while a dialog is
  // open, and LeaveModal makes it later.
  if (state_.totalScore > state_.entryThreshold) {
    if (modalDepth_ > 0) {
      entryPending_ = true;
    } else {
      EnterHighScore();
    }
  }
  state_.enteringScore = false;
  SolverOffersChanged();
}

void GameFlow::EnterHighScore() {
  // Checked again: the list may have changed while the entry was waiting.
  if (state_.totalScore <= state_.entryThreshold) return;
  state_.enteringScore = true;
  // Raising the threshold to this total keeps the same score from being entered twice.
  state_.entryThreshold = state_.totalScore;
  TakeAnchor();
  view_.ShowHighScoreWindow();
  state_.enteringScore = false;
}

}  // namespace prism
