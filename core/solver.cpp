#include "solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <queue>
#include <thread>
#include <string>
#include <unordered_set>

#include <sys/mman.h>

#include "moves.h"
#include "solverproblem.h"

// The search rests on three facts of the move rules:
//  - a move swaps two occupied cells, so empty cells stay empty and every
//    stone stays on the cells occupied at the start;
//  - whether two neighbouring cells can be swapped depends on the two stones
//    on them alone, so moves on four different cells can be made in either
//    order with the same result;
//  - a move carries each of its two stones one step, so a stone that is d
//    steps from any goal cell of its kind needs d moves that touch it, and
//    one move touches two stones.
// The last gives the bound (solverproblem.h): match the misplaced stones of
// each kind to the goal cells of that kind at least cost and halve the sum.
// Iterative deepening on that bound finds the shortest solution; moves that
// merely reorder independent ones, and layouts already reached as cheaply,
// are not searched twice. Layouts, and the arrangements of one kind whose
// costs are remembered, are told apart by 64-bit hashes, of which the tables
// keep at least 48 bits: two of one search sharing them would be needed to
// lose a solution.

namespace prism {
namespace {

using solver::Board;
using solver::Edge;
using solver::kCellSlots;
using solver::kUnreachable;
using solver::Problem;
using solver::ToBoard;

constexpr int kNoEdge = -1;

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

std::vector<SolutionMove> ClicksForPath(Board board, const std::vector<Edge>& path) {
  std::vector<SolutionMove> clicks;
  for (const Edge& e : path) {
    clicks.push_back(ClicksFor(board, e.p, e.q));
    std::swap(board[e.p], board[e.q]);
  }
  return clicks;
}

// What all threads of one search may spend. Each thread counts its nodes
// itself and hands them in now and then, so that threads do not wait on one
// another; on one thread the count, and so a node budget, is exact.
class Budget {
 public:
  explicit Budget(const SolverLimits& limits) : limits_(limits), begin_(std::chrono::steady_clock::now()) {}

  // Nodes handed in; true while the search may go on.
  bool HandIn(std::uint64_t nodes) {
    const std::uint64_t total = nodes_.fetch_add(nodes, std::memory_order_relaxed) + nodes;
    if ((limits_.maxNodes != 0 && total > limits_.maxNodes) ||
        (limits_.maxTime.count() != 0 && std::chrono::steady_clock::now() - begin_ > limits_.maxTime) ||
        (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed))) {
      spent_.store(true, std::memory_order_relaxed);
    }
    return !spent();
  }
  bool OverNodes(std::uint64_t pending) const {
    return limits_.maxNodes != 0 && nodes_.load(std::memory_order_relaxed) + pending > limits_.maxNodes;
  }
  void MarkSpent() { spent_.store(true, std::memory_order_relaxed); }
  bool spent() const { return spent_.load(std::memory_order_relaxed); }
  std::uint64_t nodes() const { return nodes_.load(std::memory_order_relaxed); }
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
  }

 private:
  const SolverLimits& limits_;
  std::chrono::steady_clock::time_point begin_;
  std::atomic<std::uint64_t> nodes_{0};
  std::atomic<bool> spent_{false};
};

// One thread's share of a Budget. `halt`, when given, is raised by another
// thread that has found a solution: this one then stops too.
class NodeCounter {
 public:
  explicit NodeCounter(Budget& budget, const std::atomic<bool>* halt = nullptr) : budget_(budget), halt_(halt) {}
  ~NodeCounter() { Flush(); }
  NodeCounter(const NodeCounter&) = delete;
  NodeCounter& operator=(const NodeCounter&) = delete;

  // Counts a node; false once the search is to stop.
  bool Spend() {
    ++pending_;
    if (budget_.OverNodes(pending_)) {
      budget_.MarkSpent();
    } else if ((pending_ & 1023) == 0) {
      Flush();
    }
    return !stopped();
  }
  bool stopped() const { return budget_.spent() || (halt_ != nullptr && halt_->load(std::memory_order_relaxed)); }
  void Flush() {
    budget_.HandIn(pending_);
    pending_ = 0;
  }

 private:
  Budget& budget_;
  const std::atomic<bool>* halt_;
  std::uint64_t pending_ = 0;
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

// A zero-filled array of plain entries, mapped from the operating system
// itself. Fresh pages come already cleared, so a large table costs only the
// pages a search touches, not a pass over all of it before the search
// begins; it is asked for large pages, as a search reads the table at
// random; and its pages go straight back when the search ends, where the
// allocator would keep a freed table of this size in its pools (having
// raised its threshold for mapping to it) and the program would stay that
// much larger for the rest of its run.
template <typename T>
class ClearedArray {
 public:
  explicit ClearedArray(std::size_t size) : bytes_(std::max<std::size_t>(size, 1) * sizeof(T)) {
    void* mapped = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<T*>(mapped);
    size_ = size;
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data_) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data_ + size)) & ~(kLargePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  }
  ~ClearedArray() { munmap(data_, bytes_); }
  ClearedArray(const ClearedArray&) = delete;
  ClearedArray& operator=(const ClearedArray&) = delete;

  T& operator[](std::size_t i) { return data_[i]; }
  std::size_t size() const { return size_; }

 private:
  std::size_t bytes_;
  T* data_ = nullptr;
  std::size_t size_ = 0;
};

class IdaStar {
 public:
  IdaStar(const Problem& problem, const SolverLimits& limits, Budget& budget, const std::atomic<bool>& halt)
      : problem_(problem), counter_(budget, &halt), board_(problem.start()), table_(TableSize(limits)),
        costCache_(kCostCacheSize) {
    mask_ = table_.size() - 1;
    hash_ = Keys().Of(board_);
    positions_.resize(problem.KindCount());
    cost_.resize(problem.KindCount());
    kindHash_.resize(problem.KindCount());
    for (CellIndex cell : problem.occupied()) {
      const auto slot = static_cast<std::size_t>(problem.SlotOf(board_[cell]));
      auto& list = positions_[slot];
      index_[cell] = list.size();
      list.push_back(cell);
      kindHash_[slot] ^= Keys()(cell, board_[cell]);
    }
    for (std::size_t slot = 0; slot < positions_.size(); ++slot) {
      cost_[slot] = Cost(slot);
      total_ += cost_[slot];
    }
  }

  int RootBound() const { return Problem::MovesBound(total_, Largest()); }

  // Starts a deepening pass; a search never takes 65535 passes, as no
  // bound reaches that.
  void BeginPass() {
    ++pass_;
    next_ = kUnreachable;
  }

  // Searches for a solution of at most `bound` moves that begins with the
  // moves `prefix` (edges); true when found, and Path() is that solution.
  bool SearchBelow(const std::vector<int>& prefix, int bound) {
    const std::vector<int> costs = cost_;
    const int total = total_;
    path_.clear();
    for (int e : prefix) {
      const Edge& edge = problem_.edges()[static_cast<std::size_t>(e)];
      const auto slotA = static_cast<std::size_t>(problem_.SlotOf(board_[edge.p]));
      const auto slotB = static_cast<std::size_t>(problem_.SlotOf(board_[edge.q]));
      Swap(edge);
      total_ -= cost_[slotA] + cost_[slotB];
      cost_[slotA] = Cost(slotA);
      cost_[slotB] = Cost(slotB);
      total_ += cost_[slotA] + cost_[slotB];
      path_.push_back(e);
    }
    if (Visit(static_cast<int>(prefix.size()), bound, prefix.empty() ? kNoEdge : prefix.back())) return true;
    for (auto e = prefix.rbegin(); e != prefix.rend(); ++e) Swap(problem_.edges()[static_cast<std::size_t>(*e)]);
    cost_ = costs;
    total_ = total;
    return false;
  }

  // The layouts `depth` moves deep within `bound`, as the moves that lead
  // there, for threads to search below each; true when a solution less deep
  // turned up on the way (Path()).
  bool Split(int bound, int depth, std::vector<std::vector<int>>& parts) {
    splitDepth_ = depth;
    parts_ = &parts;
    const bool found = SearchBelow({}, bound);
    splitDepth_ = -1;
    parts_ = nullptr;
    return found;
  }

  int NextBound() const { return next_; }
  void Flush() { counter_.Flush(); }
  const std::vector<int>& Path() const { return path_; }

 private:
  // The upper half of the hash checks an entry, the lower half places it.
  struct Entry {
    std::uint32_t check;
    std::uint16_t pass;  // 0: empty
    std::uint16_t depth;
  };
  struct Child {
    int edge;
    int costA, costB;  // the costs of the two kinds after the move
  };
  static constexpr std::size_t kMaxEdges = 4 * kCellCount;
  // The cost of one kind by the layout of that kind's stones alone, as a
  // search meets the same few arrangements of a kind again and again: the
  // upper bits of the kind's hash, and in the lowest bits the cost + 1 (0
  // for an empty entry).
  static constexpr std::uint64_t kCostBits = 1023;
  static_assert(kUnreachable + 1 <= kCostBits);
  static constexpr std::size_t kCostCacheSize = std::size_t{1} << 17;

  static std::size_t TableSize(const SolverLimits& limits) {
    std::size_t size = 1;
    while (size < std::max<std::size_t>(limits.tableEntries, 1024)) size <<= 1;
    return size;
  }

  int Largest() const { return *std::max_element(cost_.begin(), cost_.end()); }

  int Cost(std::size_t slot) {
    const std::uint64_t key = kindHash_[slot];
    std::uint64_t& entry = costCache_[(key ^ (key >> 32)) & (kCostCacheSize - 1)];
    if ((entry & ~kCostBits) == (key & ~kCostBits) && (entry & kCostBits) != 0) {
      return static_cast<int>(entry & kCostBits) - 1;
    }
    const int cost = problem_.KindCost(board_, slot, positions_[slot].data(), positions_[slot].size());
    entry = (key & ~kCostBits) | static_cast<std::uint64_t>(std::min(cost, kUnreachable) + 1);
    return cost;
  }

  // Swaps the stones of an edge, keeping the hashes and stone lists up to
  // date; doing it twice restores them.
  void Swap(const Edge& edge) {
    const StoneKind a = board_[edge.p], b = board_[edge.q];
    const auto slotA = static_cast<std::size_t>(problem_.SlotOf(a));
    const auto slotB = static_cast<std::size_t>(problem_.SlotOf(b));
    const auto& keys = Keys();
    const std::uint64_t moveA = keys(edge.p, a) ^ keys(edge.q, a);
    const std::uint64_t moveB = keys(edge.p, b) ^ keys(edge.q, b);
    hash_ ^= moveA ^ moveB;
    kindHash_[slotA] ^= moveA;
    kindHash_[slotB] ^= moveB;
    positions_[slotA][index_[edge.p]] = edge.q;
    positions_[slotB][index_[edge.q]] = edge.p;
    std::swap(index_[edge.p], index_[edge.q]);
    std::swap(board_[edge.p], board_[edge.q]);
  }

  bool Visit(int depth, int bound, int last) {
    if (!counter_.Spend()) return false;
    if (total_ == 0) return true;  // every stone is on a goal cell of its kind

    // A layout reached before by fewer moves, or by as many earlier in this
    // pass, has been searched from there already.
    Entry& entry = table_[hash_ & mask_];
    const auto check = static_cast<std::uint32_t>(hash_ >> 32);
    if (entry.check == check && entry.pass != 0 &&
        (entry.depth < depth || (entry.depth == depth && entry.pass == pass_))) {
      return false;
    }
    if (depth == splitDepth_) {
      parts_->push_back(path_);
      return false;
    }
    entry = {check, static_cast<std::uint16_t>(pass_), static_cast<std::uint16_t>(depth)};

    // First the bound of every move, then the moves it admits: the table
    // entries of those are fetched from memory while the others are costed.
    std::array<Child, kMaxEdges> children;
    std::size_t count = 0;
    const auto& edges = problem_.edges();
    for (const int e : problem_.MovesAfter(last)) {
      const Edge& edge = edges[static_cast<std::size_t>(e)];
      if (!problem_.CanSwap(board_, edge)) continue;
      const auto slotA = static_cast<std::size_t>(problem_.SlotOf(board_[edge.p]));
      const auto slotB = static_cast<std::size_t>(problem_.SlotOf(board_[edge.q]));
      const int costA = cost_[slotA];
      const int costB = cost_[slotB];
      Swap(edge);
      const int newA = Cost(slotA);
      const int newB = Cost(slotB);
      const int total = total_ + newA - costA + newB - costB;
      if (total < kUnreachable) {  // else a stone is cut off from its goal cells for good
        int f = depth + 1 + (total + 1) / 2;
        if (f <= bound) {
          cost_[slotA] = newA;
          cost_[slotB] = newB;
          f = depth + 1 + Problem::MovesBound(total, Largest());
          cost_[slotA] = costA;
          cost_[slotB] = costB;
        }
        if (f > bound) {
          next_ = std::min(next_, f);
        } else {
          __builtin_prefetch(&table_[hash_ & mask_]);
          children[count++] = {e, newA, newB};
        }
      }
      Swap(edge);
    }

    for (std::size_t i = 0; i < count; ++i) {
      const Child& child = children[i];
      const Edge& edge = edges[static_cast<std::size_t>(child.edge)];
      const auto slotA = static_cast<std::size_t>(problem_.SlotOf(board_[edge.p]));
      const auto slotB = static_cast<std::size_t>(problem_.SlotOf(board_[edge.q]));
      const int costA = cost_[slotA];
      const int costB = cost_[slotB];
      const int totalBefore = total_;
      Swap(edge);
      cost_[slotA] = child.costA;
      cost_[slotB] = child.costB;
      total_ += child.costA - costA + child.costB - costB;
      path_.push_back(child.edge);
      if (Visit(depth + 1, bound, child.edge)) return true;
      path_.pop_back();
      Swap(edge);
      cost_[slotA] = costA;
      cost_[slotB] = costB;
      total_ = totalBefore;
      if (counter_.stopped()) return false;
    }
    return false;
  }

  const Problem& problem_;
  NodeCounter counter_;
  Board board_;
  std::uint64_t hash_ = 0;
  std::vector<std::vector<CellIndex>> positions_;  // by kind slot
  std::vector<std::uint64_t> kindHash_;            // by kind slot: the hash of its stones alone
  std::array<std::size_t, kCellSlots> index_{};     // a cell's place in its kind's list
  std::vector<int> cost_;
  int total_ = 0;
  ClearedArray<Entry> table_;
  std::size_t mask_ = 0;
  ClearedArray<std::uint64_t> costCache_;
  std::uint16_t pass_ = 0;
  int next_ = kUnreachable;
  std::vector<int> path_;
  int splitDepth_ = -1;
  std::vector<std::vector<int>>* parts_ = nullptr;
};

// Iterative deepening on one thread, or on several that share each pass out
// among themselves, each with a table of its own.
class Deepening {
 public:
  Deepening(const Problem& problem, const SolverLimits& limits, Budget& budget) : budget_(budget) {
    const unsigned threads = std::max(1u, limits.threads);
    for (unsigned i = 0; i < threads; ++i) searches_.push_back(std::make_unique<IdaStar>(problem, limits, budget, halt_));
  }

  int RootBound() const { return searches_.front()->RootBound(); }

  enum class Outcome { Found, NotWithin, Exhausted, OutOfBudget };

  // One deepening pass: a solution of at most `bound` moves, if any.
  Outcome Pass(int bound) {
    halt_ = false;
    for (auto& search : searches_) search->BeginPass();
    IdaStar* finder = nullptr;
    if (searches_.size() == 1) {
      if (searches_.front()->SearchBelow({}, bound)) finder = searches_.front().get();
    } else {
      finder = SharedPass(bound);
    }
    for (auto& search : searches_) search->Flush();
    if (finder != nullptr) {
      path_ = finder->Path();
      return Outcome::Found;
    }
    if (budget_.spent()) return Outcome::OutOfBudget;
    next_ = kUnreachable;
    for (auto& search : searches_) next_ = std::min(next_, search->NextBound());
    return next_ >= kUnreachable ? Outcome::Exhausted : Outcome::NotWithin;
  }
  int NextBound() const { return next_; }
  std::vector<Edge> Path(const Problem& problem) const {
    std::vector<Edge> path;
    for (int e : path_) path.push_back(problem.edges()[static_cast<std::size_t>(e)]);
    return path;
  }

 private:
  // Deep enough that there are many more parts than threads, so that no
  // thread is left with most of the work at the end of a pass.
  static constexpr int kSplitDepth = 3;

  IdaStar* SharedPass(int bound) {
    std::vector<std::vector<int>> parts;
    if (searches_.front()->Split(bound, kSplitDepth, parts)) return searches_.front().get();
    std::atomic<std::size_t> nextPart{0};
    std::atomic<IdaStar*> finder{nullptr};
    auto work = [&](IdaStar& search) {
      for (std::size_t part; !halt_ && !budget_.spent() && (part = nextPart++) < parts.size();) {
        if (search.SearchBelow(parts[part], bound)) {
          IdaStar* none = nullptr;
          finder.compare_exchange_strong(none, &search);
          halt_ = true;
        }
      }
    };
    {
      std::vector<std::jthread> helpers;
      for (std::size_t i = 1; i < searches_.size(); ++i) helpers.emplace_back(work, std::ref(*searches_[i]));
      work(*searches_.front());
    }
    return finder;
  }

  Budget& budget_;
  std::atomic<bool> halt_{false};
  std::vector<std::unique_ptr<IdaStar>> searches_;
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

// The layouts met so far, each as the kinds on the occupied cells in order,
// found by their hash and told apart by their bytes.
// Storage for the exhaustive search's lists, which grow by doubling to a few
// MB in a search: large blocks mapped from the operating system and unmapped
// when freed, for the reason ClearedArray gives. Through the allocator, the
// blocks of one search after another came from the solver thread's pool
// once its mapping threshold had risen, and stayed there (malloc_trim does
// not shrink a thread's pool), some 15 MB for the rest of the run.
template <typename T>
class MappedAllocator {
 public:
  using value_type = T;

  MappedAllocator() = default;
  template <typename U>
  explicit MappedAllocator(const MappedAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMappedFrom) return static_cast<T*>(::operator new(bytes));
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(mapped);
  }
  void deallocate(T* block, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMappedFrom) {
      ::operator delete(block);
    } else {
      munmap(block, bytes);
    }
  }

  friend bool operator==(const MappedAllocator&, const MappedAllocator&) { return true; }

 private:
  // The allocator's own threshold before it starts raising it.
  static constexpr std::size_t kMappedFrom = 128 * 1024;
};

template <typename T>
using MappedVector = std::vector<T, MappedAllocator<T>>;

class LayoutSet {
 public:
  explicit LayoutSet(std::size_t width) : width_(width), slots_(1024, 0) {}

  std::size_t size() const { return hashes_.size(); }
  const StoneKind* operator[](std::size_t i) const { return bytes_.data() + i * width_; }

  // Adds a layout unless it is there already; false when it was.
  bool Insert(const StoneKind* layout, std::uint64_t hash) {
    if (2 * (size() + 1) > slots_.size()) Grow();
    std::size_t at = hash & (slots_.size() - 1);
    for (; slots_[at] != 0; at = (at + 1) & (slots_.size() - 1)) {
      const std::size_t other = slots_[at] - 1;
      if (hashes_[other] == hash && std::equal(layout, layout + width_, (*this)[other])) return false;
    }
    slots_[at] = static_cast<std::uint32_t>(size() + 1);
    hashes_.push_back(hash);
    bytes_.insert(bytes_.end(), layout, layout + width_);
    return true;
  }

 private:
  void Grow() {
    slots_.assign(slots_.size() * 2, 0);
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
      std::size_t at = hashes_[i] & (slots_.size() - 1);
      while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = static_cast<std::uint32_t>(i + 1);
    }
  }

  std::size_t width_;
  MappedVector<std::uint32_t> slots_;  // layout index + 1, 0 when free
  MappedVector<std::uint64_t> hashes_;
  MappedVector<StoneKind> bytes_;
};

// The same for one group of cells (Problem::Groups), the rest of the board
// left as it is.
Exhaustive SearchExhaustively(const Problem& problem, const std::vector<CellIndex>& occupied, std::size_t maxLayouts,
                              Budget& budget) {
  Exhaustive result;
  NodeCounter counter(budget);
  const auto& keys = Keys();
  std::array<std::size_t, kCellSlots> place{};  // a cell's place among the group's
  std::array<bool, kCellSlots> inGroup{};
  for (std::size_t i = 0; i < occupied.size(); ++i) {
    place[occupied[i]] = i;
    inGroup[occupied[i]] = true;
  }
  std::vector<int> edges;
  for (int e = 0; e < static_cast<int>(problem.edges().size()); ++e) {
    if (inGroup[problem.edges()[static_cast<std::size_t>(e)].p]) edges.push_back(e);
  }
  auto compact = [&](const Board& board) {
    std::vector<StoneKind> layout;
    for (CellIndex cell : occupied) layout.push_back(board[cell]);
    return layout;
  };
  struct Step {
    std::size_t parent;
    int edge;
  };
  MappedVector<Step> steps{{0, kNoEdge}};
  auto hashOf = [&](const StoneKind* layout) {
    std::uint64_t hash = 0;
    for (std::size_t i = 0; i < occupied.size(); ++i) hash ^= keys(occupied[i], layout[i]);
    return hash;
  };
  LayoutSet seen(occupied.size());
  const std::vector<StoneKind> start = compact(problem.start());
  seen.Insert(start.data(), hashOf(start.data()));
  const std::vector<StoneKind> goal = compact(problem.goal());
  if (start == goal) {
    result.outcome = Exhaustive::Outcome::Found;
    return result;
  }
  std::vector<StoneKind> next(occupied.size());
  for (std::size_t head = 0; head < seen.size(); ++head) {
    if (!counter.Spend()) return result;
    const std::uint64_t hash = hashOf(seen[head]);
    for (const int e : edges) {
      const Edge& edge = problem.edges()[static_cast<std::size_t>(e)];
      const std::size_t p = place[edge.p], q = place[edge.q];
      const StoneKind a = seen[head][p], b = seen[head][q];
      if (!problem.CanSwap(a, b, edge)) continue;
      std::copy_n(seen[head], occupied.size(), next.begin());
      std::swap(next[p], next[q]);
      const std::uint64_t nextHash = hash ^ keys(edge.p, a) ^ keys(edge.q, a) ^ keys(edge.p, b) ^ keys(edge.q, b);
      if (!seen.Insert(next.data(), nextHash)) continue;
      steps.push_back({head, e});
      if (next == goal) {
        for (std::size_t at = steps.size() - 1; at != 0; at = steps[at].parent) {
          result.path.push_back(problem.edges()[static_cast<std::size_t>(steps[at].edge)]);
        }
        std::reverse(result.path.begin(), result.path.end());
        result.outcome = Exhaustive::Outcome::Found;
        return result;
      }
      if (steps.size() > maxLayouts) return result;
    }
  }
  result.layouts = steps.size();
  result.outcome = Exhaustive::Outcome::NoSolution;
  return result;
}

// Some solution, not necessarily a short one, for an upper bound when the
// proof runs out of budget: always go on from the layout closest to the goal
// by the bound that has not been gone on from yet. It stops when the search
// is called off, and a time budget may be overrun by a quarter for it.
std::optional<std::vector<Edge>> BestFirst(const Problem& problem, std::size_t maxLayouts, const SolverLimits& limits,
                                           const Budget& budget) {
  const double seconds = 1.25 * std::chrono::duration<double>(limits.maxTime).count();
  auto stop = [&] {
    return (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed)) ||
           (limits.maxTime.count() != 0 && budget.Seconds() > seconds);
  };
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
  for (std::size_t step = 1; !open.empty() && nodes.size() < maxLayouts; ++step) {
    if (step % 256 == 0 && stop()) return std::nullopt;
    const std::size_t at = open.top().second;
    open.pop();
    for (int e = 0; e < static_cast<int>(problem.edges().size()); ++e) {
      const Edge& edge = problem.edges()[static_cast<std::size_t>(e)];
      if (!problem.CanSwap(nodes[at].board, edge)) continue;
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
  return problem.MovesBound(problem.start());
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
    const Exhaustive exhaustive = SearchExhaustively(problem, problem.occupied(), limits.exhaustiveLayouts, budget);
    if (exhaustive.outcome == Exhaustive::Outcome::Found) {
      result.solution = ClicksForPath(problem.start(), exhaustive.path);
      result.lowerBound = result.upperBound = static_cast<int>(exhaustive.path.size());
      return finish(SolveStatus::Solved);
    }
    if (exhaustive.outcome == Exhaustive::Outcome::NoSolution) {
      result.reason = "none of the " + std::to_string(exhaustive.layouts) + " reachable layouts is the goal";
      return finish(SolveStatus::Unsolvable);
    }
    // Moves in different groups of cells neither meet nor depend on one
    // another, so a group that cannot reach its goal makes the whole level
    // unsolvable; and each group has far fewer layouts than all of them
    // together. (A solution is still searched for on the whole board, which
    // finds the same one as ever.)
    const auto groups = problem.Groups();
    for (std::size_t i = 0; groups.size() > 1 && i < groups.size(); ++i) {
      const Exhaustive part = SearchExhaustively(problem, groups[i], limits.exhaustiveLayouts, budget);
      if (part.outcome == Exhaustive::Outcome::NoSolution) {
        result.reason = "none of the " + std::to_string(part.layouts) + " layouts that the stones on cells " +
                        std::to_string(groups[i].front()) + " to " + std::to_string(groups[i].back()) +
                        " can reach is their goal";
        return finish(SolveStatus::Unsolvable);
      }
    }
  }

  Deepening search(problem, limits, budget);
  int bound = search.RootBound();
  for (;;) {
    result.lowerBound = bound;
    if (known && bound >= result.upperBound) {
      result.lowerBound = result.upperBound;
      return finish(SolveStatus::Solved);
    }
    const auto outcome = search.Pass(bound);
    switch (outcome) {
      case Deepening::Outcome::Found:
        result.solution = ClicksForPath(problem.start(), search.Path(problem));
        result.upperBound = bound;
        return finish(SolveStatus::Solved);
      case Deepening::Outcome::Exhausted:
        result.reason = "no sequence of moves reaches the goal";
        return finish(SolveStatus::Unsolvable);
      case Deepening::Outcome::NotWithin:
        bound = search.NextBound();
        break;
      case Deepening::Outcome::OutOfBudget:
        if (!known) {
          constexpr std::size_t kLayoutsForABound = 200000;
          if (auto path = BestFirst(problem, kLayoutsForABound, limits, budget)) {
            result.solution = ClicksForPath(problem.start(), *path);
            result.upperBound = static_cast<int>(path->size());
          }
        }
        return finish(SolveStatus::Unknown);
    }
  }
}

}  // namespace prism
