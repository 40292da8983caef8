#pragma once

#include <chrono>
#include <deque>
#include <functional>

#include "core/levelfile.h"
#include "core/solveservice.h"
#include "game/rules/levelrecords.h"

namespace prism {

// Works out the par of every level that has none yet, one level after
// another on the solve service, so that the game never waits for it. A level
// that cannot be proven within the budget keeps the bound the search reached
// and is searched again after the others at the next start.
//
// Call protocol: Start once the window stands, with the levels and what is
// known already; `found` comes for each level as its search ends, on the
// service's answering thread, and `finished` once the last has come.
// Destroying the queue calls off the search.
class ParQueue {
 public:
  static constexpr std::chrono::milliseconds kBudget{10'000};

  using Found = std::function<void(const LevelRecord& level, const Par& par)>;

  ParQueue(SolveService& service, Found found, std::function<void()> finished = nullptr);
  ~ParQueue();
  ParQueue(const ParQueue&) = delete;
  ParQueue& operator=(const ParQueue&) = delete;

  void Start(const LevelTable& levels, const LevelRecords& known);

  // Levels still to be searched, the one under way included.
  int Remaining() const { return static_cast<int>(queue_.size()); }

 private:
  void Next();

  SolveService& service_;
  Found found_;
  std::function<void()> finished_;
  std::deque<LevelRecord> queue_;
};

}  // namespace prism
