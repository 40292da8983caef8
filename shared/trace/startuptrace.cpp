/*
 * Times start-up milestones from the start of the process and runs callbacks once a window has
 * first painted. TraceMode reads the environment once and caches the result. StartupMilestone
 * fixes its start point on its first call and prints each milestone with the gap since the one
 * before. AfterFirstPaint reuses the FirstPaintWatch that is already a direct child of the window,
 * or makes one; the watch filters the window's events and queues callbacks. On the first expose or
 * update that leaves the window exposed it runs them and deletes itself, and a callback given a
 * timeout may run earlier. TraceFirstPaint builds "first paint", and the quit mode, on this.
 */
#include "shared/trace/startuptrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <utility>
#include <vector>

namespace prism {
namespace {

enum class Mode { Off, Print, Quit };

Mode TraceMode() {
  // The static lambda runs once, so a later change to the environment is not seen. Unset, empty or
  // "0" gives Off, "quit" gives Quit, and any other text, such as "1", gives Print.
  static const Mode mode = [] {
    const char* value = std::getenv("PRISM_TRACE_STARTUP");
    if (!value || !*value || std::strcmp(value, "0") == 0) return Mode::Off;
    return std::strcmp(value, "quit") == 0 ? Mode::Quit : Mode::Print;
  }();
  return mode;
}

double NowMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  // For example, tv_sec 2 and tv_nsec 500000 give 2000.5 ms.
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Process start on the monotonic clock, in ms.
double StartMs() {
  if (const char* t0 = std::getenv("XWW_T0_NS")) return std::atof(t0) / 1e6;
  // Field 22 of /proc/self/stat: start time in clock ticks since boot.
  if (std::FILE* stat = std::fopen("/proc/self/stat", "r")) {
    char text[1024] = {};
    // At most 1023 bytes are read, so the terminator always fits.
    const std::size_t length = std::fread(text, 1, sizeof text - 1, stat);
    std::fclose(stat);
    text[length] = '\0';
    // The command name may hold blanks; the fields after it start at the last ')'.
    if (const char* field = std::strrchr(text, ')')) {
      unsigned long long ticks = 0;
      // field + 2 skips ") " to reach field 3. The format then skips fields 3 to 21 and reads
      // field 22.
      if (std::sscanf(field + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                      &ticks) == 1) {
        // With 100 ticks per second, 12345 ticks is 123450 ms after boot; at a boot time of 125000
        // ms the process has run 1550 ms, and subtracting that from the monotonic now puts the
        // start on the monotonic clock.
        const double sinceStart = NowMs(CLOCK_BOOTTIME) - static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
        return NowMs(CLOCK_MONOTONIC) - sinceStart;
      }
    }
  }
  // If there is no usable start time, the start is taken as now.
  return NowMs(CLOCK_MONOTONIC);
}

// One per window: the first expose or update the window handles while on the
// screen runs every waiting call, after the window has painted and flushed.
class FirstPaintWatch : public QObject {
 public:
  // Parenting the watch to the window ties its life to the window.
  explicit FirstPaintWatch(QWindow* window) : QObject(window) { window->installEventFilter(this); }

  static FirstPaintWatch& Of(QWindow* window) {
    auto* watch = window->findChild<FirstPaintWatch*>(QString(), Qt::FindDirectChildrenOnly);
    return watch ? *watch : *new FirstPaintWatch(window);
  }

  void Add(std::function<void()> then, int latestMs) {
    const auto id = nextId_++;
    waiting_.push_back({id, std::move(then)});
    // `this` is the timer's context, so the timer is dropped if the watch is deleted. RunOne finds
    // nothing if the paint has already run the call.
    if (latestMs >= 0) QTimer::singleShot(latestMs, this, [this, id] { RunOne(id); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    auto* window = static_cast<QWindow*>(watched);
    // Let the window paint and flush first.
    watched->removeEventFilter(this);
    // The filter is removed before the event is sent, so the event does not come back here. The
    // window then paints inside this call, and returning true keeps Qt from delivering the event a
    // second time.
    watched->event(event);
    if (!window->isExposed()) {
      watched->installEventFilter(this);
      return true;
    }
    const auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& [id, then] : waiting) then();
    // deleteLater is used because the watch is still inside its own eventFilter call.
    deleteLater();
    return true;  // delivered above
  }

 private:
  void RunOne(std::uint64_t id) {
    const auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == waiting_.end()) return;
    // The entry is taken out before the call, so a later paint cannot run it again.
    const auto then = std::move(it->second);
    waiting_.erase(it);
    then();
  }

  std::vector<std::pair<std::uint64_t, std::function<void()>>> waiting_;
  std::uint64_t nextId_ = 0;
};

}  // namespace

bool StartupTraceEnabled() { return TraceMode() != Mode::Off; }

void StartupMilestone(const char* milestone) {
  if (TraceMode() == Mode::Off) return;
  static const double start = StartMs();
  // last starts at start, so the first milestone's gap equals its elapsed time.
  static double last = start;
  const double now = NowMs(CLOCK_MONOTONIC);
  std::fprintf(stderr, "startup %-20s %8.1f ms (+%.1f)\n", milestone, now - start, now - last);
  last = now;
}

void TraceFirstPaint(QWindow* window) {
  if (TraceMode() == Mode::Off || !window) return;
  AfterFirstPaint(window, [] {
    StartupMilestone("first paint");
    // Ends the event loop with status 0.
    if (TraceMode() == Mode::Quit) QCoreApplication::exit(0);
  });
}

void AfterFirstPaint(QWindow* window, std::function<void()> then, int latestMs) {
  if (!window) return;
  FirstPaintWatch::Of(window).Add(std::move(then), latestMs);
}

}  // namespace prism
