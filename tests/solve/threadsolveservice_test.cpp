#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/levelfile.h"
#include "shared/solve/threadsolveservice.h"

namespace prism {
namespace {

// A right-arrow stone one step from home: the minimum is one move.
LevelRecord OneMoveLevel() {
  LevelRecord level;
  level.goal[CellAt(0, 0)] = 4;
  level.goal[CellAt(0, 1)] = 6;
  level.start[CellAt(0, 0)] = 6;
  level.start[CellAt(0, 1)] = 4;
  return level;
}

// A shipped level that keeps an unbounded search busy for a long while.
LevelRecord HardLevel() {
  LevelTable table;
  ReadLevelFile(std::string(PRISM_DATA_DIR) + "/prism.dat", table, false);
  EXPECT_GE(table.count, 96);
  return table[96];
}

SolverLimits Unbounded() {
  SolverLimits limits;
  limits.exhaustiveLayouts = 0;
  return limits;
}

// Runs the event loop until `done` or ten seconds have passed.
template <typename Done>
void WaitFor(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(ThreadSolveService, AnswersThroughTheEventLoop) {
  ThreadSolveService service;
  int calls = 0;
  SolveResult answer;
  service.Request(OneMoveLevel(), {}, [&](const SolveResult& result) {
    ++calls;
    answer = result;
  });
  EXPECT_TRUE(service.Busy());
  EXPECT_EQ(calls, 0) << "the answer must not come inside Request";
  WaitFor([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answer.Minimum(), 1);
  EXPECT_FALSE(service.Busy());
}

TEST(ThreadSolveService, ANewRequestCallsOffTheOneUnderWay) {
  ThreadSolveService service;
  int hardCalls = 0;
  int easyCalls = 0;
  service.Request(HardLevel(), Unbounded(), [&](const SolveResult&) { ++hardCalls; });
  service.Request(OneMoveLevel(), {}, [&](const SolveResult&) { ++easyCalls; });
  WaitFor([&] { return easyCalls > 0; });
  EXPECT_EQ(easyCalls, 1);
  // Whatever the first search managed, its answer must never arrive.
  QCoreApplication::processEvents();
  EXPECT_EQ(hardCalls, 0);
}

TEST(ThreadSolveService, CancelDropsTheAnswer) {
  ThreadSolveService service;
  int calls = 0;
  service.Request(OneMoveLevel(), {}, [&](const SolveResult&) { ++calls; });
  service.Cancel();
  EXPECT_FALSE(service.Busy());
  int later = 0;
  service.Request(OneMoveLevel(), {}, [&](const SolveResult&) { ++later; });
  WaitFor([&] { return later > 0; });
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(later, 1);
}

TEST(ThreadSolveService, GoingAwayCallsOffALongSearch) {
  // Would hang for the whole search if the flag were not passed on.
  auto service = std::make_unique<ThreadSolveService>();
  int calls = 0;
  service->Request(HardLevel(), Unbounded(), [&](const SolveResult&) { ++calls; });
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 50) QCoreApplication::processEvents();
  service.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

// The thread of the process that bears `name`, if one does.
std::optional<pid_t> ThreadNamed(const std::string& name) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    if (comm == name) return static_cast<pid_t>(std::stoi(task.path().filename().string()));
  }
  return std::nullopt;
}

// The CPU time the thread has had, in nanoseconds.
std::uint64_t CpuNanoseconds(pid_t thread) {
  std::uint64_t nanoseconds = 0;
  std::ifstream("/proc/self/task/" + std::to_string(thread) + "/schedstat") >> nanoseconds;
  return nanoseconds;
}

void Spin(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(ThreadSolveService, ABackgroundServiceSearchesAtIdlePriority) {
  ThreadSolveService service(SolvePriority::Background);
  int calls = 0;
  service.Request(OneMoveLevel(), {}, [&](const SolveResult&) { ++calls; });
  WaitFor([&] { return calls > 0; });
  const std::optional<pid_t> thread = ThreadNamed(ThreadSolveService::kBackgroundThreadName);
  ASSERT_TRUE(thread.has_value());
  const int policy = sched_getscheduler(*thread);
  if (policy != SCHED_IDLE) {
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(*thread)), 19);
  }
  EXPECT_EQ(calls, 1);
}

// Waits until the thread has had `nanoseconds` more CPU time than `since`.
bool WaitForCpu(pid_t thread, std::uint64_t since, std::uint64_t nanoseconds) {
  QElapsedTimer timer;
  timer.start();
  while (CpuNanoseconds(thread) - since < nanoseconds) {
    if (timer.elapsed() > 30000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

TEST(ThreadSolveService, ABackgroundSearchGivesWayToAForegroundOne) {
  ThreadSolveService background(SolvePriority::Background);
  ThreadSolveService foreground;
  int parCalls = 0;
  background.Request(HardLevel(), Unbounded(), [&](const SolveResult&) { ++parCalls; });
  Spin(20);
  const std::optional<pid_t> thread = ThreadNamed(ThreadSolveService::kBackgroundThreadName);
  ASSERT_TRUE(thread.has_value());
  // At idle priority the search runs only on a core nobody else wants.
  if (!WaitForCpu(*thread, 0, 20'000'000)) GTEST_SKIP() << "no core was idle for the background search";

  SolverLimits hintLimits = Unbounded();
  hintLimits.maxTime = std::chrono::milliseconds(400);
  int hintCalls = 0;
  foreground.Request(HardLevel(), hintLimits, [&](const SolveResult&) { ++hintCalls; });
  // The background search stops at its next look at the flag, which on a
  // loaded machine may come late; what it burns after that is measured.
  QElapsedTimer seen;
  seen.start();
  while (background.Yields() == 0 && hintCalls == 0 && seen.elapsed() < 30000) Spin(5);
  Spin(5);
  const std::uint64_t before = CpuNanoseconds(*thread);
  WaitFor([&] { return hintCalls > 0; });
  const std::uint64_t during = CpuNanoseconds(*thread) - before;
  EXPECT_EQ(hintCalls, 1);
  EXPECT_LT(during, 5'000'000u) << "the background search kept running beside the hint";

  // It stops as soon as it has a moment to see the flag, and searches
  // again, unasked; its caller never sees the stop.
  QElapsedTimer timer;
  timer.start();
  while (background.Yields() == 0 && timer.elapsed() < 30000) Spin(10);
  EXPECT_EQ(background.Yields(), 1);
  const std::uint64_t stopped = CpuNanoseconds(*thread);
  EXPECT_TRUE(WaitForCpu(*thread, stopped, 5'000'000));
  EXPECT_TRUE(background.Busy());
  EXPECT_EQ(parCalls, 0);
}

TEST(ThreadSolveService, ABackgroundSearchThatGaveWayStillAnswers) {
  ThreadSolveService background(SolvePriority::Background);
  ThreadSolveService foreground;
  SolverLimits hintLimits = Unbounded();
  hintLimits.maxTime = std::chrono::milliseconds(200);
  int hintCalls = 0;
  foreground.Request(HardLevel(), hintLimits, [&](const SolveResult&) { ++hintCalls; });
  Spin(20);
  int parCalls = 0;
  SolveResult par;
  background.Request(OneMoveLevel(), {}, [&](const SolveResult& result) {
    ++parCalls;
    par = result;
  });
  Spin(50);
  EXPECT_EQ(parCalls, 0) << "the background search ran beside the hint";
  WaitFor([&] { return hintCalls > 0 && parCalls > 0; });
  QCoreApplication::processEvents();
  EXPECT_EQ(hintCalls, 1);
  EXPECT_EQ(parCalls, 1);
  EXPECT_EQ(par.Minimum(), 1);
}

TEST(ThreadSolveService, CancellingABackgroundSearchWaitingForTheForegroundEndsIt) {
  ThreadSolveService foreground;
  int hintCalls = 0;
  SolverLimits hintLimits = Unbounded();
  hintLimits.maxTime = std::chrono::milliseconds(300);
  foreground.Request(HardLevel(), hintLimits, [&](const SolveResult&) { ++hintCalls; });
  Spin(20);
  auto background = std::make_unique<ThreadSolveService>(SolvePriority::Background);
  int parCalls = 0;
  background->Request(OneMoveLevel(), {}, [&](const SolveResult&) { ++parCalls; });
  Spin(20);
  background->Cancel();
  background.reset();  // would hang if the waiting thread were not woken
  WaitFor([&] { return hintCalls > 0; });
  QCoreApplication::processEvents();
  EXPECT_EQ(parCalls, 0);
  EXPECT_EQ(hintCalls, 1);
}

}  // namespace
}  // namespace prism
