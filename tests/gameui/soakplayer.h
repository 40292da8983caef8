#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/board.h"
#include "game/rules/gamestate.h"

namespace prism {

class GameWindows;

namespace testing_support {

class ModalAnswerer;

// What the long play is watched for, taken at a level count.
struct SoakFigures {
  int levels = 0;
  long rssKb = 0;
  int openFiles = 0;
  long scoreBytes = -1;    // PScore.dat; -1 while it does not exist
  long recordsBytes = -1;  // PRecords.dat
  int hints = 0;
  int lostAttempts = 0;
  int overviews = 0;
  int highScoreLists = 0;
  int namesEntered = 0;
  int parLeft = 0;  // levels whose par was still being worked out
};

// Plays the game for a long while through its real windows in the current
// folder, as a player who knows the solutions would: every level solved
// with its shipped solution, now and then an attempt lost to the clock (the
// clock's ticks are handed to the game faster than a second apart), a hint
// asked for, the level overview and the high-score list opened, and a name
// entered whenever a finished game reaches the list. Modal windows are
// answered as they open.
//
// The par searches run in the background as they do for a player, who
// would see them end in the first minutes; played at this pace, they are
// still under way when the long play ends, and a figure taken during one
// counts its table. With WaitForIdleBeforeMeasuring, every figure after the
// start is taken once they have ended, as a player's would be.
//
// Call protocol: made in a folder holding prism.dat, with the solutions of
// its levels (data/solutions.txt); WaitForIdleBeforeMeasuring if wanted;
// Play once, then Failure if it returned false.
class SoakPlayer {
 public:
  explicit SoakPlayer(const std::filesystem::path& solutionsFile);
  ~SoakPlayer();
  SoakPlayer(const SoakPlayer&) = delete;
  SoakPlayer& operator=(const SoakPlayer&) = delete;

  // Plays `levels` levels; `report` comes at the start and after every
  // `every` levels. False when the game did not behave as expected.
  bool Play(int levels, int every, const std::function<void(const SoakFigures&)>& report);
  void WaitForIdleBeforeMeasuring(int milliseconds) { idleWaitMs_ = milliseconds; }
  const std::string& Failure() const { return failure_; }

  static SoakFigures Measure();

 private:
  struct Click {
    CellIndex stone;
    CellIndex ring;  // 0: none
  };

  bool PlayLevel(int played);
  bool LoseAnAttempt(const std::vector<Click>& solution);
  bool AskForAHint();
  void OpenOverview();
  void OpenHighScoreList();
  void ClickCell(CellIndex cell);
  bool Fail(std::string why);

  std::map<int, std::vector<Click>> solutions_;
  GameState state_;
  std::unique_ptr<GameWindows> windows_;
  std::unique_ptr<ModalAnswerer> answerer_;
  SoakFigures counts_;
  int games_ = 0;
  int idleWaitMs_ = 0;
  std::string failure_;
};

}  // namespace testing_support
}  // namespace prism
