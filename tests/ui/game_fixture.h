#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

#include "core/levelfile.h"
#include "game/ui/startup.h"

namespace prism::testing_support {

// Runs `action` on the next modal window once it is on the screen, so a test
// can look at it and close it while the code under test waits in exec().
void OnNextModal(std::function<void(QWidget*)> action);

// The centre of a board cell in board coordinates.
QPoint CellCentre(CellIndex cell);

// Writes levels as a level file.
void WriteLevelFile(const std::filesystem::path& file, const std::vector<LevelRecord>& levels);

// A level whose layouts hold the given (cell, kind) stones.
LevelRecord MakeLevel(std::initializer_list<std::pair<CellIndex, StoneKind>> goal,
                      std::initializer_list<std::pair<CellIndex, StoneKind>> start);

// Runs each test in a fresh current directory, like a player's folder.
class GameDirectory : public testing::Test {
 protected:
  GameDirectory();
  ~GameDirectory() override;

  std::filesystem::path dir;

 private:
  std::filesystem::path previous_;
};

// The whole game started on the given levels.
class GameTest : public GameDirectory {
 protected:
  void Start(const std::vector<LevelRecord>& levels);
  TMainform& Mainform() { return windows->mainform; }
  void Click(CellIndex cell, Qt::MouseButton button = Qt::LeftButton);
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton);

  GameState state;
  std::unique_ptr<GameWindows> windows;
};

}  // namespace prism::testing_support
