#pragma once

#include <initializer_list>
#include <utility>

#include "core/board.h"
#include "core/levelfile.h"
#include "game/rules/gameflow.h"

namespace prism::testing {

inline constexpr StoneKind kHorizontal = 1, kUp = 3, kDown = 4, kLeft = 5, kRight = 6;

inline Layout MakeLayout(std::initializer_list<std::pair<CellIndex, StoneKind>> stones) {
  Layout layout;
  for (const auto& [cell, kind] : stones) layout[cell] = kind;
  return layout;
}

// One press on cell 1 solves it: the right-stone swaps with the up-stone.
inline LevelRecord OneMoveLevel() {
  return {MakeLayout({{1, kUp}, {2, kRight}}), MakeLayout({{1, kRight}, {2, kUp}})};
}

// Never solved: cell 1's two-way stone swaps back and forth with cell 2,
// and cell 41 offers a ring choice between cells 40 and 42.
inline LevelRecord EndlessLevel() {
  return {MakeLayout({{81, kLeft}}),
          MakeLayout({{1, kHorizontal}, {2, kUp}, {40, kUp}, {41, kHorizontal}, {42, kDown}})};
}

inline LevelTable MakeTable(std::initializer_list<LevelRecord> levels) {
  LevelTable table;
  for (const LevelRecord& level : levels) table.records[table.count++] = level;
  return table;
}

// The middle pixel of a cell.
inline void PressCell(GameFlow& flow, CellIndex cell, MouseButton button = MouseButton::Left) {
  flow.SpielfeldMouseDown(button, 45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20);
}

// A press on the frame: starts the clock and does nothing else.
inline void PressFrame(GameFlow& flow) { flow.SpielfeldMouseDown(MouseButton::Left, 10, 10); }

inline void Tick(GameFlow& flow, int ticks) {
  for (int i = 0; i < ticks; ++i) flow.UhrTimer();
}

}  // namespace prism::testing
