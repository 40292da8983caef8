#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/scrambleservice.h"

namespace prism {

// Difficulty on demand on a thread of its own, answering on the thread that
// owns this object through its event loop; built as ThreadSolveService is.
// One scramble runs at a time; a new request or Cancel calls off the one
// under way. The thread starts with the first request; destroying the
// service calls off the scramble and waits for the thread.
class ThreadScrambleService final : public QObject, public ScrambleService {
 public:
  explicit ThreadScrambleService(QObject* parent = nullptr);
  ~ThreadScrambleService() override;

  void Request(const Layout& goal, int moves, const SolverLimits& limits, std::uint64_t seed, Done done) override;
  void Cancel() override;
  bool Busy() const override { return busy_; }

 private:
  struct Job {
    Layout goal;
    int moves = 0;
    SolverLimits limits;
    std::uint64_t seed = 0;
    Done done;
    std::uint64_t ticket = 0;
    std::shared_ptr<std::atomic<bool>> cancel;
  };

  void Run();
  void CallOffLocked();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  std::shared_ptr<std::atomic<bool>> running_;
  bool quit_ = false;
  std::thread thread_;

  // Owner's thread only.
  std::uint64_t ticket_ = 0;
  bool busy_ = false;
};

}  // namespace prism
