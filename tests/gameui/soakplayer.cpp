#include "soakplayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/ui/gamerecords.h"
#include "game/ui/highscoreform.h"
#include "game/ui/startup.h"
#include "game/ui/wertform.h"
#include "shared/dialogs/loadlevelform.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"

namespace prism::testing_support {
namespace {

QPoint CentreOf(CellIndex cell) { return {45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20}; }

long FileBytes(const char* name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(name, error);
  return error ? -1 : static_cast<long>(size);
}

}  // namespace

// Answers every modal window once as soon as it is on the screen, as the
// player would: the result window and the high-score list with OK (a name
// typed first where the list asks for one), the level dialog with level 1,
// the overview with Esc.
class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(SoakFigures& counts) : counts_(counts) {
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, [this] { Answer(); });
    poll_.start();
  }
  // While no window can open, the poll would only keep a core busy.
  void Pause() { poll_.stop(); }
  void Resume() { poll_.start(); }
  int answered = 0;

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      last_ = nullptr;
      return;
    }
    if (modal == last_) return;
    last_ = modal;
    ++answered;
    if (auto* list = dynamic_cast<THighScoreForm*>(modal)) {
      if (list->NeuerEintrag()->isVisible()) {
        list->NeuerEintrag()->setText(QStringLiteral("Spieler %1").arg(++names_));
        ++counts_.namesEntered;
      }
      QTest::mouseClick(list->OKButton(), Qt::LeftButton);
    } else if (dynamic_cast<TWertform*>(modal) || dynamic_cast<TLoadLevelForm*>(modal)) {
      if (auto* form = dynamic_cast<TLoadLevelForm*>(modal)) form->EditLevel()->setText(QStringLiteral("1"));
      QTest::keyClick(modal, Qt::Key_Return);
    } else {
      QTest::keyClick(modal, Qt::Key_Escape);
    }
    // A window closed by the answer may open again before this looks again:
    // the result window comes back with the next level.
    if (!modal->isVisible()) last_ = nullptr;
  }

  SoakFigures& counts_;
  QTimer poll_;
  QWidget* last_ = nullptr;
  int names_ = 0;
};

namespace {

template <typename Done>
bool WaitFor(Done done, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

// As WaitFor, but asleep between events rather than looking again at once:
// the searches it waits for run at idle priority and get no core while this
// thread keeps one busy.
template <typename Done>
bool WaitAsleepFor(Done done, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  QTimer wake;  // to see the time run out even when nothing else happens
  wake.start(100);
  while (!done()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace

SoakPlayer::SoakPlayer(const std::filesystem::path& solutionsFile) {
  std::ifstream in(solutionsFile);
  std::string text;
  // "Level 12 (Name), 7 Züge: 31 33 50>41": the number, then the clicks
  // after the last colon.
  const std::string prefix = "Level ";
  while (std::getline(in, text)) {
    if (text.rfind(prefix, 0) != 0) continue;
    std::size_t digitsEnd = prefix.size();
    while (digitsEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsEnd]))) ++digitsEnd;
    if (digitsEnd == prefix.size() || digitsEnd >= text.size() || text[digitsEnd] != ' ') continue;
    const std::size_t colon = text.rfind(": ");
    if (colon == std::string::npos || colon <= digitsEnd) continue;
    std::vector<Click> clicks;
    std::istringstream moves(text.substr(colon + 2));
    std::string move;
    while (moves >> move) {
      const std::size_t ring = move.find('>');
      const int stone = std::stoi(move.substr(0, ring));
      const int target = ring == std::string::npos ? 0 : std::stoi(move.substr(ring + 1));
      clicks.push_back({static_cast<CellIndex>(stone), static_cast<CellIndex>(target)});
    }
    solutions_[std::stoi(text.substr(prefix.size(), digitsEnd - prefix.size()))] = std::move(clicks);
  }
}

SoakPlayer::~SoakPlayer() { answerer_.reset(); }

SoakFigures SoakPlayer::Measure() {
  SoakFigures figures;
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  figures.rssKb = resident * (sysconf(_SC_PAGESIZE) / 1024);
  for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) ++figures.openFiles;
  figures.scoreBytes = FileBytes("PScore.dat");
  figures.recordsBytes = FileBytes("PRecords.dat");
  return figures;
}

bool SoakPlayer::Fail(std::string why) {
  if (failure_.empty()) failure_ = std::move(why);
  return false;
}

void SoakPlayer::ClickCell(CellIndex cell) {
  QTest::mousePress(windows_->mainform.Spielfeld(), Qt::LeftButton, Qt::NoModifier, CentreOf(cell));
}

bool SoakPlayer::Play(int levels, int every, const std::function<void(const SoakFigures&)>& report) {
  windows_ = std::make_unique<GameWindows>(state_, LoadPictures(PictureSet::Game), false);
  if (!windows_->LevelsLoaded()) return Fail("the level file cannot be played");
  game::TMainform& main = windows_->mainform;
  answerer_ = std::make_unique<ModalAnswerer>(counts_);
  main.show();
  if (!QTest::qWaitForWindowExposed(&main)) return Fail("the main window never showed");
  main.Records().Begin();
  const ParQueue& pars = main.Records().Pars();
  const auto figures = [&](int played) {
    SoakFigures now = Measure();
    SoakFigures out = counts_;
    out.levels = played;
    out.rssKb = now.rssKb;
    out.openFiles = now.openFiles;
    out.scoreBytes = now.scoreBytes;
    out.recordsBytes = now.recordsBytes;
    out.parLeft = pars.Remaining();
    return out;
  };
  report(figures(0));
  for (int played = 1; played <= levels; ++played) {
    if (!PlayLevel(played)) return false;
    if (played % every != 0) continue;
    if (idleWaitMs_ > 0) {
      answerer_->Pause();
      const bool idle = WaitAsleepFor([&] { return pars.Remaining() == 0; }, idleWaitMs_);
      answerer_->Resume();
      if (!idle) return Fail("the par searches were still under way after " + std::to_string(idleWaitMs_) + " ms");
    }
    report(figures(played));
  }
  return true;
}

bool SoakPlayer::PlayLevel(int played) {
  game::TMainform& main = windows_->mainform;
  GameFlow& flow = main.Flow();
  const int level = state_.currentLevel;
  const auto found = solutions_.find(level);
  if (found == solutions_.end()) return Fail("no solution for level " + std::to_string(level));
  const std::vector<Click>& solution = found->second;
  if (solution.empty()) return Fail("an empty solution for level " + std::to_string(level));

  if (played % 13 == 5 && solution.size() > 1 && !LoseAnAttempt(solution)) return false;
  if (played % 17 == 3 && !AskForAHint()) return false;
  if (played % 50 == 25) OpenOverview();
  if (played % 100 == 50) OpenHighScoreList();

  // The last click wins the level, and the result window opens; after the
  // file's last level the game ends, a good total opens the list for a name,
  // and a new game begins from the first level, chosen in the level dialog.
  const bool lastLevel = level == state_.levelTable.count;
  const int modals = answerer_->answered;
  for (const Click& click : solution) {
    ClickCell(click.stone);
    if (click.ring != 0) ClickCell(click.ring);
  }
  if (answerer_->answered == modals) return Fail("level " + std::to_string(level) + " was not won by its solution");
  if (!lastLevel) {
    if (state_.currentLevel != level + 1) return Fail("level " + std::to_string(level) + " did not lead on");
    return true;
  }
  ++games_;
  QTest::mouseClick(main.NewLevel(), Qt::LeftButton);
  if (state_.currentLevel != 1 || flow.GameOverShown()) {
    return Fail("no new game after level " + std::to_string(level));
  }
  return true;
}

bool SoakPlayer::LoseAnAttempt(const std::vector<Click>& solution) {
  game::TMainform& main = windows_->mainform;
  GameFlow& flow = main.Flow();
  if (state_.attempt != 1) return Fail("an attempt begun twice");
  ClickCell(solution.front().stone);  // starts the clock
  if (solution.front().ring != 0) ClickCell(solution.front().ring);
  for (int tick = 0; tick < 1000 && !flow.NextVersuchPanelShown(); ++tick) flow.UhrTimer();
  if (!flow.NextVersuchPanelShown()) return Fail("the clock never ran out");
  QTest::mouseClick(main.OKButton(), Qt::LeftButton);
  if (state_.attempt != 2) return Fail("the second attempt did not begin");
  ++counts_.lostAttempts;
  return true;
}

bool SoakPlayer::AskForAHint() {
  game::TMainform& main = windows_->mainform;
  GameFlow& flow = main.Flow();
  if (!flow.HintAvailable()) return true;
  main.HintAction()->trigger();
  if (!WaitFor([&] { return !flow.HintPending(); }, 60000)) return Fail("a hint never came");
  ++counts_.hints;
  return true;
}

void SoakPlayer::OpenOverview() {
  windows_->mainform.Records().ShowOverview();
  ++counts_.overviews;
}

void SoakPlayer::OpenHighScoreList() {
  QTest::mouseClick(windows_->mainform.ShowLevel(), Qt::LeftButton);
  ++counts_.highScoreLists;
}

}  // namespace prism::testing_support
