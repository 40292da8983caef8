/*
 * Runs ScrambleToDifficulty on a worker thread, one job at a time. Request stores the job as
 * pending under the mutex and wakes the worker. The worker takes the job and publishes its cancel
 * flag in running_ so that CallOffLocked can stop it. The worker then posts the result to the
 * owner's thread, where the ticket drops answers that were overtaken.
 */
#include "shared/solve/threadscrambleservice.h"

#include <utility>

namespace prism {

ThreadScrambleService::ThreadScrambleService(QObject* parent) : QObject(parent) {}

ThreadScrambleService::~ThreadScrambleService() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    // Under the lock, so the worker can neither take the pending job nor publish a new flag in
    // between.
    CallOffLocked();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ThreadScrambleService::CallOffLocked() {
  pending_.reset();
  if (running_) running_->store(true, std::memory_order_relaxed);
}

void ThreadScrambleService::Request(const Layout& goal, int moves, const SolverLimits& limits, std::uint64_t seed,
                                    Done done) {
  Job job{goal, moves, limits, seed, std::move(done), ++ticket_, std::make_shared<std::atomic<bool>>(false)};
  // The scramble's limits point at this job's own flag, which CallOffLocked later sets through
  // running_.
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

void ThreadScrambleService::Cancel() {
  // Makes an answer that is already queued fail its ticket check.
  ++ticket_;
  busy_ = false;
  std::lock_guard lock(mutex_);
  CallOffLocked();
}

void ThreadScrambleService::Run() {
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
    std::mt19937_64 random(job.seed);
    DifficultyScramble result = ScrambleToDifficulty(job.goal, job.moves, job.limits, random);
    {
      std::lock_guard lock(mutex_);
      running_.reset();
    }
    // A job that was called off posts nothing; busy_ was already set by Request or Cancel.
    if (job.cancel->load(std::memory_order_relaxed)) continue;
    QMetaObject::invokeMethod(
        this,
        [this, ticket = job.ticket, done = std::move(job.done), result = std::move(result)] {
          // Runs on the owner's thread, where ticket_ lives; a newer Request or a Cancel has
          // changed ticket_.
          if (ticket != ticket_) return;
          busy_ = false;
          if (done) done(result);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace prism
