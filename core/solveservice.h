#pragma once

#include <functional>

#include "board.h"
#include "solver.h"

namespace prism {

// Runs the solver for rule classes that must not wait for it.
//
// Call protocol: the rules call Request, Cancel and Busy from one thread (the
// window's). Request hands over a level to solve (its start is the layout to
// solve from) with the limits for the search; it replaces whatever request is
// still under way: that search is called off and its `done` never comes.
// `done` comes exactly once for a request that is not replaced or cancelled,
// on the requesting thread: later, from the event loop, for a service with a
// worker thread; before Request returns for ImmediateSolveService. Cancel
// drops the request under way the same way. The limits' `cancel` flag is the
// service's own: a caller's flag is ignored.
class SolveService {
 public:
  using Done = std::function<void(const SolveResult&)>;

  virtual ~SolveService() = default;
  virtual void Request(const LevelRecord& level, const SolverLimits& limits, Done done) = 0;
  virtual void Cancel() = 0;
  // True from a Request until its `done` has come or it was cancelled.
  virtual bool Busy() const = 0;
};

// Solves inside Request, for tools and for tests that want the answer at once.
class ImmediateSolveService final : public SolveService {
 public:
  void Request(const LevelRecord& level, const SolverLimits& limits, Done done) override {
    SolverLimits own = limits;
    own.cancel = nullptr;
    const SolveResult result = Solve(level, own);
    if (done) done(result);
  }
  void Cancel() override {}
  bool Busy() const override { return false; }
};

}  // namespace prism
