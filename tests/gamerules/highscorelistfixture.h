/*
 * Fixture for HighScoreList tests. A temporary directory holds the high-score file, and a
 * GameState and a FakeHighScoreView stand in for the game. The list lives in an optional, so
 * Create can rebuild it for each case in a loop or after the test has changed the file. Create
 * runs FormCreate right after constructing the list, so the file has been read by the time Create
 * returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakehighscoreview.h"
#include "game/rules/highscorelist.h"
#include "temp_dir.h"

namespace prism::testing {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class HighScoreListTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir.path() / kHighScoreFileName; }

  // Places 1 to 10 hold "A" to "J" at levels 1 to 10 with 1000 down to 100.
  static HighScoreTable Descending() {
    HighScoreTable table;
    for (int place = 1; place <= kHighScorePlaces; ++place) {
      table.SetName(place, std::string(1, static_cast<char>('A' + place - 1)));
      table.SetLevel(place, static_cast<std::uint8_t>(place));
      // 1100 - 100 * place gives 1000 at place 1, down to 100 at place 10.
      table.SetScore(place, 1100 - 100 * place);
    }
    return table;
  }

  static std::vector<char> BytesOf(const HighScoreTable& table) {
    const auto bytes = table.Bytes();
    // Copies the table's bytes as chars, for comparing with ReadBytes<char> of the file.
    return {reinterpret_cast<const char*>(bytes.data()), reinterpret_cast<const char*>(bytes.data()) + bytes.size()};
  }

  HighScoreList& Create(bool startedFromCdRom = false) {
    // emplace destroys any earlier list first.
    list.emplace(state, view, startedFromCdRom, File());
    list->FormCreate();
    return *list;
  }

  // Opens the window in entry mode as the game does at its end.
  void OpenForEntry(std::int32_t score, std::uint16_t level) {
    // The score reaches the list through entryThreshold. enteringScore is set only around
    // FormShow, so any later show is in show mode.
    state.entryThreshold = score;
    state.currentLevel = level;
    state.enteringScore = true;
    list->FormShow();
    state.enteringScore = false;
  }

  TempDir dir;
  GameState state;
  FakeHighScoreView view;
  std::optional<HighScoreList> list;
};

}  // namespace prism::testing
