/*
 * Pins the cell offsets that KindDirections gives each stone kind for forward and reverse moves,
 * and checks IsNeighbour against row and column arithmetic. Offsets of ±1 step a column, ±9 a row,
 * and ±10 and ±8 a diagonal, as the steps table below pairs them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/moves.h"

namespace prism {
namespace {

std::vector<int> Offsets(StoneKind kind, MoveDirection direction) {
  auto span = KindDirections(kind, direction);
  return {span.begin(), span.end()};
}

TEST(KindDirections, TableForBothDirections) {
  using V = std::vector<int>;
  // Indexed by kind 0 to 12. Kind 0 has no offsets, and kinds 1, 2, 7 and 8 give the same two
  // offsets in both directions. Every other kind gives one offset, negated in reverse.
  const std::vector<std::pair<V, V>> expected = {
      {{}, {}},
      {{1, -1}, {1, -1}},   {{9, -9}, {9, -9}},   {{-9}, {9}},   {{9}, {-9}},
      {{-1}, {1}},          {{1}, {-1}},          {{10, -10}, {10, -10}},
      {{8, -8}, {8, -8}},   {{-10}, {10}},        {{10}, {-10}}, {{-8}, {8}}, {{8}, {-8}},
  };
  for (StoneKind kind = 0; kind <= 12; ++kind) {
    EXPECT_EQ(Offsets(kind, MoveDirection::Forward), expected[kind].first) << "kind " << int(kind);
    EXPECT_EQ(Offsets(kind, MoveDirection::Reverse), expected[kind].second) << "kind " << int(kind);
  }
  // Kinds 13, 100 and 255 give no forward offsets.
  for (int kind : {13, 100, 255}) {
    EXPECT_TRUE(Offsets(static_cast<StoneKind>(kind), MoveDirection::Forward).empty());
  }
}

// The neighbour test must agree with plain row/column arithmetic on every cell.
TEST(IsNeighbour, AgreesWithRowsAndColumnsEverywhere) {
  const std::vector<std::pair<int, std::pair<int, int>>> steps = {
      {+1, {0, 1}}, {-1, {0, -1}}, {+9, {1, 0}}, {-9, {-1, 0}},
      {+10, {1, 1}}, {-10, {-1, -1}}, {+8, {1, -1}}, {-8, {-1, 1}}};
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    for (const auto& [offset, delta] : steps) {
      const int row = RowOf(cell) + delta.first, column = ColumnOf(cell) + delta.second;
      // Without this check an offset would wrap between rows. Cell 9, the end of row 0, plus 1 is
      // cell 10 at the start of row 1, which IsNeighbour must reject.
      const bool onBoard = row >= 0 && row < 9 && column >= 0 && column < 9;
      EXPECT_EQ(IsNeighbour(cell, offset), onBoard) << "cell " << cell << " offset " << offset;
      if (onBoard) {
        EXPECT_EQ(cell + offset, CellAt(row, column));
      }
    }
  }
}

}  // namespace
}  // namespace prism
