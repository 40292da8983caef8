#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/levelfile.h"
#include "core/moves.h"

namespace prism {

inline constexpr std::int32_t kPointsPerAttempt = 1200;
inline constexpr std::int32_t kPointsPerStep = 5;  // one move or one clock tick
inline constexpr std::uint8_t kAttemptsPerLevel = 3;

// Lines of the main window's score panel.
inline constexpr std::uint16_t kLevelRow = 11;
inline constexpr std::uint16_t kAttemptRow = 38;
inline constexpr std::uint16_t kPointsRow = 68;
inline constexpr std::uint16_t kTotalRow = 109;

// The game's program-wide state, shared by the main window, the result
// window and the high-score list. The windows draw from it; only the rule
// classes change it.
struct GameState {
  LevelTable levelTable;               // levelTable.count is the level count
  LevelRecord workRecord;              // goal, and the layout being played
  std::uint16_t currentLevel = 0;      // 1-based
  MoveState moveState;
  std::uint8_t attempt = 0;            // 1 to 3
  std::int32_t points = 0;             // never below 0
  std::int32_t totalScore = 0;
  // Outside an entry the score of the tenth place; while the high-score
  // window enters a score, that score.
  std::int32_t entryThreshold = 0;
  bool enteringScore = false;
  // The main window's top-left screen corner, taken before a modal window opens.
  std::int32_t anchorLeft = 0;
  std::int32_t anchorTop = 0;
};

}  // namespace prism
