#include "shared/solve/threadsolveservice.h"

#include <utility>

namespace prism {

ThreadSolveService::ThreadSolveService(QObject* parent) : QObject(parent) {}

ThreadSolveService::~ThreadSolveService() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    CallOffLocked();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ThreadSolveService::CallOffLocked() {
  pending_.reset();
  if (running_) running_->store(true, std::memory_order_relaxed);
}

void ThreadSolveService::Request(const LevelRecord& level, const SolverLimits& limits, Done done) {
  Job job{level, limits, std::move(done), ++ticket_, std::make_shared<std::atomic<bool>>(false)};
  job.limits.cancel = job.cancel.get();
  busy_ = true;
  {
    std::lock_guard lock(mutex_);
    CallOffLocked();
    pending_ = std::move(job);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void ThreadSolveService::Cancel() {
  ++ticket_;
  busy_ = false;
  std::lock_guard lock(mutex_);
  CallOffLocked();
}

void ThreadSolveService::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      job = std::move(*pending_);
      pending_.reset();
      running_ = job.cancel;
    }
    SolveResult result = Solve(job.level, job.limits);
    {
      std::lock_guard lock(mutex_);
      running_.reset();
    }
    if (job.cancel->load(std::memory_order_relaxed)) continue;
    // Posted to this object, so an answer still queued when the service goes
    // away is dropped with it; the ticket drops one that a newer request or a
    // Cancel overtook after the search had ended.
    QMetaObject::invokeMethod(
        this,
        [this, ticket = job.ticket, done = std::move(job.done), result = std::move(result)] {
          if (ticket != ticket_) return;
          busy_ = false;
          if (done) done(result);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace prism
