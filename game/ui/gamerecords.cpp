/*
 * Ties the records book and the par searches to the game window. The constructor makes the book
 * the flow's observer and watches the window. The window's first Show, once painted, schedules
 * Load at once and Begin after kParDelayMs; Begin starts the ParQueue, whose results go to the
 * book and to an open overview. Load and Begin guard themselves with flags, so each runs once
 * whatever the order of timers, ShowOverview or repeated Show events. Notices from the book reach
 * the player as modal error boxes.
 */
#include "game/ui/gamerecords.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "game/ui/leveloverview.h"
#include "shared/dialogs/messagebox.h"
#include "shared/solve/threadsolveservice.h"
#include "shared/trace/startuptrace.h"

namespace prism {
namespace {

QString FileName(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// Checksum and BadEntry share the general wording.
QString DamageText(const RecordsNotice& notice) {
  switch (notice.damage) {
    case RecordsDamage::Truncated:
      return GameRecords::tr("Sie ist unvollständig.");
    case RecordsDamage::Overlong:
      return GameRecords::tr("Sie ist länger, als ihr Inhalt angibt.");
    case RecordsDamage::Foreign:
      return GameRecords::tr("Sie ist keine Rekorddatei von Prismatika.");
    case RecordsDamage::Version:
      return GameRecords::tr("Sie hat die unbekannte Version %1.").arg(notice.version);
    case RecordsDamage::Checksum:
    case RecordsDamage::BadEntry:
    case RecordsDamage::None:
      break;
  }
  return GameRecords::tr("Ihr Inhalt ist beschädigt.");
}

}  // namespace

GameRecords::GameRecords(GameFlow& flow, QWidget* window, std::unique_ptr<SolveService> service)
    : QObject(window), flow_(flow), window_(window), service_(std::move(service)) {
  // Without a given service, the searches run on a background-priority thread service.
  if (!service_) service_ = std::make_unique<ThreadSolveService>(SolvePriority::Background);
  parQueue_ = std::make_unique<ParQueue>(*service_, [this](const LevelRecord& level, const Par& par) {
    book_.StorePar(level, par);
    // overview_ is set only while ShowOverview's dialog is open. Remaining no longer counts the
    // level just answered, because the queue pops it before calling back.
    if (overview_) overview_->Refresh(parQueue_->Remaining());
  }, [this] { book_.Flush(); });
  book_.SetNoticeHandler([this](const RecordsNotice& notice) { ShowNotice(notice); });
  flow_.SetObserver(&book_);
  window_->installEventFilter(this);
}

// The window owns the flow and these records, and both go with it.
GameRecords::~GameRecords() {
  // The searches end before the service that runs them.
  parQueue_.reset();
  // Flushing after the queue is gone saves the pars found up to the cancel.
  book_.Flush();
}

bool GameRecords::eventFilter(QObject* watched, QEvent* event) {
  // windowHandle may still be null at the first Show; once Load has run, loaded_ stops any further
  // scheduling.
  if (watched == window_ && event->type() == QEvent::Show && !loaded_ && window_->windowHandle()) {
    // The records wait until the window stands, and a message about the file
    // comes from the event loop, not from inside a paint. The searches wait a
    // little longer: the program's first moments belong to the player.
    AfterFirstPaint(window_->windowHandle(), [this] {
      QTimer::singleShot(0, this, [this] { Load(); });
      QTimer::singleShot(kParDelayMs, this, [this] { Begin(); });
    }, 1000);
  }
  return QObject::eventFilter(watched, event);
}

void GameRecords::Load() {
  if (loaded_) return;
  loaded_ = true;
  // After loading, the filter has no more work to do.
  window_->removeEventFilter(this);
  if (const RecordsNotice notice = book_.Load()) ShowNotice(notice);
}

void GameRecords::Begin() {
  // Loads first, so an overview opened before the delay still sees the file's records.
  Load();
  if (begun_) return;
  begun_ = true;
  parQueue_->Start(flow_.State().levelTable, book_.Records());
}

void GameRecords::ShowOverview() {
  Begin();
  const GameState& state = flow_.State();
  TLevelOverview overview(state.levelTable, book_.Records(), window_);
  overview.Refresh(parQueue_->Remaining());
  // Points at a local and is cleared again before the local goes out of scope.
  overview_ = &overview;
  flow_.EnterModal();
  const std::optional<std::uint16_t> chosen = overview.ChooseLevel(state.currentLevel);
  overview_ = nullptr;
  flow_.LeaveModal();
  if (chosen) flow_.NewGameAt(*chosen);
}

QString GameRecords::NoticeText(const RecordsNotice& notice) {
  switch (notice.kind) {
    case RecordsNotice::Kind::SetAside:
      return tr("Die Rekorddatei %1 kann nicht gelesen werden. %2\r"
                "Sie wird als %3 aufbewahrt, und die Rekorde beginnen neu.")
          .arg(FileName(notice.file), DamageText(notice), FileName(notice.keptAs));
    case RecordsNotice::Kind::SetAsideFailed:
      return tr("Die Rekorddatei %1 kann nicht gelesen werden. %2\r"
                "Sie kann nicht umbenannt werden (%3) und bleibt unverändert;\r"
                "neue Rekorde werden in diesem Spiel nicht gespeichert.")
          .arg(FileName(notice.file), DamageText(notice), QString::fromStdString(notice.reason));
    case RecordsNotice::Kind::Unreadable:
      return tr("E/A-Fehler beim Lesen von %1:\r%2\r"
                "Neue Rekorde werden in diesem Spiel nicht gespeichert.")
          .arg(FileName(notice.file), QString::fromStdString(notice.reason));
    case RecordsNotice::Kind::SaveFailed:
      return tr("Die Rekorde können nicht in %1 gespeichert werden:\r%2\r"
                "Sie bleiben erhalten, solange das Spiel läuft.")
          .arg(FileName(notice.file), QString::fromStdString(notice.reason));
    case RecordsNotice::Kind::None:
      break;
  }
  return {};
}

void GameRecords::ShowNotice(const RecordsNotice& notice) {
  // The flow is held modal while the box is up.
  flow_.EnterModal();
  ShowMessageBox(window_, MessageKind::Error, NoticeText(notice), std::nullopt);
  flow_.LeaveModal();
}

}  // namespace prism
