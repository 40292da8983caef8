/*
 * Replays a solution one click per Step through ApplyClick, clicking the ring on the step after a
 * choice is offered.
 */
#include "core/playback.h"

namespace prism {

MoveOutcome SolutionPlayback::Step(Layout& layout, MoveState& state) {
  if (Finished()) return {};
  const SolutionMove& move = moves_[next_];
  const CellIndex cell = ringNext_ ? move.ring : move.stone;
  const MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Forward, cell);
  // Any other result ends the playback by skipping past the last move.
  const bool expected = ringNext_ || move.ring == 0 ? outcome.result == MoveResult::Moved
                                                    : outcome.result == MoveResult::ChoiceOffered;
  if (!expected) {
    next_ = moves_.size();
    ringNext_ = false;
    return outcome;
  }
  ringNext_ = outcome.result == MoveResult::ChoiceOffered;
  if (!ringNext_) ++next_;
  return outcome;
}

}  // namespace prism
