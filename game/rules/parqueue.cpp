#include "game/rules/parqueue.h"

#include <algorithm>

namespace prism {

ParQueue::ParQueue(SolveService& service, Found found, std::function<void()> finished)
    : service_(service), found_(std::move(found)), finished_(std::move(finished)) {}

ParQueue::~ParQueue() {
  if (!queue_.empty()) service_.Cancel();
}

void ParQueue::Start(const LevelTable& levels, const LevelRecords& known) {
  const bool idle = queue_.empty();
  // First the levels never searched; then, once a run, those a search ran
  // out of time on, as a quieter machine or a faster solver may prove them.
  for (const Par::Status wanted : {Par::Status::Open, Par::Status::Bound}) {
    for (int n = 1; n <= levels.count; ++n) {
      const LevelRecord& level = levels[n];
      const LevelBest* best = known.Find(level);
      if ((best ? best->par.status : Par::Status::Open) != wanted) continue;
      if (std::find(queue_.begin(), queue_.end(), level) != queue_.end()) continue;
      queue_.push_back(level);
    }
  }
  if (idle) Next();
}

void ParQueue::Next() {
  if (queue_.empty()) return;
  SolverLimits limits;
  limits.maxTime = kBudget;
  // The service answers one request at a time: the next goes out only once
  // this one has come back.
  service_.Request(queue_.front(), limits, [this](const SolveResult& result) {
    const LevelRecord level = queue_.front();
    queue_.pop_front();
    if (found_) found_(level, Par::FromResult(result));
    if (queue_.empty() && finished_) finished_();
    Next();
  });
}

}  // namespace prism
