// A small timed harness for what the benchmark cannot see: the clock tick of
// the shown game window, and the start-up milestones of both programs.
// Prints figures only; run it on a real display (Xvfb will do):
//   prism_uiharness tick [TICKS]          CPU and wall time of one clock tick, once par is known
//   prism_uiharness startup BIN_DIR [RUNS] median start-up milestones of Prism and PEdit
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include "game/ui/gamerecords.h"
#include "game/ui/startup.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/imageview.h"

namespace prism {
namespace {

// Returns the CPU time of the whole process, all threads included, in milliseconds. Tick subtracts
// two readings, so any background thread that is busy during a tick counts in that tick's figure.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Returns the upper middle value when the count is even: for four values it takes index 2, the
// third smallest. An empty vector gives 0. The vector is taken by value, so sorting leaves the
// caller's copy untouched.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Both modes run the programs in a fresh temporary folder, so the copy never meets an existing
// prism.dat.
bool CopyLevelFile(const QString& folder) {
  return QFile::copy(QStringLiteral(PRISM_LEVEL_FILE), folder + QStringLiteral("/prism.dat"));
}

// Counts paint events of one widget.
class PaintCounter : public QObject {
 public:
  // The number of paint events seen so far and the rectangle of the latest one. Tick compares
  // paints before and after each tick to detect the tick's repaint.
  int paints = 0;
  QRect last;

 protected:
  // Returns false, so the widget still receives and handles every event it is sent.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      last = static_cast<QPaintEvent*>(event)->rect();
    }
    return false;
  }
};

// Switches the working directory to a temporary folder holding the level file, so the game finds
// prism.dat there. It shows the main window, waits for par searches to end, then times each clock
// tick up to its panel repaint.
int Tick(int ticks) {
  QTemporaryDir folder;
  if (!folder.isValid() || !CopyLevelFile(folder.path()) || !QDir::setCurrent(folder.path())) return 1;
  static GameState state;
  GameWindows windows(state, LoadPictures(PictureSet::Game), false);
  if (!windows.LevelsLoaded()) return 1;
  game::TMainform& mainform = windows.mainform;
  mainform.show();
  QElapsedTimer settle;
  // Processes events for one second so the shown window finishes its first layout and paints
  // before anything is measured.
  settle.start();
  while (settle.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  // Measured once the game is idle: the par searches of a fresh folder
  // would otherwise count in the process's CPU time.
  mainform.Records().Begin();
  QElapsedTimer pars;
  pars.start();
  // The wait stops when no par search remains or after 1,800,000 ms (30 minutes), whichever comes
  // first. The printed count shows which of the two ended it.
  while (mainform.Records().Pars().Remaining() > 0 && pars.elapsed() < 1'800'000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  std::printf("par searches ended after %.1f s (%d left)\n", static_cast<double>(pars.elapsed()) / 1000.0,
              mainform.Records().Pars().Remaining());

  ImageView* panel = nullptr;
  // Matches by address: the view must show the very image object the main form paints into. If
  // several match, the last one wins.
  for (ImageView* view : mainform.findChildren<ImageView*>())
    if (&view->image() == &mainform.AuswertungImage()) panel = view;
  if (!panel) return 1;
  PaintCounter counter;
  panel->installEventFilter(&counter);

  mainform.StartClock();
  std::vector<double> cpu, wall;
  int wholePanel = 0;
  // Caps the number of ticks at the number of steps in one attempt minus 2; with 100 steps per
  // attempt the cap would be 98.
  ticks = std::min(ticks, static_cast<int>(kPointsPerAttempt / kPointsPerStep) - 2);
  for (int i = 0; i < ticks; ++i) {
    const int before = counter.paints;
    QElapsedTimer clock;
    clock.start();
    const double start = CpuMs();
    // The tick handler is called directly rather than through the timer, so each measured tick
    // starts at a known moment.
    mainform.Flow().UhrTimer();
    // The paint comes with the window's next update; waiting for it costs no CPU.
    while (counter.paints == before && clock.elapsed() < 1000)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Handles any events still queued after the paint, so their CPU time falls within this tick.
    QApplication::processEvents();
    cpu.push_back(CpuMs() - start);
    wall.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    // Compares sizes only: the tick counts as a whole-panel paint when its latest paint rectangle
    // is exactly as large as the panel.
    if (counter.last.size() == panel->size()) ++wholePanel;
  }
  mainform.StopClock();
  std::printf("tick: %d ticks, CPU per tick median %.3f ms (min %.3f, max %.3f); wall median %.3f ms; "
              "last painted area %dx%d; whole-panel paints %d\n",
              ticks, Median(cpu), *std::min_element(cpu.begin(), cpu.end()),
              *std::max_element(cpu.begin(), cpu.end()), Median(wall), counter.last.width(),
              counter.last.height(), wholePanel);
  return 0;
}

// Runs each program runs + 1 times with PRISM_TRACE_STARTUP=quit set and reads its startup
// milestones from stderr; the first run is discarded as warm-up. The order vector keeps milestones
// in first-seen order, because the map would sort them by name.
int Startup(const QString& binDir, int runs) {
  QTemporaryDir folder;
  if (!folder.isValid() || !CopyLevelFile(folder.path())) return 1;
  // The lazy name stops at the whitespace before the number: "startup window shown   12.5 ms"
  // yields "window shown" and 12.5.
  const QRegularExpression line(QStringLiteral("^startup (.+?)\\s+([0-9.]+) ms"));
  for (const QString& program : {QStringLiteral("Prism"), QStringLiteral("PEdit")}) {
    std::vector<QString> order;
    std::map<QString, std::vector<double>> times;
    for (int run = 0; run <= runs; ++run) {
      QProcess process;
      process.setWorkingDirectory(folder.path());
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("PRISM_TRACE_STARTUP"), QStringLiteral("quit"));
      process.setProcessEnvironment(environment);
      process.start(binDir + QLatin1Char('/') + program, {});
      // A program still running after 30 s is killed and reaped before the whole mode fails.
      if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s did not end\n", qPrintable(program));
        return 1;
      }
      if (run == 0) continue;  // warm-up
      for (const QString& text : QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) continue;
        const QString name = match.captured(1);
        if (!times.count(name)) order.push_back(name);
        times[name].push_back(match.captured(2).toDouble());
      }
    }
    std::printf("%s, median of %d runs (ms since process start):\n", qPrintable(program), runs);
    // A milestone missing from some runs gets its median over fewer values than runs.
    for (const QString& name : order) std::printf("  %-20s %7.1f\n", qPrintable(name), Median(times[name]));
  }
  return 0;
}

}  // namespace
}  // namespace prism

// Dispatches on the first argument: tick takes an optional count (200 by default), and startup
// needs BIN_DIR with optional runs (10 by default). Anything else prints the usage line and
// returns 64, the sysexits usage code.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() >= 2 && args[1] == QLatin1String("tick"))
    return prism::Tick(args.size() >= 3 ? args[2].toInt() : 200);
  if (args.size() >= 3 && args[1] == QLatin1String("startup"))
    return prism::Startup(args[2], args.size() >= 4 ? args[3].toInt() : 10);
  std::fprintf(stderr, "usage: prism_uiharness tick [TICKS] | startup BIN_DIR [RUNS]\n");
  return 64;
}
