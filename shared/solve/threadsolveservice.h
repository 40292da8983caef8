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

// The solver on a thread of its own, answering on the thread that owns this
// object through its event loop. One search runs at a time; a new request
// calls off the one under way, so a burst of changes costs one search, not a
// queue of them. The thread starts with the first request, so a program that
// never asks pays nothing at start-up; destroying the service calls off the
// search and waits for the thread.
class ThreadSolveService final : public QObject, public SolveService {
 public:
  explicit ThreadSolveService(QObject* parent = nullptr);
  ~ThreadSolveService() override;

  void Request(const LevelRecord& level, const SolverLimits& limits, Done done) override;
  void Cancel() override;
  bool Busy() const override { return busy_; }

 private:
  struct Job {
    LevelRecord level;
    SolverLimits limits;
    Done done;
    std::uint64_t ticket = 0;
    std::shared_ptr<std::atomic<bool>> cancel;
  };

  void Run();
  void CallOffLocked();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  std::shared_ptr<std::atomic<bool>> running_;  // the flag of the search under way
  bool quit_ = false;
  std::thread thread_;

  // Owner's thread only.
  std::uint64_t ticket_ = 0;
  bool busy_ = false;
};

}  // namespace prism
