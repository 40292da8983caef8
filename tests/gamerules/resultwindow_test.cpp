/*
 * Checks that showing the result window moves it away from the stored anchor, writes level,
 * points, bonus and total at fixed rows, and leaves the total in the state's points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/resultwindow.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

// Each override appends one string, so the order and the values of all view calls are compared
// with a single vector equality.
struct RecordingResultView : ResultView {
  Calls calls;
  void MoveWindow(std::int32_t left, std::int32_t top) override {
    calls.push_back("Move(" + std::to_string(left) + "," + std::to_string(top) + ")");
  }
  void ShowPunkte(std::int32_t number, std::uint16_t row) override {
    calls.push_back(std::to_string(number) + "@" + std::to_string(row));
  }
};

TEST(ResultWindowRules, ShowingAddsTheBonusOfTheAttempt) {
  struct Case { std::uint8_t attempt; std::int32_t points; std::int32_t bonus; };
  // The bonus falls with the attempt: 500, 250, then 0. The last case shows that zero points still
  // earn the bonus.
  for (const Case c : {Case{1, 1195, 500}, Case{2, 735, 250}, Case{3, 400, 0}, Case{1, 0, 500}}) {
    SCOPED_TRACE(::testing::Message() << "attempt " << int{c.attempt} << ", points " << c.points);
    GameState state;
    state.currentLevel = 7;
    state.attempt = c.attempt;
    state.points = c.points;
    state.anchorLeft = 100;
    state.anchorTop = -30;
    RecordingResultView view;
    ResultWindowRules(state).FormShow(view);
    const std::int32_t total = c.points + c.bonus;
    // The anchor (100,-30) plus an offset of (135,145) gives Move(235,115). For example, 1195
    // points with a 500 bonus show 1695 at row 109.
    EXPECT_EQ(view.calls, (Calls{"Move(235,115)", "7@11", std::to_string(c.points) + "@46",
                                 std::to_string(c.bonus) + "@73", std::to_string(total) + "@109"}));
    // The shown total replaces the points kept in the state.
    EXPECT_EQ(state.points, total);
  }
}

}  // namespace
}  // namespace prism::testing
