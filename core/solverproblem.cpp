#include "solverproblem.h"

#include <limits>
#include <numeric>

#include "moves.h"

namespace prism::solver {
namespace {

// The eight neighbour offsets; an arrow mask bit stands for one of them.
constexpr std::array<int, 8> kDirections{+1, -1, +9, -9, +10, -10, +8, -8};

constexpr std::uint8_t kNoPath = 255;

std::uint8_t DirectionBit(int offset) {
  for (std::size_t i = 0; i < kDirections.size(); ++i) {
    if (kDirections[i] == offset) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

// Least-cost assignment of n stones to n cells (Hungarian method); the
// smallest cases, which are most of them, by trying every pairing.
template <typename Cost>
int Assign(const Cost& cost, int n) {
  if (n == 0) return 0;
  if (n == 1) return cost(1, 1);
  if (n == 2) return std::min(cost(1, 1) + cost(2, 2), cost(1, 2) + cost(2, 1));
  if (n == 3) {
    return std::min({cost(1, 1) + std::min(cost(2, 2) + cost(3, 3), cost(2, 3) + cost(3, 2)),
                     cost(1, 2) + std::min(cost(2, 1) + cost(3, 3), cost(2, 3) + cost(3, 1)),
                     cost(1, 3) + std::min(cost(2, 1) + cost(3, 2), cost(2, 2) + cost(3, 1))});
  }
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

}  // namespace

Board ToBoard(const Layout& layout) {
  Board board{};
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) board[cell] = layout[cell];
  return board;
}

Problem::Problem(const LevelRecord& level) : goal_(ToBoard(level.goal)), start_(ToBoard(level.start)) {
  for (int kind = 1; kind <= kKindCount; ++kind) {
    for (int d : KindDirections(static_cast<StoneKind>(kind), MoveDirection::Forward)) {
      arrows_[static_cast<std::size_t>(kind)] |= static_cast<std::uint8_t>(1u << DirectionBit(d));
    }
  }
}

std::string Problem::Analyse() {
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
  ComputeDistances();
  // An edge counts only if two stones that can ever stand on its cells could
  // be swapped there.
  auto everSwaps = [&](const Edge& e) {
    for (std::size_t a = 0; a < kinds_.size(); ++a) {
      for (std::size_t b = 0; b < kinds_.size(); ++b) {
        if (reach_[a][e.p] && reach_[b][e.q] && CanSwap(kinds_[a], kinds_[b], e)) return true;
      }
    }
    return false;
  };
  for (CellIndex p : occupied_) {
    for (int d : {1, 8, 9, 10}) {
      if (usable[static_cast<std::size_t>(d + 10)] && IsNeighbour(p, d) && start_[p + d] != kEmpty) {
        const Edge edge{p, p + d, DirectionBit(d), DirectionBit(-d)};
        if (everSwaps(edge)) edges_.push_back(edge);
      }
    }
  }
  movesAfter_.assign(edges_.size() + 1, {});
  for (int e = 0; e < static_cast<int>(edges_.size()); ++e) movesAfter_[0].push_back(e);
  for (int last = 0; last < static_cast<int>(edges_.size()); ++last) {
    const Edge& x = edges_[static_cast<std::size_t>(last)];
    for (int e = 0; e < static_cast<int>(edges_.size()); ++e) {
      const Edge& y = edges_[static_cast<std::size_t>(e)];
      const bool shares = x.p == y.p || x.p == y.q || x.q == y.p || x.q == y.q;
      if (e != last && (e > last || shares)) movesAfter_[static_cast<std::size_t>(last + 1)].push_back(e);
    }
  }
  if (MatchingCost(start_) >= kUnreachable) return "some stone can never reach a goal cell of its kind";
  return {};
}

std::vector<std::vector<CellIndex>> Problem::Groups() const {
  std::array<CellIndex, kCellSlots> root{};
  for (CellIndex cell : occupied_) root[cell] = cell;
  auto find = [&](CellIndex cell) {
    while (root[cell] != cell) cell = root[cell] = root[root[cell]];
    return cell;
  };
  for (const Edge& e : edges_) root[find(e.p)] = find(e.q);
  std::vector<std::vector<CellIndex>> groups;
  std::array<int, kCellSlots> group;
  group.fill(-1);
  for (CellIndex cell : occupied_) {
    const CellIndex r = find(cell);
    if (group[r] < 0) {
      group[r] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[static_cast<std::size_t>(group[r])].push_back(cell);
  }
  return groups;
}

int Problem::KindCost(const Board& board, std::size_t slot, const CellIndex* positions, std::size_t count) const {
  const StoneKind kind = kinds_[slot];
  std::array<CellIndex, kCellCount> from, to;
  int n = 0, m = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (goal_[positions[i]] != kind) from[static_cast<std::size_t>(n++)] = positions[i];
  }
  for (CellIndex cell : goalCells_[slot]) {
    if (board[cell] != kind) to[static_cast<std::size_t>(m++)] = cell;
  }
  const Distances& distance = distance_[slot];
  auto cost = [&](int i, int j) {
    const std::uint8_t d = distance[from[static_cast<std::size_t>(i - 1)]][to[static_cast<std::size_t>(j - 1)]];
    return d == kNoPath ? kUnreachable : int{d};
  };
  return Assign(cost, n);
}

std::vector<int> Problem::KindCosts(const Board& board) const {
  std::vector<int> costs;
  for (std::size_t slot = 0; slot < kinds_.size(); ++slot) {
    std::vector<CellIndex> positions;
    for (CellIndex cell : occupied_) {
      if (board[cell] == kinds_[slot]) positions.push_back(cell);
    }
    costs.push_back(KindCost(board, slot, positions.data(), positions.size()));
  }
  return costs;
}

int Problem::MatchingCost(const Board& board) const {
  const std::vector<int> costs = KindCosts(board);
  return std::min(std::accumulate(costs.begin(), costs.end(), 0), kUnreachable);
}

int Problem::MovesBound(const Board& board) const {
  const std::vector<int> costs = KindCosts(board);
  if (costs.empty()) return 0;
  return MovesBound(std::accumulate(costs.begin(), costs.end(), 0), *std::max_element(costs.begin(), costs.end()));
}

// Steps a stone of each kind needs between two cells. A stone moves one
// step either by its own arrow, or pushed back by a stone of another kind
// whose arrow points at it; stones of its own kind never move it. So a step
// onto a cell counts only where a stone of another kind can ever stand, and
// a push only where a stone of a pushing kind can. Where each kind can stand
// grows from the start layout by those same steps until it grows no more;
// every layout a search can reach keeps its stones within it.
void Problem::ComputeDistances() {
  const std::size_t count = kinds_.size();
  auto& reach = reach_;
  reach.resize(count);
  for (std::size_t slot = 0; slot < count; ++slot) {
    reach[slot].fill(false);
    for (CellIndex cell : occupied_) reach[slot][cell] = start_[cell] == kinds_[slot];
  }
  // Bit i set when a stone of the kind in `slot` can step from `cell` along
  // the i-th direction: into the stone of another kind that stands there.
  auto stepsFrom = [&](std::size_t slot, CellIndex cell) {
    std::uint8_t steps = 0;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
      const int d = kDirections[i];
      if (!IsNeighbour(cell, d) || start_[cell + d] == kEmpty) continue;
      const bool own = ((arrows_[kinds_[slot]] >> i) & 1) != 0;
      for (std::size_t other = 0; other < count; ++other) {
        if (other == slot || !reach[other][cell + d]) continue;
        if (own || ((arrows_[kinds_[other]] >> (i ^ 1)) & 1) != 0) {
          steps |= static_cast<std::uint8_t>(1u << i);
          break;
        }
      }
    }
    return steps;
  };
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t slot = 0; slot < count; ++slot) {
      for (CellIndex cell : occupied_) {
        if (!reach[slot][cell]) continue;
        const std::uint8_t steps = stepsFrom(slot, cell);
        for (std::size_t i = 0; i < kDirections.size(); ++i) {
          if (((steps >> i) & 1) != 0 && !reach[slot][cell + kDirections[i]]) {
            reach[slot][cell + kDirections[i]] = true;
            grown = true;
          }
        }
      }
    }
  }

  distance_.resize(count);
  for (std::size_t slot = 0; slot < count; ++slot) {
    std::array<std::uint8_t, kCellSlots> steps{};
    for (CellIndex cell : occupied_) steps[cell] = stepsFrom(slot, cell);
    Distances& distance = distance_[slot];
    for (auto& row : distance) row.fill(kNoPath);
    for (CellIndex source : occupied_) {
      if (!reach[slot][source]) continue;
      auto& row = distance[source];
      row[source] = 0;
      std::array<CellIndex, kCellCount> queue;
      std::size_t head = 0, tail = 0;
      queue[tail++] = source;
      while (head < tail) {
        const CellIndex cell = queue[head++];
        for (std::size_t i = 0; i < kDirections.size(); ++i) {
          if (((steps[cell] >> i) & 1) == 0) continue;
          const CellIndex next = cell + kDirections[i];
          if (row[next] != kNoPath) continue;
          row[next] = static_cast<std::uint8_t>(row[cell] + 1);
          queue[tail++] = next;
        }
      }
    }
  }
}

}  // namespace prism::solver
