#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/board.h"
#include "editor/rules/editorflow.h"
#include "editor/rules/editorstate.h"
#include "fakeeditorview.h"
#include "temp_dir.h"

namespace prism::testing {

inline constexpr StoneKind kHorizontal = 1, kUp = 3, kDown = 4, kRight = 6;

inline Layout MakeLayout(std::initializer_list<std::pair<CellIndex, StoneKind>> stones) {
  Layout layout;
  for (const auto& [cell, kind] : stones) layout[cell] = kind;
  return layout;
}

// Level n of a test file; cell 80 tells the levels apart. A reverse click
// on cell 2 swaps it with cell 11, a click on cell 41 offers rings on 40 and
// 42 in both directions, and a forward click on cell 1 solves the level.
inline LevelRecord TestLevel(int n) {
  const auto marker = static_cast<StoneKind>(n);
  return {MakeLayout({{1, kUp}, {2, kRight}, {11, kDown}, {40, kUp}, {41, kHorizontal}, {42, kDown}, {80, marker}}),
          MakeLayout({{1, kRight}, {2, kUp}, {11, kDown}, {40, kUp}, {41, kHorizontal}, {42, kDown}, {80, marker}})};
}

inline std::vector<LevelRecord> TestLevels(int count) {
  std::vector<LevelRecord> levels;
  for (int n = 1; n <= count; ++n) levels.push_back(TestLevel(n));
  return levels;
}

inline std::vector<unsigned char> Bytes(const std::vector<LevelRecord>& levels) {
  std::vector<unsigned char> bytes(levels.size() * kLevelRecordSize);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto* from = reinterpret_cast<const unsigned char*>(&levels[i]);
    std::copy(from, from + kLevelRecordSize, bytes.begin() + static_cast<std::ptrdiff_t>(i * kLevelRecordSize));
  }
  return bytes;
}

class EditorTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::filesystem::path file = dir / "prism.dat";
  EditorState state;
  FakeEditorView view;
  std::optional<EditorFlow> flow;

  void WriteLevels(const std::vector<LevelRecord>& levels) { testing_support::WriteBytes(file, Bytes(levels)); }

  void Start(bool startedFromCdRom = false) {
    flow.emplace(state, view, file);
    flow->FormCreate(startedFromCdRom);
  }

  // A file of `count` test levels, opened, with the start-up's calls dropped.
  void StartWith(int count) {
    WriteLevels(TestLevels(count));
    Start();
    view.TakeCalls();
  }

  std::vector<unsigned char> FileBytes() const { return testing_support::ReadBytes(file); }

  void Press(CellIndex cell, MouseButton button = MouseButton::Left) {
    flow->SpielfeldMouseDown(button, 45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20);
  }

  // Goal mode: paints a stone and enters start mode, so the level can be saved.
  void PaintAndEnterStart(CellIndex cell, StoneKind kind) {
    flow->FarbeAuswahlClick(kind);
    Press(cell);
    flow->StartZielButtonClick();
  }

  bool Enabled(EditorControl control) const { return flow->Enabled(control); }
};

}  // namespace prism::testing
