#include "shared/solve/threadsolveservice.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace prism {
namespace {

// The foreground searches of the process and the background searches that
// give way to them. A background search registers its flag while it runs,
// under the same lock as the check that no foreground search runs, so a
// foreground search that starts afterwards always finds it to stop.
class Gate {
 public:
  static Gate& Instance() {
    static Gate gate;
    return gate;
  }

  void EnterForeground() {
    std::lock_guard lock(mutex_);
    ++foreground_;
    for (std::atomic<bool>* halt : background_) halt->store(true, std::memory_order_relaxed);
  }

  void LeaveForeground() {
    {
      std::lock_guard lock(mutex_);
      --foreground_;
    }
    clear_.notify_all();
  }

  // Waits until no foreground search runs, then registers `halt`; false
  // when `cancel` was set first.
  bool EnterBackground(std::atomic<bool>* halt, const std::atomic<bool>& cancel) {
    std::unique_lock lock(mutex_);
    clear_.wait(lock, [&] { return foreground_ == 0 || cancel.load(std::memory_order_relaxed); });
    if (cancel.load(std::memory_order_relaxed)) return false;
    background_.push_back(halt);
    return true;
  }

  void LeaveBackground(std::atomic<bool>* halt) {
    std::lock_guard lock(mutex_);
    background_.erase(std::remove(background_.begin(), background_.end(), halt), background_.end());
  }

  // For a background search waiting in EnterBackground whose cancel flag was just set.
  void Wake() {
    { std::lock_guard lock(mutex_); }
    clear_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable clear_;
  int foreground_ = 0;
  std::vector<std::atomic<bool>*> background_;
};

// SCHED_IDLE runs the thread only on a core nothing else wants; where the
// system refuses it, the lowest nice value comes close.
void LowerThisThreadToIdle() {
  pthread_setname_np(pthread_self(), ThreadSolveService::kBackgroundThreadName);
  sched_param param{};
  param.sched_priority = 0;
  if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
  }
}

}  // namespace

void ReturnFreeMemory() { malloc_trim(0); }

ThreadSolveService::ThreadSolveService(QObject* parent, SolvePriority priority)
    : QObject(parent), priority_(priority) {}

ThreadSolveService::~ThreadSolveService() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    CallOffLocked();
  }
  wake_.notify_one();
  Gate::Instance().Wake();
  if (thread_.joinable()) thread_.join();
}

void ThreadSolveService::CallOffLocked() {
  pending_.reset();
  if (running_) running_->store(true, std::memory_order_relaxed);
  if (runningHalt_) runningHalt_->store(true, std::memory_order_relaxed);
}

void ThreadSolveService::Request(const LevelRecord& level, const SolverLimits& limits, Done done) {
  Job job{level, limits, std::move(done), ++ticket_, std::make_shared<std::atomic<bool>>(false),
          std::make_shared<std::atomic<bool>>(false)};
  job.limits.cancel = job.halt.get();
  busy_ = true;
  {
    std::lock_guard lock(mutex_);
    CallOffLocked();
    pending_ = std::move(job);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
  if (priority_ == SolvePriority::Background) Gate::Instance().Wake();
}

void ThreadSolveService::Cancel() {
  ++ticket_;
  busy_ = false;
  {
    std::lock_guard lock(mutex_);
    CallOffLocked();
  }
  if (priority_ == SolvePriority::Background) Gate::Instance().Wake();
}

SolveResult ThreadSolveService::SolveInBackground(Job& job) {
  Gate& gate = Gate::Instance();
  for (;;) {
    if (!gate.EnterBackground(job.halt.get(), *job.cancel)) return {};
    SolveResult result = Solve(job.level, job.limits);
    gate.LeaveBackground(job.halt.get());
    if (job.cancel->load(std::memory_order_relaxed) || !job.halt->load(std::memory_order_relaxed) ||
        result.status != SolveStatus::Unknown) {
      return result;
    }
    // Stopped for a foreground search: from the beginning once it is over,
    // as a search cut short proves nothing.
    ++yields_;
    job.halt->store(false, std::memory_order_relaxed);
    {
      std::lock_guard lock(mutex_);
      if (job.cancel->load(std::memory_order_relaxed)) return {};
    }
  }
}

void ThreadSolveService::Run() {
  if (priority_ == SolvePriority::Background) LowerThisThreadToIdle();
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      if (!quit_ && !pending_) {
        lock.unlock();
        // Nothing more to do: the tables of the searches just ended go back
        // to the system rather than staying in the allocator's pools.
        ReturnFreeMemory();
        lock.lock();
      }
      wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      job = std::move(*pending_);
      pending_.reset();
      running_ = job.cancel;
      runningHalt_ = job.halt;
    }
    SolveResult result;
    if (priority_ == SolvePriority::Background) {
      result = SolveInBackground(job);
    } else {
      Gate::Instance().EnterForeground();
      result = Solve(job.level, job.limits);
      Gate::Instance().LeaveForeground();
    }
    {
      std::lock_guard lock(mutex_);
      running_.reset();
      runningHalt_.reset();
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
