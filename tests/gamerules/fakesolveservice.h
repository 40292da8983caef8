#pragma once

#include <optional>
#include <utility>

#include "core/solveservice.h"

namespace prism::testing {

// Keeps each request until the test answers it, as a worker thread would
// answer later through the event loop.
class HeldSolveService : public SolveService {
 public:
  struct Held {
    LevelRecord level;
    Done done;
  };

  std::optional<Held> held;
  int requests = 0;
  int cancels = 0;

  void Request(const LevelRecord& level, const SolverLimits&, Done done) override {
    held = Held{level, std::move(done)};
    ++requests;
  }
  void Cancel() override {
    held.reset();
    ++cancels;
  }
  bool Busy() const override { return held.has_value(); }

  // Answers the request under way with `result`, or with the solver's own
  // answer; the answer may make the next request at once.
  void Answer(std::optional<SolveResult> result = std::nullopt) {
    Held request = std::move(*held);
    held.reset();
    request.done(result ? *result : Solve(request.level));
  }
};

}  // namespace prism::testing
