/*
 * Turns clicks into swaps of neighbouring stones. A table gives each kind its offsets, and
 * IsNeighbour keeps a step on the board. ApplyClick swaps a stone with an occupied neighbour. When
 * a two-way kind has stones on both sides, it offers a choice instead, which MoveState holds until
 * a later click resolves it.
 */
#include "moves.h"

namespace prism {
namespace {

// Offsets in row-major cell numbering: one step down adds a whole row, and each diagonal combines
// a row step with a column step.
constexpr int kRight = 1, kDown = kBoardSide, kDownRight = kDown + kRight, kDownLeft = kDown - kRight;

struct KindEntry {
  std::array<int, 2> forward;
  std::array<int, 2> reverse;
  // The number of used slots: two-way kinds list +e and -e in both directions, while one-way kinds
  // reverse by the negated offset.
  int count;
};

// Index 0 stands for "no direction"; kinds 1 to 12 follow.
constexpr std::array<KindEntry, 13> kKinds{{
    {{0, 0}, {0, 0}, 0},
    {{+kRight, -kRight}, {+kRight, -kRight}, 2},
    {{+kDown, -kDown}, {+kDown, -kDown}, 2},
    {{-kDown, 0}, {+kDown, 0}, 1},
    {{+kDown, 0}, {-kDown, 0}, 1},
    {{-kRight, 0}, {+kRight, 0}, 1},
    {{+kRight, 0}, {-kRight, 0}, 1},
    {{+kDownRight, -kDownRight}, {+kDownRight, -kDownRight}, 2},
    {{+kDownLeft, -kDownLeft}, {+kDownLeft, -kDownLeft}, 2},
    {{-kDownRight, 0}, {+kDownRight, 0}, 1},
    {{+kDownRight, 0}, {-kDownRight, 0}, 1},
    {{-kDownLeft, 0}, {+kDownLeft, 0}, 1},
    {{+kDownLeft, 0}, {-kDownLeft, 0}, 1},
}};

bool IsOccupiedNeighbour(const Layout& layout, CellIndex from, int offset) {
  return IsNeighbour(from, offset) && layout[from + offset] != kEmpty;
}

}  // namespace

std::span<const int> KindDirections(StoneKind kind, MoveDirection direction) {
  // Kinds beyond the table use entry 0, whose count of 0 gives an empty span.
  if (kind > kKindCount) kind = kEmpty;
  const KindEntry& entry = kKinds[kind];
  const auto& offsets = direction == MoveDirection::Forward ? entry.forward : entry.reverse;
  return std::span<const int>(offsets.data(), static_cast<std::size_t>(entry.count));
}

bool IsNeighbour(CellIndex from, int offset) {
  const CellIndex t = from + offset;
  // A step with a part to the right must not land in the first column (it
  // wrapped into the next row), one to the left not in the last column.
  const bool notFirstColumn = t % kBoardSide != 1;
  const bool notLastColumn = t % kBoardSide != 0;
  switch (offset) {
    case +kRight: return t <= kCellCount && notFirstColumn;
    case -kRight: return t >= 1 && notLastColumn;
    case +kDown: return t <= kCellCount;
    case -kDown: return t >= 1;
    case +kDownRight: return t <= kCellCount && notFirstColumn;
    case -kDownRight: return t >= 1 && notLastColumn;
    case +kDownLeft: return t <= kCellCount && notLastColumn;
    case -kDownLeft: return t >= 1 && notFirstColumn;
    default: return false;
  }
}

MoveOutcome ApplyClick(Layout& layout, MoveState& state, MoveDirection direction, CellIndex cell) {
  MoveOutcome outcome;
  int d = 0;

  if (!state.choicePending) {
    state.selectedCell = cell;
    state.ringPlus = 0;
    state.ringMinus = 0;
    const auto offsets = KindDirections(layout[cell], direction);
    if (offsets.size() == 1) {
      if (IsOccupiedNeighbour(layout, cell, offsets[0])) d = offsets[0];
    } else if (offsets.size() == 2) {
      const int e = offsets[0];
      if (IsOccupiedNeighbour(layout, cell, +e)) state.ringPlus = cell + e;
      if (IsOccupiedNeighbour(layout, cell, -e)) state.ringMinus = cell - e;
      // Both neighbours are occupied, so nothing swaps yet; the state keeps both rings and waits
      // for a click on one of them.
      if (state.ringPlus != 0 && state.ringMinus != 0) {
        state.choicePending = true;
        outcome.result = MoveResult::ChoiceOffered;
        return outcome;
      }
      if (state.ringPlus != 0) d = +e;
      if (state.ringMinus != 0) d = -e;
    }
  } else {
    // A click elsewhere changes nothing and leaves the choice pending.
    if (cell != state.ringPlus && cell != state.ringMinus) return outcome;
    // ringPlus was set to selectedCell + e, so the offsets follow from the rings.
    if (cell == state.ringPlus) {
      outcome.releasedRing = state.ringMinus;
      d = state.ringPlus - state.selectedCell;
    } else {
      outcome.releasedRing = state.ringPlus;
      d = state.ringMinus - state.selectedCell;
    }
    state.choicePending = false;
  }

  // Reached when there is no occupied neighbour along the kind's offsets, or the kind has no
  // offsets; no move happens, and both rings are already 0.
  if (d == 0) return outcome;
  state.ringPlus = 0;
  state.ringMinus = 0;
  std::swap(layout[state.selectedCell], layout[state.selectedCell + d]);
  outcome.result = MoveResult::Moved;
  outcome.offset = d;
  outcome.selected = state.selectedCell;
  return outcome;
}

}  // namespace prism
