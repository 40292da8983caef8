#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "core/board.h"
#include "editor/rules/editorstate.h"

namespace prism {

// What a change of the level under edit leaves behind: the level and the
// flag that decides whether entering start mode copies the goal.
struct EditSnapshot {
  LevelRecord level;
  bool goalRepainted = false;
  friend bool operator==(const EditSnapshot&, const EditSnapshot&) = default;
};

// One change: the level before and after it, and the mode it was made in,
// which undo and redo both go back to.
struct EditStep {
  EditMode mode = EditMode::Goal;
  EditSnapshot before;
  EditSnapshot after;
};

// The undo history of one level under edit.
//
// Protocol: Reset when a level is loaded or made (the level as it is then
// counts as saved). After each change call Record with the state before and
// after it; a change that leaves the level as it was is no step, and a step
// recorded after an undo drops what could have been redone. Undo and Redo
// hand back the step to apply (its `before` or its `after`, in its `mode`)
// and move the position; nothing when there is none. MarkSaved after a
// successful save; IsSaved tells whether the position is the one last
// loaded or saved, which is what "unchanged" means. The oldest steps go once
// more than `capacity` are kept.
class EditHistory {
 public:
  static constexpr std::size_t kDefaultCapacity = 1000;

  explicit EditHistory(std::size_t capacity = kDefaultCapacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  void Reset();
  // Whether a step was recorded.
  bool Record(EditMode mode, const EditSnapshot& before, const EditSnapshot& after);
  std::optional<EditStep> Undo();
  std::optional<EditStep> Redo();
  void MarkSaved() { saved_ = Position(); }
  bool IsSaved() const { return saved_ == Position(); }

  std::size_t UndoCount() const { return position_; }
  std::size_t RedoCount() const { return steps_.size() - position_; }

 private:
  // Counted from the level's first state, so a position stays the same
  // when the oldest steps are dropped.
  long long Position() const { return dropped_ + static_cast<long long>(position_); }

  std::size_t capacity_;
  std::deque<EditStep> steps_;
  std::size_t position_ = 0;  // steps_[0, position_) are done
  long long dropped_ = 0;
  long long saved_ = 0;       // -1: the saved state can no longer be reached
};

}  // namespace prism
