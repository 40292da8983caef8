#pragma once

class QApplication;

namespace prism {

// Creates the game's windows in order, reads the level file and starts the
// first game; returns the program's exit status.
int RunGame(QApplication& app);

}  // namespace prism
