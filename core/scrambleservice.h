#pragma once

#include <functional>
#include <random>

#include "board.h"
#include "scramble.h"

namespace prism {

// Runs difficulty on demand (ScrambleToDifficulty) for rule classes that
// must not wait for it.
//
// Call protocol: as SolveService's. Request hands over the goal, the moves
// asked for, the limits and the seed; it replaces a request still under way,
// whose `done` then never comes. `done` comes exactly once for a request
// that is not replaced or cancelled, on the requesting thread: later, from
// the event loop, for a service with a worker thread; before Request returns
// for ImmediateScrambleService. The limits' `cancel` flag is the service's own.
class ScrambleService {
 public:
  using Done = std::function<void(const DifficultyScramble&)>;

  virtual ~ScrambleService() = default;
  virtual void Request(const Layout& goal, int moves, const SolverLimits& limits, std::uint64_t seed, Done done) = 0;
  virtual void Cancel() = 0;
  virtual bool Busy() const = 0;
};

// Scrambles inside Request, for tools and tests.
class ImmediateScrambleService final : public ScrambleService {
 public:
  void Request(const Layout& goal, int moves, const SolverLimits& limits, std::uint64_t seed, Done done) override {
    SolverLimits own = limits;
    own.cancel = nullptr;
    std::mt19937_64 random(seed);
    const DifficultyScramble result = ScrambleToDifficulty(goal, moves, own, random);
    if (done) done(result);
  }
  void Cancel() override {}
  bool Busy() const override { return false; }
};

}  // namespace prism
