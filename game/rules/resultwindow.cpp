/*
 * Fills the level-result window from the game state: the level, the points, the attempt's bonus,
 * and the total after the bonus is added to state_.points.
 */
#include "game/rules/resultwindow.h"

namespace prism {

std::int32_t BonusForAttempt(std::uint8_t attempt) {
  switch (attempt) {
    case 1: return 500;
    case 2: return 250;
    default: return 0;
  }
}

void ResultWindowRules::FormShow(ResultView& view) {
  view.MoveWindow(state_.anchorLeft + kResultOffsetLeft, state_.anchorTop + kResultOffsetTop);
  view.ShowPunkte(state_.currentLevel, kResultLevelRow);
  view.ShowPunkte(state_.points, kResultPointsRow);
  const std::int32_t bonus = BonusForAttempt(state_.attempt);
  view.ShowPunkte(bonus, kResultBonusRow);
  state_.points += bonus;
  view.ShowPunkte(state_.points, kResultTotalRow);
}

}  // namespace prism
