#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace prism
