#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace prism {

// 0 is an empty cell, 1 to 12 the stone kinds. Files may carry larger values;
// they are kept as they are and count as occupied but immovable.
using StoneKind = std::uint8_t;

// 1 to 81, row by row from the top-left cell; 0 means "no cell".
using CellIndex = int;

inline constexpr int kBoardSide = 9;
inline constexpr int kCellCount = kBoardSide * kBoardSide;
inline constexpr StoneKind kEmpty = 0;
inline constexpr StoneKind kKindCount = 12;

constexpr int RowOf(CellIndex cell) { return (cell - 1) / kBoardSide; }
constexpr int ColumnOf(CellIndex cell) { return (cell - 1) % kBoardSide; }
constexpr CellIndex CellAt(int row, int column) { return row * kBoardSide + column + 1; }

// Where the cells lie in the 450 x 450 board picture, and both ways between a
// cell and its pixels, so drawing and pressing can never disagree.
inline constexpr int kBoardOrigin = 45;  // top-left corner of cell 1
inline constexpr int kCellPixels = 40;
inline constexpr int kBoardEnd = kBoardOrigin + kBoardSide * kCellPixels;  // first pixel past the cells

// Cell to pixels: the top-left corner of a cell (1..81).
constexpr int CellLeft(CellIndex cell) { return kBoardOrigin + kCellPixels * ColumnOf(cell); }
constexpr int CellTop(CellIndex cell) { return kBoardOrigin + kCellPixels * RowOf(cell); }

// Pixels to cell: the cell under a press. The bounds are exclusive on both
// sides, so pixel 45 is outside and pixel 404 inside.
constexpr std::optional<CellIndex> CellAtPoint(int x, int y) {
  if (x <= kBoardOrigin || x >= kBoardEnd || y <= kBoardOrigin || y >= kBoardEnd) return std::nullopt;
  return CellAt((y - kBoardOrigin) / kCellPixels, (x - kBoardOrigin) / kCellPixels);
}

// Indexed by CellIndex, so layout[1] is the top-left cell; the bytes are the
// 81 bytes of the file in cell order.
struct Layout {
  std::array<StoneKind, kCellCount> cells{};

  StoneKind& operator[](CellIndex cell) { return cells[static_cast<std::size_t>(cell - 1)]; }
  StoneKind operator[](CellIndex cell) const { return cells[static_cast<std::size_t>(cell - 1)]; }
  friend bool operator==(const Layout&, const Layout&) = default;
};

// One level as stored: goal layout, then start layout. In the game the second
// half is the layout being played.
struct LevelRecord {
  Layout goal;
  Layout start;
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

inline constexpr std::size_t kLevelRecordSize = 2 * kCellCount;
static_assert(sizeof(Layout) == kCellCount);
static_assert(sizeof(LevelRecord) == kLevelRecordSize);

}  // namespace prism
