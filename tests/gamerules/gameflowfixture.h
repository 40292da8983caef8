#pragma once

#include <gtest/gtest.h>

#include "fakegameview.h"
#include "game/rules/gameflow.h"
#include "testlevels.h"

namespace prism::testing {

// A game started up on the given levels, with the start-up calls cleared.
class GameFlowTest : public ::testing::Test {
 protected:
  void StartUp(const LevelTable& levels) {
    flow.StartUp(levels);
    view.calls.clear();
  }

  // Spends the attempt's points with ticks, then the tick that ends it.
  void RunOutOfPoints() {
    if (!view.clockRunning) PressFrame(flow);
    Tick(flow, state.points / kPointsPerStep + 1);
  }

  GameState state;
  FakeGameView view{state};
  GameFlow flow{state, view};
};

}  // namespace prism::testing
