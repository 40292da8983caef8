#pragma once

#include <memory>

#include "game/rules/gamestate.h"
#include "game/ui/highscoreform.h"
#include "game/ui/mainform.h"
#include "game/ui/wertform.h"
#include "shared/dialogs/loadlevelform.h"

class QApplication;

namespace prism {

struct Pictures;

// Reads the level file from the current directory; false when the game
// cannot be played, after telling the player why.
bool LoadFile(LevelTable& levels);

// The game's windows, created in their fixed order: the main window (which
// reads the level file and starts the first game), the level dialog, the
// high-score list (which reads its file) and the result window. The level
// dialog shows nothing and reads nothing when it is made, so it is made when
// it is first asked for, which keeps its cost out of the time to the first
// paint.
class GameWindows {
 public:
  GameWindows(GameState& state, const Pictures& pictures, bool startedFromCdRom);

  bool LevelsLoaded() const { return levelsLoaded_; }
  TLoadLevelForm& LevelForm();

  game::TMainform mainform;

 private:
  bool StartFirstGame(GameState& state);
  bool levelsLoaded_;
  std::unique_ptr<TLoadLevelForm> levelForm_;

 public:
  THighScoreForm highScoreForm;
  TWertform wertform;
};

// Sets up the application and runs the game; returns the exit status.
int RunGame(QApplication& app);

}  // namespace prism
