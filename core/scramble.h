#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "board.h"
#include "moves.h"
#include "solver.h"

namespace prism {

// One move told by the stones it swaps: the stone at `from` goes to `to`.
struct StoneSwap {
  CellIndex from = 0;
  CellIndex to = 0;
};

// Every reverse move from `layout` that changes it (two stones of different
// kinds), leaving out the one that takes `previous` back; in cell order, so
// that a walk drawing from it with the same random numbers is the same walk.
std::vector<StoneSwap> ReverseSwaps(const Layout& layout, const StoneSwap& previous);

// Makes the move of the stone at `stone` to `target` through the clicks a
// player would make (the stone, then the ring at `target` when a choice is
// offered), so that it is a move the rules allow. `clicks`, when given,
// receives them. False when those clicks do not make that move.
bool PlaySwap(Layout& layout, MoveDirection direction, CellIndex stone, CellIndex target, SolutionMove* clicks);

// The highest difficulty the editor asks for.
inline constexpr int kMaxScrambleMoves = 40;

struct DifficultyScramble {
  enum class Status {
    Reached,    // start's proven minimum is exactly the moves asked for
    NotReached, // the hardest start found is short of it (a goal with few movable stones, or the time ran out)
    Cancelled,  // called off; start is the hardest found until then
  };
  Status status = Status::NotReached;
  // Always a layout reached from the goal by reverse moves, so solvable;
  // the goal itself when nothing harder was proved.
  Layout start;
  int minimum = 0;                     // the proven minimum of start
  std::vector<SolutionMove> solution;  // a shortest solution of start
  int solves = 0;                      // searches made, for the bench
};

// Makes a start layout whose proven minimum is exactly `moves` (1 to
// kMaxScrambleMoves) from `goal`, by reverse moves so that the level stays
// solvable by the rules.
//
// One reverse move adds at most one move to the minimum (the forward move
// that undoes it is always there), so a walk of `moves` - d reverse moves
// from a start of proven minimum d can never pass the target. Each round
// walks that far, proves the minimum of where it got to, and keeps the walk
// when it made the start no easier; 40 rounds in a row that find nothing
// harder than the hardest start so far end the search with that start.
// A proof gets at most a third of the time left; a walk whose proof runs
// out is followed by walks half as long. A walk that can go no
// further (stones of one-way kinds piled up) begins again at the goal.
//
// `limits`: maxTime is the budget of the whole scramble, cancel calls it off
// from another thread; maxNodes, threads and tableEntries apply to each
// search. The same `random` state gives the same scramble.
DifficultyScramble ScrambleToDifficulty(const Layout& goal, int moves, const SolverLimits& limits,
                                        std::mt19937_64& random);

}  // namespace prism
