#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/playback.h"
#include "core/scrambleservice.h"
#include "core/solveservice.h"
#include "editor/rules/editorflow.h"

namespace prism {

// Why a level cannot be solved, in the terms the check window explains.
enum class UnsolvableReason {
  StonesDiffer,      // start and goal hold different stones
  EmptyCellsDiffer,  // a cell empty in one layout is occupied in the other
  StoneCannotReach,  // some stone can reach no goal cell of its kind
  NoLayoutIsGoal,    // every reachable layout was seen, none is the goal
  NoSequence,        // the search ran through every sequence of moves
};

enum class CheckStatus {
  EmptyGoal,     // nothing painted yet
  EmptyStart,    // a goal, but no start derived from it yet
  Unscrambled,   // start and goal are the same
  Searching,     // bounds so far, if a first budget has run out
  Proven,        // lowerBound is the proven minimum
  Unsolvable,    // reason tells why
  NotProven,     // every budget ran out; the bounds are what is known
};

// What the check window shows for the level under edit.
struct CheckReport {
  CheckStatus status = CheckStatus::Searching;
  // Proven: both the minimum. Searching (once boundsKnown) and NotProven: the
  // minimum lies between them; upperBound is -1 when no solution was found.
  int lowerBound = 0;
  int upperBound = -1;
  bool boundsKnown = false;
  UnsolvableReason reason = UnsolvableReason::NoSequence;
  std::uint64_t reachableLayouts = 0;  // NoLayoutIsGoal: how many there are, 0 if not told

  friend bool operator==(const CheckReport&, const CheckReport&) = default;
};

// The budgets of one check, run one after the other while the search goes
// on: a level most authors make is proved within the first, and a hard one
// shows its bounds after each budget instead of a long silence. Each run
// starts from the best solution found so far, so it stops as soon as that
// one is proved the shortest.
inline constexpr std::array<std::chrono::milliseconds, 3> kCheckBudgets{
    std::chrono::milliseconds(500), std::chrono::milliseconds(2000), std::chrono::milliseconds(8000)};

// One demonstration step every this many milliseconds; the goal stays on the
// board for kGoalHoldSteps steps before the test ends.
inline constexpr int kDemonstrationStepMs = 500;
inline constexpr int kGoalHoldSteps = 2;

// The report on a level the solver found unsolvable. The layouts tell the
// plain reasons; the rest is read from the solver's own words, and what
// cannot be read counts as no sequence of moves reaching the goal.
CheckReport UnsolvableReport(const LevelRecord& level, const SolveResult& result);

// What the check window needs of its window.
class CheckView {
 public:
  virtual ~CheckView() = default;
  virtual void ShowReport(const CheckReport& report) = 0;
  // The demonstration button: whether it can be pressed, and whether it
  // starts a demonstration or ends the one under way.
  virtual void ShowDemonstrationButton(bool enabled, bool running) = 0;
  // A step of the demonstration every kDemonstrationStepMs until stopped.
  virtual void StartDemonstrationTimer() = 0;
  virtual void StopDemonstrationTimer() = 0;
  // Difficulty on demand: whether it can be asked for (start mode), and
  // whether a scramble is under way.
  virtual void ShowScrambleControls(bool /*enabled*/, bool /*running*/) {}
  // The scramble came short of `asked`: `reached` is the most it proved.
  virtual void ShowScrambleShortfall(int /*asked*/, int /*reached*/) {}
};

// The whole budget of one difficulty on demand.
inline constexpr std::chrono::milliseconds kScrambleBudget{10000};

// The check window's rules: the proven minimum of the level under edit, kept
// up to date while the author edits, and a demonstration of the solution in
// test mode.
//
// Call protocol: the window constructs it with the editor's flow, a solve
// service and itself as view; the flow then tells it after each of the
// author's handlers. Open when the window shows, Close when it closes (the
// search is called off and a demonstration ends). DemonstrateClick comes
// from the window's button, DemonstrationTick from its timer. The service's
// answers come on the window's thread, as the service promises.
//
// The level under edit is the work record, or during a test the level as
// the test began, which is what a save would store; test moves and the
// demonstration leave it alone, so they start no search.
class CheckFlow {
 public:
  // Without a scramble service there is no difficulty on demand.
  CheckFlow(EditorFlow& flow, SolveService& service, CheckView& view, ScrambleService* scrambler = nullptr);
  ~CheckFlow();
  CheckFlow(const CheckFlow&) = delete;
  CheckFlow& operator=(const CheckFlow&) = delete;

  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  void DemonstrateClick();
  void DemonstrationTick();
  bool Demonstrating() const { return demonstrating_; }

  const CheckReport& Report() const { return report_; }

  // Difficulty on demand: in start mode, a start of exactly `moves` proven
  // moves (1 to kMaxScrambleMoves) made from the goal on the scramble
  // service and put in by EditorFlow::ApplyScrambledStart. Any change of the
  // level under edit or of the mode meanwhile calls it off, as does Close.
  void ScrambleClick(int moves);
  bool CanScramble() const;
  bool Scrambling() const { return scrambling_; }

 private:
  const LevelRecord& LevelUnderEdit() const;
  void AfterEditorHandler();
  void Follow();
  void RequestStage(std::size_t stage, std::vector<SolutionMove> known);
  void Answered(std::size_t stage, const SolveResult& result);
  void Show(const CheckReport& report);
  bool CanDemonstrate() const;
  void ShowButton();
  // Stops stepping; endTest ends the test as "Ende Test" does.
  void StopDemonstration(bool endTest);
  void ShowScrambleControls();
  void CancelScramble();
  void Scrambled(int moves, const DifficultyScramble& result);

  EditorFlow& flow_;
  SolveService& service_;
  CheckView& view_;
  bool open_ = false;
  // The level the report is about; nothing until the first check.
  std::optional<LevelRecord> checked_;
  CheckReport report_;
  // A solution of checked_ proved to reach its goal: the shortest when proven.
  std::vector<SolutionMove> solution_;

  // While the check drives the editor's flow itself, its handlers are not the author's.
  bool driving_ = false;
  bool demonstrating_ = false;
  SolutionPlayback playback_;
  int holdSteps_ = 0;
  // What the demonstration left on the board; anything else means the author took over.
  Layout shownLayout_;
  MoveState shownMoveState_;

  ScrambleService* scrambler_;
  bool scrambling_ = false;
  LevelRecord scrambledFrom_;
  std::uint64_t scrambleSeed_;
  // The scramble's solution of the start it put in, so the check proves it at once.
  std::vector<SolutionMove> knownForNextCheck_;
};

}  // namespace prism
