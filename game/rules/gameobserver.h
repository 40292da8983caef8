#pragma once

#include <cstdint>

#include "core/board.h"

namespace prism {

// Told by the game flow what became of a level, for what keeps a player's
// records; it changes nothing of the game.
class GameObserver {
 public:
  virtual ~GameObserver() = default;
  // After the result window: `level` as the file holds it, the moves of the
  // winning attempt and its points with the bonus.
  virtual void LevelWon(const LevelRecord& level, int moves, std::int32_t points) = 0;
};

}  // namespace prism
