#include "solver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <unordered_set>

#include "moves.h"

// The search rests on three facts of the move rules:
//  - a move swaps two occupied cells, so empty cells stay empty and every
//    stone stays on the cells occupied at the start;
//  - whether two neighbouring cells can be swapped depends on the two stones
//    on them alone, so moves on four different cells can be made in either
//    order with the same result;
//  - a move carries each of its two stones one step, so a stone that is d
//    steps from any goal cell of its kind needs d moves that touch it, and
//    one move touches two stones.
// The last gives the bound: match the misplaced stones of each kind to the
// goal cells of that kind at least cost and halve the sum. A step counts only
// through occupied cells and only in a direction the stone can be moved in:
// by its own arrow, or pushed back by the arrow of another kind of the level.
// (Counting plain king steps instead searched about ten times as many nodes.)
// Iterative deepening on that bound finds the shortest solution; moves that
// merely reorder independent ones, and layouts already reached as cheaply,
// are not searched twice. Layouts are told apart by a 64-bit hash: two
// layouts of one search sharing a hash would be needed to lose a solution.

namespace prism {
namespace {

constexpr int kUnreachable = 1000;
constexpr int kNoEdge = -1;
constexpr int kCellSlots = kCellCount + 1;  // indexed by CellIndex

using Board = std::array<StoneKind, kCellSlots>;

Board ToBoard(const Layout& layout) {
  Board board{};
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) board[cell] = layout[cell];
  return board;
}

bool HasForward(StoneKind kind, int offset) {
  for (int d : KindDirections(kind, MoveDirection::Forward)) {
    if (d == offset) return true;
  }
  return false;
}

// How a move is clicked: on the stone whose arrow points at the other cell,
// and on the ring of the other cell when the stone offers two.
SolutionMove ClicksFor(const Board& board, CellIndex p, CellIndex q) {
  auto clicks = [&](CellIndex stone, CellIndex other) -> std::optional<SolutionMove> {
    const int offset = other - stone;
    if (!HasForward(board[stone], offset)) return std::nullopt;
    const bool choice = KindDirections(board[stone], MoveDirection::Forward).size() == 2 &&
                        IsNeighbour(stone, -offset) && board[stone - offset] != kEmpty;
    return SolutionMove{stone, choice ? other : 0};
  };
  const auto fromP = clicks(p, q);
  const auto fromQ = clicks(q, p);
  // A single click is kinder to the player than a click and a ring.
  if (fromP && (fromP->ring == 0 || !fromQ)) return *fromP;
  if (fromQ && (fromQ->ring == 0 || !fromP)) return *fromQ;
  return fromP ? *fromP : *fromQ;
}

struct Edge {
  CellIndex p = 0;  // p < q
  CellIndex q = 0;
};

// Everything about a level that does not change while it is played.
class Problem {
 public:
  explicit Problem(const LevelRecord& level) : goal_(ToBoard(level.goal)), start_(ToBoard(level.start)) {}

  // Empty when the level may be solvable, else why it cannot be.
  std::string Analyse() {
    auto sortedGoal = goal_;
    auto sortedStart = start_;
    std::sort(sortedGoal.begin(), sortedGoal.end());
    std::sort(sortedStart.begin(), sortedStart.end());
    if (sortedGoal != sortedStart) return "goal and start hold different stones";
    for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
      if ((goal_[cell] == kEmpty) != (start_[cell] == kEmpty)) {
        return "goal and start leave different cells empty; stones never move onto an empty cell";
      }
      if (start_[cell] != kEmpty) occupied_.push_back(cell);
    }

    kindSlot_.fill(-1);
    for (CellIndex cell : occupied_) {
      const StoneKind kind = start_[cell];
      if (kindSlot_[kind] < 0) {
        kindSlot_[kind] = static_cast<int>(kinds_.size());
        kinds_.push_back(kind);
      }
    }
    for (std::size_t slot = 0; slot < kinds_.size(); ++slot) {
      goalCells_.emplace_back();
      for (CellIndex cell : occupied_) {
        if (goal_[cell] == kinds_[slot]) goalCells_.back().push_back(cell);
      }
    }

    // Only directions some kind of the level moves in ever swap two cells.
    std::array<bool, 21> usable{};  // by offset + 10
    for (StoneKind kind : kinds_) {
      for (int d : KindDirections(kind, MoveDirection::Forward)) {
        usable[static_cast<std::size_t>(d + 10)] = true;
        usable[static_cast<std::size_t>(-d + 10)] = true;
      }
    }
    for (CellIndex p : occupied_) {
      for (int d : {1, 8, 9, 10}) {
        if (usable[static_cast<std::size_t>(d + 10)] && IsNeighbour(p, d) && start_[p + d] != kEmpty) {
          edges_.push_back({p, p + d});
        }
      }
    }
    ComputeDistances();
    if (MatchingCost(start_) >= kUnreachable) return "some stone can never reach a goal cell of its kind";
    return {};
  }

  std::size_t KindCount() const { return kinds_.size(); }
  int SlotOf(StoneKind kind) const { return kindSlot_[kind]; }

  // The least number of steps that takes the misplaced stones of one kind to
  // the goal cells of that kind left free, each goal cell taken once;
  // kUnreachable or more when some stone can never get there.
  int KindCost(const Board& board, std::size_t slot, const CellIndex* positions, std::size_t count) const {
    const StoneKind kind = kinds_[slot];
    std::array<CellIndex, kCellCount> from, to;
    int n = 0, m = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (goal_[positions[i]] != kind) from[static_cast<std::size_t>(n++)] = positions[i];
    }
    for (CellIndex cell : goalCells_[slot]) {
      if (board[cell] != kind) to[static_cast<std::size_t>(m++)] = cell;
    }
    return Assign(distance_[slot], from.data(), to.data(), n);
  }

  int MatchingCost(const Board& board) const {
    int total = 0;
    for (std::size_t slot = 0; slot < kinds_.size(); ++slot) {
      std::vector<CellIndex> positions;
      for (CellIndex cell : occupied_) {
        if (board[cell] == kinds_[slot]) positions.push_back(cell);
      }
      total += KindCost(board, slot, positions.data(), positions.size());
    }
    return std::min(total, kUnreachable);
  }

  const Board& goal() const { return goal_; }
  const Board& start() const { return start_; }
  const std::vector<Edge>& edges() const { return edges_; }
  const std::vector<CellIndex>& occupied() const { return occupied_; }
  bool Shares(int a, int b) const {
    const Edge& x = edges_[static_cast<std::size_t>(a)];
    const Edge& y = edges_[static_cast<std::size_t>(b)];
    return x.p == y.p || x.p == y.q || x.q == y.p || x.q == y.q;
  }

  static bool CanSwap(const Board& board, const Edge& e) {
    const StoneKind a = board[e.p];
    const StoneKind b = board[e.q];
    // Equal stones would swap to the same layout: a wasted move.
    return a != b && (HasForward(a, e.q - e.p) || HasForward(b, e.p - e.q));
  }

 private:
  using Distances = std::array<std::array<std::uint8_t, kCellSlots>, kCellSlots>;
  static constexpr std::uint8_t kNoPath = 255;

  // Least-cost assignment of n stones to n cells (Hungarian method).
  static int Assign(const Distances& distance, const CellIndex* from, const CellIndex* to, int n) {
    auto cost = [&](int i, int j) {
      const std::uint8_t d = distance[from[i - 1]][to[j - 1]];
      return d == kNoPath ? kUnreachable : int{d};
    };
    if (n == 0) return 0;
    if (n == 1) return cost(1, 1);
    if (n == 2) return std::min(cost(1, 1) + cost(2, 2), cost(1, 2) + cost(2, 1));
    constexpr int kInf = std::numeric_limits<int>::max() / 4;
    std::array<int, kCellSlots> u{}, v{}, p{}, way{}, minv;
    std::array<bool, kCellSlots> used;
    for (int i = 1; i <= n; ++i) {
      p[0] = i;
      int j0 = 0;
      std::fill_n(minv.begin(), n + 1, kInf);
      std::fill_n(used.begin(), n + 1, false);
      do {
        used[static_cast<std::size_t>(j0)] = true;
        const int i0 = p[static_cast<std::size_t>(j0)];
        int delta = kInf, j1 = 0;
        for (int j = 1; j <= n; ++j) {
          const auto sj = static_cast<std::size_t>(j);
          if (used[sj]) continue;
          const int cur = cost(i0, j) - u[static_cast<std::size_t>(i0)] - v[sj];
          if (cur < minv[sj]) {
            minv[sj] = cur;
            way[sj] = j0;
          }
          if (minv[sj] < delta) {
            delta = minv[sj];
            j1 = j;
          }
        }
        for (int j = 0; j <= n; ++j) {
          const auto sj = static_cast<std::size_t>(j);
          if (used[sj]) {
            u[static_cast<std::size_t>(p[sj])] += delta;
            v[sj] -= delta;
          } else {
            minv[sj] -= delta;
          }
        }
        j0 = j1;
      } while (p[static_cast<std::size_t>(j0)] != 0);
      do {
        const int j1 = way[static_cast<std::size_t>(j0)];
        p[static_cast<std::size_t>(j0)] = p[static_cast<std::size_t>(j1)];
        j0 = j1;
      } while (j0 != 0);
    }
    return -v[0];
  }

  // Steps a stone of each kind needs between two cells. A stone moves one
  // step either by its own arrow, or pushed back by a stone of another kind
  // whose arrow points at it; stones of its own kind never move it.
  void ComputeDistances() {
    distance_.resize(kinds_.size());
    for (std::size_t slot = 0; slot < kinds_.size(); ++slot) {
      const StoneKind kind = kinds_[slot];
      std::array<bool, 21> step{};  // by offset + 10
      for (int d : KindDirections(kind, MoveDirection::Forward)) step[static_cast<std::size_t>(d + 10)] = true;
      for (StoneKind other : kinds_) {
        if (other == kind) continue;
        for (int d : KindDirections(other, MoveDirection::Forward)) step[static_cast<std::size_t>(-d + 10)] = true;
      }
      Distances& distance = distance_[slot];
      for (auto& row : distance) row.fill(kNoPath);
      for (CellIndex source : occupied_) {
        auto& row = distance[source];
        row[source] = 0;
        std::array<CellIndex, kCellCount> queue;
        std::size_t head = 0, tail = 0;
        queue[tail++] = source;
        while (head < tail) {
          const CellIndex cell = queue[head++];
          for (int d : {1, -1, 9, -9, 10, -10, 8, -8}) {
            if (!step[static_cast<std::size_t>(d + 10)] || !IsNeighbour(cell, d)) continue;
            const CellIndex next = cell + d;
            if (start_[next] == kEmpty || row[next] != kNoPath) continue;
            row[next] = static_cast<std::uint8_t>(row[cell] + 1);
            queue[tail++] = next;
          }
        }
      }
    }
  }

  Board goal_;
  Board start_;
  std::vector<CellIndex> occupied_;
  std::vector<Edge> edges_;
  std::vector<StoneKind> kinds_;
  std::array<int, 256> kindSlot_{};
  std::vector<std::vector<CellIndex>> goalCells_;
  std::vector<Distances> distance_;
};

std::vector<SolutionMove> ClicksForPath(Board board, const std::vector<Edge>& path) {
  std::vector<SolutionMove> clicks;
  for (const Edge& e : path) {
    clicks.push_back(ClicksFor(board, e.p, e.q));
    std::swap(board[e.p], board[e.q]);
  }
  return clicks;
}

class Budget {
 public:
  explicit Budget(const SolverLimits& limits)
      : limits_(limits), begin_(std::chrono::steady_clock::now()) {}

  // Counts a node; false once the budget is spent.
  bool Spend() {
    ++nodes_;
    if (limits_.maxNodes != 0 && nodes_ > limits_.maxNodes) exhausted_ = true;
    if (limits_.maxTime.count() != 0 && (nodes_ & 1023) == 0 &&
        std::chrono::steady_clock::now() - begin_ > limits_.maxTime) {
      exhausted_ = true;
    }
    if (limits_.cancel != nullptr && (nodes_ & 1023) == 0 &&
        limits_.cancel->load(std::memory_order_relaxed)) {
      exhausted_ = true;
    }
    return !exhausted_;
  }
  bool exhausted() const { return exhausted_; }
  std::uint64_t nodes() const { return nodes_; }
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
  }

 private:
  const SolverLimits& limits_;
  std::chrono::steady_clock::time_point begin_;
  std::uint64_t nodes_ = 0;
  bool exhausted_ = false;
};

// Random numbers for the layout hash, fixed so that runs repeat exactly.
class ZobristKeys {
 public:
  ZobristKeys() {
    std::uint64_t state = 0x243F6A8885A308D3ULL;
    for (auto& row : keys_) {
      for (auto& key : row) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        key = z ^ (z >> 31);
      }
    }
  }
  std::uint64_t operator()(CellIndex cell, StoneKind kind) const { return keys_[cell][kind]; }
  std::uint64_t Of(const Board& board) const {
    std::uint64_t hash = 0;
    for (CellIndex cell = 1; cell <= kCellCount; ++cell) hash ^= keys_[cell][board[cell]];
    return hash;
  }

 private:
  std::array<std::array<std::uint64_t, 256>, kCellSlots> keys_;
};

const ZobristKeys& Keys() {
  static const ZobristKeys keys;
  return keys;
}

class IdaStar {
 public:
  IdaStar(const Problem& problem, const SolverLimits& limits, Budget& budget)
      : problem_(problem), budget_(budget), board_(problem.start()) {
    std::size_t size = 1;
    while (size < std::max<std::size_t>(limits.tableEntries, 1024)) size <<= 1;
    table_.resize(size);
    mask_ = size - 1;
    hash_ = Keys().Of(board_);
    positions_.resize(problem.KindCount());
    cost_.resize(problem.KindCount());
    for (CellIndex cell : problem.occupied()) {
      auto& list = positions_[static_cast<std::size_t>(problem.SlotOf(board_[cell]))];
      index_[cell] = list.size();
      list.push_back(cell);
    }
    for (std::size_t slot = 0; slot < positions_.size(); ++slot) {
      cost_[slot] = problem.KindCost(board_, slot, positions_[slot].data(), positions_[slot].size());
      total_ += cost_[slot];
    }
  }

  int RootBound() const { return Halved(total_); }

  enum class Outcome { Found, NotWithin, Exhausted, OutOfBudget };

  // One deepening pass: a solution of at most `bound` moves, if any.
  Outcome Pass(int bound) {
    ++pass_;
    next_ = kUnreachable;
    path_.clear();
    if (Visit(0, bound, kNoEdge)) return Outcome::Found;
    if (budget_.exhausted()) return Outcome::OutOfBudget;
    return next_ >= kUnreachable ? Outcome::Exhausted : Outcome::NotWithin;
  }
  int NextBound() const { return next_; }
  std::vector<Edge> Path() const {
    std::vector<Edge> path;
    for (int e : path_) path.push_back(problem_.edges()[static_cast<std::size_t>(e)]);
    return path;
  }

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint32_t pass = 0;
    std::uint16_t depth = 0;
  };

  static int Halved(int cost) { return cost >= kUnreachable ? kUnreachable : (cost + 1) / 2; }

  // Swaps the stones of an edge, keeping hash, stone lists and costs up to
  // date; doing it twice restores everything but the costs, which the caller
  // puts back.
  void Swap(const Edge& edge) {
    const StoneKind a = board_[edge.p], b = board_[edge.q];
    const auto& keys = Keys();
    hash_ ^= keys(edge.p, a) ^ keys(edge.p, b) ^ keys(edge.q, a) ^ keys(edge.q, b);
    const auto slotA = static_cast<std::size_t>(problem_.SlotOf(a));
    const auto slotB = static_cast<std::size_t>(problem_.SlotOf(b));
    positions_[slotA][index_[edge.p]] = edge.q;
    positions_[slotB][index_[edge.q]] = edge.p;
    std::swap(index_[edge.p], index_[edge.q]);
    std::swap(board_[edge.p], board_[edge.q]);
  }

  int Recost(std::size_t slot) {
    const int before = cost_[slot];
    cost_[slot] = problem_.KindCost(board_, slot, positions_[slot].data(), positions_[slot].size());
    total_ += cost_[slot] - before;
    return before;
  }

  bool Visit(int depth, int bound, int last) {
    if (!budget_.Spend()) return false;
    if (total_ == 0) return true;  // every stone is on a goal cell of its kind

    // A layout reached before by fewer moves, or by as many earlier in this
    // pass, has been searched from there already.
    Entry& entry = table_[hash_ & mask_];
    if (entry.key == hash_ && entry.pass != 0 &&
        (entry.depth < depth || (entry.depth == depth && entry.pass == pass_))) {
      return false;
    }
    entry = {hash_, pass_, static_cast<std::uint16_t>(depth)};

    const auto& edges = problem_.edges();
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
      if (e == last) continue;  // would undo the move just made
      // Of two moves on different cells only one order is searched.
      if (last != kNoEdge && e < last && !problem_.Shares(e, last)) continue;
      const Edge& edge = edges[static_cast<std::size_t>(e)];
      if (!Problem::CanSwap(board_, edge)) continue;
      const auto slotA = static_cast<std::size_t>(problem_.SlotOf(board_[edge.p]));
      const auto slotB = static_cast<std::size_t>(problem_.SlotOf(board_[edge.q]));
      const int totalBefore = total_;
      Swap(edge);
      const int costA = Recost(slotA);
      const int costB = Recost(slotB);
      const int f = depth + 1 + Halved(total_);
      bool found = false;
      if (total_ >= kUnreachable) {
        // a stone cut off from its goal cells: no bound will ever admit it
      } else if (f > bound) {
        next_ = std::min(next_, f);
      } else {
        path_.push_back(e);
        found = Visit(depth + 1, bound, e);
        if (!found) path_.pop_back();
      }
      if (found) return true;
      Swap(edge);
      cost_[slotA] = costA;
      cost_[slotB] = costB;
      total_ = totalBefore;
      if (budget_.exhausted()) return false;
    }
    return false;
  }

  const Problem& problem_;
  Budget& budget_;
  Board board_;
  std::uint64_t hash_ = 0;
  std::vector<std::vector<CellIndex>> positions_;  // by kind slot
  std::array<std::size_t, kCellSlots> index_{};     // a cell's place in its kind's list
  std::vector<int> cost_;
  int total_ = 0;
  std::vector<Entry> table_;
  std::size_t mask_ = 0;
  std::uint32_t pass_ = 0;
  int next_ = kUnreachable;
  std::vector<int> path_;
};

// Breadth first through every reachable layout while there are few: the
// shortest solution, or the proof that there is none.
struct Exhaustive {
  enum class Outcome { Found, NoSolution, TooMany } outcome = Outcome::TooMany;
  std::vector<Edge> path;
  std::size_t layouts = 0;
};

Exhaustive SearchExhaustively(const Problem& problem, std::size_t maxLayouts, Budget& budget) {
  Exhaustive result;
  const auto& occupied = problem.occupied();
  auto key = [&](const Board& board) {
    std::string k(occupied.size(), '\0');
    for (std::size_t i = 0; i < occupied.size(); ++i) k[i] = static_cast<char>(board[occupied[i]]);
    return k;
  };
  struct Node {
    Board board;
    std::size_t parent;
    int edge;
  };
  std::vector<Node> nodes{{problem.start(), 0, kNoEdge}};
  std::unordered_set<std::string> seen{key(problem.start())};
  const std::string goal = key(problem.goal());
  for (std::size_t head = 0; head < nodes.size(); ++head) {
    if (!budget.Spend()) return result;
    for (int e = 0; e < static_cast<int>(problem.edges().size()); ++e) {
      const Edge& edge = problem.edges()[static_cast<std::size_t>(e)];
      if (!Problem::CanSwap(nodes[head].board, edge)) continue;
      Board next = nodes[head].board;
      std::swap(next[edge.p], next[edge.q]);
      std::string k = key(next);
      if (!seen.insert(k).second) continue;
      nodes.push_back({next, head, e});
      if (k == goal) {
        for (std::size_t at = nodes.size() - 1; at != 0; at = nodes[at].parent) {
          result.path.push_back(problem.edges()[static_cast<std::size_t>(nodes[at].edge)]);
        }
        std::reverse(result.path.begin(), result.path.end());
        result.outcome = Exhaustive::Outcome::Found;
        return result;
      }
      if (nodes.size() > maxLayouts) return result;
    }
  }
  result.layouts = nodes.size();
  result.outcome = Exhaustive::Outcome::NoSolution;
  return result;
}

// Some solution, not necessarily a short one, for an upper bound when the
// proof runs out of budget: always go on from the layout closest to the goal
// by the bound that has not been gone on from yet.
std::optional<std::vector<Edge>> BestFirst(const Problem& problem, std::size_t maxLayouts) {
  struct Node {
    Board board;
    std::size_t parent;
    int edge;
  };
  std::vector<Node> nodes{{problem.start(), 0, kNoEdge}};
  std::unordered_set<std::uint64_t> seen{Keys().Of(problem.start())};
  using Item = std::pair<int, std::size_t>;  // cost, node; earlier nodes first on ties
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  open.push({problem.MatchingCost(problem.start()), 0});
  while (!open.empty() && nodes.size() < maxLayouts) {
    const std::size_t at = open.top().second;
    open.pop();
    for (int e = 0; e < static_cast<int>(problem.edges().size()); ++e) {
      const Edge& edge = problem.edges()[static_cast<std::size_t>(e)];
      if (!Problem::CanSwap(nodes[at].board, edge)) continue;
      Board next = nodes[at].board;
      std::swap(next[edge.p], next[edge.q]);
      if (!seen.insert(Keys().Of(next)).second) continue;
      const int cost = problem.MatchingCost(next);
      if (cost >= kUnreachable) continue;
      nodes.push_back({next, at, e});
      if (cost == 0) {
        std::vector<Edge> path;
        for (std::size_t n = nodes.size() - 1; n != 0; n = nodes[n].parent) {
          path.push_back(problem.edges()[static_cast<std::size_t>(nodes[n].edge)]);
        }
        std::reverse(path.begin(), path.end());
        return path;
      }
      open.push({cost, nodes.size() - 1});
    }
  }
  return std::nullopt;
}

}  // namespace

bool SolutionReachesGoal(const LevelRecord& level, const std::vector<SolutionMove>& solution) {
  Layout layout = level.start;
  MoveState state;
  for (const SolutionMove& move : solution) {
    if (move.stone < 1 || move.stone > kCellCount) return false;
    MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Forward, move.stone);
    if (move.ring != 0) {
      if (outcome.result != MoveResult::ChoiceOffered) return false;
      outcome = ApplyClick(layout, state, MoveDirection::Forward, move.ring);
    }
    if (outcome.result != MoveResult::Moved) return false;
  }
  return layout == level.goal;
}

int MinimumMovesBound(const LevelRecord& level) {
  Problem problem(level);
  if (!problem.Analyse().empty()) return -1;
  return (problem.MatchingCost(problem.start()) + 1) / 2;
}

SolveResult Solve(const LevelRecord& level, const SolverLimits& limits) {
  SolveResult result;
  Budget budget(limits);
  auto finish = [&](SolveStatus status) {
    result.status = status;
    result.nodes = budget.nodes();
    result.seconds = budget.Seconds();
    return result;
  };

  Problem problem(level);
  result.reason = problem.Analyse();
  if (!result.reason.empty()) return finish(SolveStatus::Unsolvable);
  if (level.start == level.goal) {
    result.upperBound = 0;
    return finish(SolveStatus::Solved);
  }

  const bool known = !limits.knownSolution.empty() && SolutionReachesGoal(level, limits.knownSolution);
  if (known) {
    result.upperBound = static_cast<int>(limits.knownSolution.size());
    result.solution = limits.knownSolution;
  }

  if (limits.exhaustiveLayouts > 0) {
    const Exhaustive exhaustive = SearchExhaustively(problem, limits.exhaustiveLayouts, budget);
    if (exhaustive.outcome == Exhaustive::Outcome::Found) {
      result.solution = ClicksForPath(problem.start(), exhaustive.path);
      result.lowerBound = result.upperBound = static_cast<int>(exhaustive.path.size());
      return finish(SolveStatus::Solved);
    }
    if (exhaustive.outcome == Exhaustive::Outcome::NoSolution) {
      result.reason = "none of the " + std::to_string(exhaustive.layouts) + " reachable layouts is the goal";
      return finish(SolveStatus::Unsolvable);
    }
  }

  IdaStar search(problem, limits, budget);
  int bound = search.RootBound();
  for (;;) {
    result.lowerBound = bound;
    if (known && bound >= result.upperBound) {
      result.lowerBound = result.upperBound;
      return finish(SolveStatus::Solved);
    }
    switch (search.Pass(bound)) {
      case IdaStar::Outcome::Found:
        result.solution = ClicksForPath(problem.start(), search.Path());
        result.upperBound = bound;
        return finish(SolveStatus::Solved);
      case IdaStar::Outcome::Exhausted:
        result.reason = "no sequence of moves reaches the goal";
        return finish(SolveStatus::Unsolvable);
      case IdaStar::Outcome::NotWithin:
        bound = search.NextBound();
        break;
      case IdaStar::Outcome::OutOfBudget:
        // A search called off wants no answer, so it gets no costly one.
        const bool calledOff = limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed);
        if (!known && !calledOff) {
          constexpr std::size_t kLayoutsForABound = 200000;
          if (auto path = BestFirst(problem, kLayoutsForABound)) {
            result.solution = ClicksForPath(problem.start(), *path);
            result.upperBound = static_cast<int>(path->size());
          }
        }
        return finish(SolveStatus::Unknown);
    }
  }
}

}  // namespace prism
