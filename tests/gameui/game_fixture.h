#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

#include "core/levelfile.h"
#include "game/ui/startup.h"
#include "level_fixtures.h"
#include "on_next_modal.h"
#include "temp_dir.h"

namespace prism::testing_support {

// The centre of a board cell in board coordinates.
QPoint CellCentre(CellIndex cell);

// A level whose layouts hold the given (cell, kind) stones.
LevelRecord MakeLevel(std::initializer_list<std::pair<CellIndex, StoneKind>> goal,
                      std::initializer_list<std::pair<CellIndex, StoneKind>> start);

// Runs each test in a fresh current directory, like a player's folder.
class GameDirectory : public testing::Test {
 private:
  TempWorkingDirectory workingDirectory_;

 protected:
  const std::filesystem::path& dir = workingDirectory_.path();
};

// The whole game started on the given levels.
class GameTest : public GameDirectory {
 protected:
  void Start(const std::vector<LevelRecord>& levels);
  game::TMainform& Mainform() { return windows->mainform; }
  void Click(CellIndex cell, Qt::MouseButton button = Qt::LeftButton);
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton);

  GameState state;
  std::unique_ptr<GameWindows> windows;
};

}  // namespace prism::testing_support
