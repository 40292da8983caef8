/*
 * Keeps undo steps in a deque with a cursor: Record drops what could be redone and trims the
 * oldest step past capacity, while Undo and Redo only move the cursor.
 */
#include "editor/rules/edithistory.h"

namespace prism {

void EditHistory::Reset() {
  steps_.clear();
  position_ = 0;
  dropped_ = 0;
  saved_ = 0;
}

bool EditHistory::Record(EditMode mode, const EditSnapshot& before, const EditSnapshot& after) {
  if (before.level == after.level) return false;
  // A saved position beyond the cursor is about to be erased, so it becomes unreachable.
  if (saved_ > Position()) saved_ = -1;
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  steps_.push_back({mode, before, after});
  ++position_;
  if (steps_.size() > capacity_) {
    steps_.pop_front();
    --position_;
    ++dropped_;
  }
  return true;
}

std::optional<EditStep> EditHistory::Undo() {
  if (position_ == 0) return std::nullopt;
  return steps_[--position_];
}

std::optional<EditStep> EditHistory::Redo() {
  if (position_ == steps_.size()) return std::nullopt;
  return steps_[position_++];
}

}  // namespace prism
