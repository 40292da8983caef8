#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

#include "game/rules/gameflow.h"
#include "shared/dialogs/infoboxdlg.h"
#include "shared/solve/threadsolveservice.h"

class QAction;
class QLabel;
class QPushButton;

namespace prism {

class BevelPanel;
class GameRecords;
class HintBlink;
class BoardView;
class ImageView;
class TLoadLevelForm;
class THighScoreForm;
class TWertform;
struct Pictures;

namespace game {

// The game's main window: the board on the left, goal picture, buttons and
// score panel on the right. It draws the game state and hands every press,
// click and tick to the rules of play.
class TMainform : public QWidget, public GameView {
 public:
  TMainform(GameState& state, const Pictures& pictures);

  // The other windows are created after this one and joined here.
  // The level dialog comes through `levelForm`, which makes it on first use.
  void SetWindows(std::function<TLoadLevelForm&()> levelForm, THighScoreForm* highScoreForm, TWertform* wertform);

  GameFlow& Flow() { return flow_; }
  const QImage& BoardImage() const;
  const QImage& ZielImage() const;
  const QImage& AuswertungImage() const;
  BoardView* Spielfeld() const { return spielfeld_; }
  ImageView* Ziel() const { return ziel_; }
  ImageView* Auswertung() const { return auswertung_; }
  QPushButton* NextChance() const { return nextChance_; }
  QPushButton* NewLevel() const { return newLevel_; }
  QPushButton* ShowLevel() const { return showLevel_; }
  QPushButton* InfoButton() const { return infoButton_; }
  QPushButton* HilfeButton() const { return hilfeButton_; }
  QPushButton* Beenden() const { return beenden_; }
  QPushButton* OKButton() const { return okButton_; }
  QWidget* NextVersuchPanel() const;
  QLabel* Kommentar() const { return kommentar_; }
  QLabel* VNummer() const { return vNummer_; }
  QLabel* GameOverLabel() const { return gameOver_; }
  TInfoBoxDlg& InfoBoxDlg() { return infoBoxDlg_; }
  QTimer& Uhr() { return uhr_; }
  GameRecords& Records() const { return *records_; }
  QAction* HintAction() const { return hintAction_; }
  QAction* WatchAction() const { return watchAction_; }
  QLabel* SolverMessageLabel() const { return solverMessage_; }
  QTimer& WatchTimer() { return watchTimer_; }
  bool HintBlinking() const;

  // The about box's corner for the window's current place.
  QPoint InfoBoxPosition() const;

  // GameView
  void ShowZiffer(std::int32_t number, std::uint16_t row) override;
  void ShowZiel() override;
  void SpielfeldPaint() override;
  void ShowStone(CellIndex cell) override;
  void ShowRing() override;
  void SetNextChanceEnabled(bool enabled) override;
  void SetSpielfeldEnabled(bool enabled) override;
  void ShowNextVersuchPanel(const std::string& kommentar, const std::string& vnummer) override;
  void HideNextVersuchPanel() override;
  void ShowGameOver(const std::string& text) override;
  void HideGameOver() override;
  void StartClock() override;
  void StopClock() override;
  bool ClockRunning() const override;
  ScreenPoint WindowPosition() const override;
  ScreenSize WindowSize() const override;
  std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t upperBound) override;
  void ShowResultWindow() override;
  void ShowHighScoreWindow() override;
  void Close() override;
  void ShowHint(CellIndex stone, CellIndex ring) override;
  void HideHint() override;
  void ShowSolverMessage(SolverMessage message, int moves) override;
  void SolverOffersChanged() override;
  void StartWatch() override;
  void StopWatch() override;
  void TellWatchStep(const std::string& text) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildBoardPanel();
  void BuildScorePanel();
  void BuildSolverActions();
  void SpielfeldMouseDown(Qt::MouseButton button, int x, int y);
  void InfoButtonClick();
  void HilfeButtonClick();
  void AddLevelOverview();
  void AddWindowKeys();
  void AddBoardAction(QAction* action);
  QString ScoreText() const;
  void AddReadingKeys();
  void Recompose(double ratio);

  const GameState& state_;
  const Pictures* pictures_;
  GameFlow flow_;
  QImage hintergrund_;
  QImage zahlen_;
  // The numbers drawn into the score panel, by row, to draw again into a
  // panel composed for another screen.
  std::map<std::uint16_t, std::int32_t> shownNumbers_;
  QTimer uhr_;
  TInfoBoxDlg infoBoxDlg_;
  bool centred_ = false;
  bool helpPlaced_ = false;
  // A level or attempt whose start the screen reader has not heard yet.
  bool startUntold_ = true;
  std::uint16_t toldAttempt_ = 0;

  std::function<TLoadLevelForm&()> levelForm_;
  THighScoreForm* highScoreForm_ = nullptr;
  TWertform* wertform_ = nullptr;

  BevelPanel* spielfeldpanel_ = nullptr;
  BoardView* spielfeld_ = nullptr;
  QLabel* gameOver_ = nullptr;
  BevelPanel* nextVersuchPanel_ = nullptr;
  QLabel* kommentar_ = nullptr;
  QLabel* vNummer_ = nullptr;
  QPushButton* okButton_ = nullptr;
  ImageView* ziel_ = nullptr;
  ImageView* auswertung_ = nullptr;
  QPushButton* newLevel_ = nullptr;
  QPushButton* showLevel_ = nullptr;
  QPushButton* nextChance_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QPushButton* hilfeButton_ = nullptr;
  QPushButton* beenden_ = nullptr;

  GameRecords* records_ = nullptr;
  // The hint and the demonstration of the solution.
  ThreadSolveService solveService_;
  QTimer watchTimer_;
  HintBlink* hintBlink_ = nullptr;
  QAction* hintAction_ = nullptr;
  QAction* watchAction_ = nullptr;
  QLabel* solverMessage_ = nullptr;
};

}  // namespace game
}  // namespace prism
