#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "board.h"

namespace prism {

enum class MoveDirection { Forward, Reverse };

// The offsets a kind may move by, positive first for the two-way kinds.
// Empty for 0 and for every value above 12.
std::span<const int> KindDirections(StoneKind kind, MoveDirection direction);

// Whether from + offset is on the board without wrapping into another row.
bool IsNeighbour(CellIndex from, int offset);

struct MoveState {
  CellIndex selectedCell = 0;
  CellIndex ringPlus = 0;
  CellIndex ringMinus = 0;
  bool choicePending = false;

  void Reset() { *this = MoveState{}; }
  friend bool operator==(const MoveState&, const MoveState&) = default;
};

enum class MoveResult { NoMove, ChoiceOffered, Moved };

struct MoveOutcome {
  MoveResult result = MoveResult::NoMove;
  int offset = 0;                 // set when Moved
  CellIndex selected = 0;         // set when Moved
  CellIndex releasedRing = 0;     // the ring not taken, when a choice was resolved

  // Cells to redraw after a move, in order: the ring left behind when a
  // choice was resolved (it holds a stone the swap does not touch), the
  // selected cell, then the cell it swapped with. Empty unless Moved.
  std::vector<CellIndex> CellsToRedraw() const {
    if (result != MoveResult::Moved) return {};
    if (releasedRing == 0) return {selected, selected + offset};
    return {releasedRing, selected, selected + offset};
  }
};

MoveOutcome ApplyClick(Layout& layout, MoveState& state, MoveDirection direction, CellIndex cell);

}  // namespace prism
