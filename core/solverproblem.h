#pragma once

// The solver's view of one level: the cells that can ever be swapped, how
// far each kind of stone has to go, and the lower bound that the searches in
// solver.cpp steer by. A stone that is d steps from any goal cell of its kind
// needs d moves that touch it. A step counts only through occupied cells and
// only in a direction the stone can be moved in: by its own arrow, or pushed
// back by the arrow of another kind of the level that can ever stand next to
// it there. (Counting plain king steps
// instead searched about ten times as many nodes.) Nothing here changes
// during a search, so one Problem may be read by several searches at once.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"

namespace prism::solver {

inline constexpr int kUnreachable = 1000;
inline constexpr int kCellSlots = kCellCount + 1;  // indexed by CellIndex

using Board = std::array<StoneKind, kCellSlots>;

Board ToBoard(const Layout& layout);

// Two neighbouring occupied cells, p < q, with the directions between them
// as bit numbers of Problem's arrow masks.
struct Edge {
  CellIndex p = 0;
  CellIndex q = 0;
  std::uint8_t towardsQ = 0;  // direction p -> q
  std::uint8_t towardsP = 0;  // direction q -> p
};

class Problem {
 public:
  explicit Problem(const LevelRecord& level);

  // Empty when the level may be solvable, else why it cannot be.
  std::string Analyse();

  std::size_t KindCount() const { return kinds_.size(); }
  int SlotOf(StoneKind kind) const { return kindSlot_[kind]; }

  // The least number of steps that takes the misplaced stones of one kind to
  // the goal cells of that kind left free, each goal cell taken once;
  // kUnreachable or more when some stone can never get there. `positions`
  // are the cells the kind's stones stand on.
  int KindCost(const Board& board, std::size_t slot, const CellIndex* positions, std::size_t count) const;

  // KindCost of every kind, by slot.
  std::vector<int> KindCosts(const Board& board) const;

  // The sum of KindCost over all kinds, at most kUnreachable.
  int MatchingCost(const Board& board) const;

  // The fewest moves that can turn a layout whose kinds cost `total` steps
  // in all, the dearest kind `largest` of them, into the goal. A move
  // carries one stone of each of two kinds one step: it takes at most two
  // steps off the total and at most one off any one kind.
  static int MovesBound(int total, int largest) {
    return total >= kUnreachable ? kUnreachable : std::max((total + 1) / 2, largest);
  }
  int MovesBound(const Board& board) const;

  const Board& goal() const { return goal_; }
  const Board& start() const { return start_; }
  const std::vector<Edge>& edges() const { return edges_; }
  const std::vector<CellIndex>& occupied() const { return occupied_; }
  // The occupied cells in groups that the edges join: a move never carries a
  // stone from one group to another, so each group can be solved by itself.
  std::vector<std::vector<CellIndex>> Groups() const;
  // The edges worth trying after the move on edge `last` (-1: at the start).
  // Not `last` again, which would undo it; and of two moves on four different
  // cells, which give the same layout in either order, only the order with
  // the higher edge second.
  const std::vector<int>& MovesAfter(int last) const { return movesAfter_[static_cast<std::size_t>(last + 1)]; }

  // Whether stones a on e.p and b on e.q can be swapped.
  bool CanSwap(StoneKind a, StoneKind b, const Edge& e) const {
    // Equal stones would swap to the same layout: a wasted move.
    return a != b && (((arrows_[a] >> e.towardsQ) | (arrows_[b] >> e.towardsP)) & 1) != 0;
  }
  bool CanSwap(const Board& board, const Edge& e) const { return CanSwap(board[e.p], board[e.q], e); }

 private:
  using Distances = std::array<std::array<std::uint8_t, kCellSlots>, kCellSlots>;

  void ComputeDistances();

  Board goal_;
  Board start_;
  // Bit i set when a kind's arrow points along the i-th direction of
  // kDirections (solverproblem.cpp); none for empty cells and values above 12.
  std::array<std::uint8_t, 256> arrows_{};
  std::vector<CellIndex> occupied_;
  std::vector<Edge> edges_;
  std::vector<std::vector<int>> movesAfter_;  // by last edge + 1
  std::vector<StoneKind> kinds_;
  std::array<int, 256> kindSlot_{};
  std::vector<std::vector<CellIndex>> goalCells_;
  std::vector<Distances> distance_;
  std::vector<std::array<bool, kCellSlots>> reach_;  // by slot: the cells a stone of that kind can ever stand on
};

}  // namespace prism::solver
