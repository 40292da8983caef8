#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "board.h"
#include "moves.h"
#include "solver.h"

namespace prism {

// Plays a solution click by click through the move rules, so that a
// demonstration shows exactly what a player's clicks would do: a stone that
// offers a choice shows its rings for one step and takes its ring the next.
//
// Call protocol: construct with the moves, then call Step with the layout
// and move state being shown until Finished. A click the layout refuses (it
// was changed under the playback) ends the playback at once.
class SolutionPlayback {
 public:
  SolutionPlayback() = default;
  explicit SolutionPlayback(std::vector<SolutionMove> moves) : moves_(std::move(moves)) {}

  bool Finished() const { return next_ >= moves_.size(); }
  std::size_t MovesDone() const { return next_; }
  std::size_t MoveCount() const { return moves_.size(); }

  MoveOutcome Step(Layout& layout, MoveState& state);

 private:
  std::vector<SolutionMove> moves_;
  std::size_t next_ = 0;
  bool ringNext_ = false;
};

}  // namespace prism
