#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/solveservice.h"

namespace prism {

// Who is waiting for a service's answers: the player (a hint, a check), or
// nobody in particular (par worked out in the background).
enum class SolvePriority { Foreground, Background };

// The solver on a thread of its own, answering on the thread that owns this
// object through its event loop. One search runs at a time; a new request
// calls off the one under way, so a burst of changes costs one search, not a
// queue of them. The thread starts with the first request, so a program that
// never asks pays nothing at start-up; destroying the service calls off the
// search and waits for the thread.
//
// A background service's thread runs at idle priority (named "prism-idle"),
// and its search gives way to every foreground search of the process: it
// waits while one runs, and one that starts stops it and has it searched
// again from the beginning afterwards. Its callers see nothing of this but a
// later answer. Once a search has ended with nothing more to do, the memory
// it used goes back to the system.
class ThreadSolveService final : public QObject, public SolveService {
 public:
  explicit ThreadSolveService(QObject* parent = nullptr, SolvePriority priority = SolvePriority::Foreground);
  explicit ThreadSolveService(SolvePriority priority) : ThreadSolveService(nullptr, priority) {}
  ~ThreadSolveService() override;

  void Request(const LevelRecord& level, const SolverLimits& limits, Done done) override;
  void Cancel() override;
  bool Busy() const override { return busy_; }

  // How often a background search gave way to a foreground one.
  int Yields() const { return yields_.load(); }

  static constexpr const char* kBackgroundThreadName = "prism-idle";

 private:
  struct Job {
    LevelRecord level;
    SolverLimits limits;
    Done done;
    std::uint64_t ticket = 0;
    std::shared_ptr<std::atomic<bool>> cancel;  // called off for good
    std::shared_ptr<std::atomic<bool>> halt;    // the search's flag: called off, or giving way
  };

  void Run();
  SolveResult SolveInBackground(Job& job);
  void CallOffLocked();

  const SolvePriority priority_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  std::shared_ptr<std::atomic<bool>> running_;  // the cancel flag of the search under way
  std::shared_ptr<std::atomic<bool>> runningHalt_;
  bool quit_ = false;
  std::thread thread_;
  std::atomic<int> yields_{0};

  // Owner's thread only.
  std::uint64_t ticket_ = 0;
  bool busy_ = false;
};

// Hands the memory that freed solver tables leave in the allocator's pools
// back to the system.
void ReturnFreeMemory();

}  // namespace prism
