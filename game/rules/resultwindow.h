#pragma once

#include <cstdint>

#include "game/rules/gamestate.h"

namespace prism {

// Rows of the result picture.
inline constexpr std::uint16_t kResultLevelRow = 11;
inline constexpr std::uint16_t kResultPointsRow = 46;
inline constexpr std::uint16_t kResultBonusRow = 73;
inline constexpr std::uint16_t kResultTotalRow = 109;

// Where the result window stands relative to the main window's corner.
inline constexpr std::int32_t kResultOffsetLeft = 135;
inline constexpr std::int32_t kResultOffsetTop = 145;

class ResultView {
 public:
  virtual ~ResultView() = default;
  virtual void MoveWindow(std::int32_t left, std::int32_t top) = 0;
  virtual void ShowPunkte(std::int32_t number, std::uint16_t row) = 0;
};

// 500 for the first attempt, 250 for the second, nothing after.
std::int32_t BonusForAttempt(std::uint8_t attempt);

// The level-result window: showing it adds the attempt's bonus to the points.
class ResultWindowRules {
 public:
  explicit ResultWindowRules(GameState& state) : state_(state) {}

  // Runs each time the window is shown, before it becomes visible.
  void FormShow(ResultView& view);

 private:
  GameState& state_;
};

}  // namespace prism
