#pragma once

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
// high-score list (which reads its file) and the result window.
class GameWindows {
 public:
  GameWindows(GameState& state, const Pictures& pictures, bool startedFromCdRom);

  bool LevelsLoaded() const { return levelsLoaded_; }

  TMainform mainform;

 private:
  bool StartFirstGame(GameState& state);
  bool levelsLoaded_;

 public:
  TLoadLevelForm levelForm;
  THighScoreForm highScoreForm;
  TWertform wertform;
};

// Sets up the application and runs the game; returns the exit status.
int RunGame(QApplication& app);

}  // namespace prism
