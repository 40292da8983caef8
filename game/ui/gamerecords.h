#pragma once

#include <QObject>
#include <memory>

#include "game/rules/gameflow.h"
#include "game/rules/parqueue.h"
#include "game/rules/recordsbook.h"

class QWidget;

namespace prism {

class TLevelOverview;

// The player's records for the game's main window: read after the window's
// first paint, kept up to date by the flow's won levels, with par worked
// out on the solver's thread one level after another, and the level
// overview that shows them.
class GameRecords : public QObject {
  Q_OBJECT

 public:
  // `service` runs the par searches; by default a thread of its own.
  GameRecords(GameFlow& flow, QWidget* window, std::unique_ptr<SolveService> service = nullptr);
  ~GameRecords() override;

  // Reads the records and starts the par searches: the records once the main
  // window's first picture stands, the searches kParDelayMs later; both at
  // once for anything that needs them sooner.
  void Begin();

  static constexpr int kParDelayMs = 2000;

  // Opens the overview; a level chosen there starts a new game.
  void ShowOverview();

  const RecordsBook& Book() const { return book_; }
  const ParQueue& Pars() const { return *parQueue_; }
  TLevelOverview* OpenOverview() const { return overview_; }

  static QString NoticeText(const RecordsNotice& notice);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void ShowNotice(const RecordsNotice& notice);

  GameFlow& flow_;
  QWidget* window_;
  RecordsBook book_;
  std::unique_ptr<SolveService> service_;
  std::unique_ptr<ParQueue> parQueue_;
  TLevelOverview* overview_ = nullptr;
  bool loaded_ = false;
  bool begun_ = false;
};

}  // namespace prism
