// The player's records per level: kept by the game's won levels, keyed by
// the level's layouts, saved whole, and never lost to a damaged file.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "game/rules/levelrecords.h"
#include "game/rules/parqueue.h"
#include "game/rules/recordsbook.h"
#include "gameflowfixture.h"
#include "temp_dir.h"

namespace prism::testing {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

constexpr std::uint32_t kToday = 20261217;

std::vector<unsigned char> AsUnsigned(const std::vector<std::byte>& bytes) {
  const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
  return {first, first + bytes.size()};
}

// OneMoveLevel with one more stone far away: a different level, solved the same way.
LevelRecord OtherOneMoveLevel() {
  LevelRecord level = OneMoveLevel();
  level.goal[81] = kLeft;
  level.start[81] = kLeft;
  return level;
}

class RecordsTest : public GameFlowTest {
 protected:
  RecordsTest() {
    book.SetNoticeHandler([this](const RecordsNotice& notice) { notices.push_back(notice); });
    flow.SetObserver(&book);
  }

  // Plays level `number` from a new game and solves it with one press.
  void WinOneMoveLevel(std::uint16_t number) {
    flow.NewGameAt(number);
    PressCell(flow, 1);
  }

  TempDir dir;
  std::filesystem::path file = dir / kRecordsFileName;
  RecordsBook book{file, [] { return kToday; }};
  std::vector<RecordsNotice> notices;
};

TEST_F(RecordsTest, AWonLevelIsSolvedWithItsMovesAndPointsAfterTheBonus) {
  StartUp(MakeTable({OneMoveLevel(), EndlessLevel()}));
  PressCell(flow, 1);

  const LevelBest* best = book.Records().Find(OneMoveLevel());
  ASSERT_NE(best, nullptr);
  EXPECT_TRUE(best->solved);
  EXPECT_EQ(best->firstSolved, kToday);
  EXPECT_EQ(best->fewestMoves, 1);
  EXPECT_EQ(best->bestPoints, kPointsPerAttempt - kPointsPerStep + 500);
  EXPECT_TRUE(notices.empty());
  RecordsBook reread(file);
  reread.Load();
  EXPECT_EQ(reread.Records().Entries(), book.Records().Entries());
}

TEST_F(RecordsTest, ALostLevelMarksNothingAndMovesCountOnlyInTheWinningAttempt) {
  StartUp(MakeTable({EndlessLevel(), OneMoveLevel()}));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    PressCell(flow, 1);  // there and back: moves, but never solves
    PressCell(flow, 2);
    EXPECT_EQ(flow.MovesThisAttempt(), 2);
    RunOutOfPoints();
    if (attempt < 3) flow.OKButtonClick();
    EXPECT_EQ(flow.MovesThisAttempt(), attempt < 3 ? 0 : 2);
  }
  ASSERT_TRUE(flow.GameOverShown());
  EXPECT_EQ(book.Records().Find(EndlessLevel()), nullptr);
  EXPECT_FALSE(std::filesystem::exists(file));

  // A ring offered is no move; a press beside the stones neither.
  flow.NewGameAt(1);
  PressCell(flow, 41);
  PressCell(flow, 80);
  EXPECT_EQ(flow.MovesThisAttempt(), 0);
}

TEST(LevelRecords, AWinImprovesOnlyWhatItBeats) {
  struct Win {
    int moves;
    std::int32_t points;
    std::uint32_t day;
    int fewest;
    std::int32_t best;
  };
  const Win wins[] = {
      {14, 900, 20260101, 14, 900},   // the first win sets everything
      {16, 1100, 20260202, 14, 1100},  // more points, more moves
      {12, 700, 20260303, 12, 1100},   // fewer moves, fewer points
      {12, 1100, 20260404, 12, 1100},  // equal to both: nothing changes
  };
  LevelRecords records;
  for (const Win& win : wins) {
    const bool changed = records.RecordWin(OneMoveLevel(), win.moves, win.points, win.day);
    const LevelBest& best = *records.Find(OneMoveLevel());
    EXPECT_EQ(best.fewestMoves, win.fewest) << win.day;
    EXPECT_EQ(best.bestPoints, win.best) << win.day;
    EXPECT_EQ(best.firstSolved, 20260101u) << win.day;
    EXPECT_EQ(changed, win.day != 20260404) << win.day;
  }
  EXPECT_EQ(records.Entries().size(), 1u);
}

TEST_F(RecordsTest, TheRecordFollowsTheLayoutsNotTheLevelNumber) {
  StartUp(MakeTable({EndlessLevel(), OneMoveLevel()}));
  WinOneMoveLevel(2);
  ASSERT_TRUE(book.Records().Find(OneMoveLevel())->solved);

  // Another file: the same layouts as level 1 keep their record, a changed
  // level under the old number starts empty.
  RecordsBook next(file, [] { return kToday + 1; });
  GameState nextState;
  FakeGameView nextView{nextState};
  GameFlow nextFlow{nextState, nextView};
  nextFlow.SetObserver(&next);
  nextFlow.StartUp(MakeTable({OneMoveLevel(), OtherOneMoveLevel()}));
  next.Load();
  EXPECT_TRUE(next.Records().Find(OneMoveLevel())->solved);
  EXPECT_EQ(next.Records().Find(OtherOneMoveLevel()), nullptr);

  nextFlow.NewGameAt(2);
  PressCell(nextFlow, 1);
  EXPECT_EQ(next.Records().Find(OtherOneMoveLevel())->firstSolved, kToday + 1);
  EXPECT_EQ(next.Records().Find(OneMoveLevel())->firstSolved, kToday);
}

TEST(LevelRecords, TheFileRoundTripsEveryKindOfEntry) {
  LevelRecords records;
  records.RecordWin(OneMoveLevel(), 3, 1435, 20261217);
  records.SetPar(OneMoveLevel(), {Par::Status::Proven, 3});
  records.SetPar(EndlessLevel(), {Par::Status::Unsolvable, 0});
  records.SetPar(OtherOneMoveLevel(), {Par::Status::Bound, 12});
  records.RecordWin(OtherOneMoveLevel(), 20, 0, 19991231);

  const std::vector<std::byte> bytes = records.Encode();
  EXPECT_EQ(bytes.size(), LevelRecords::kHeaderSize + 3 * LevelRecords::kEntrySize + 4);
  LevelRecords read;
  EXPECT_EQ(read.Decode(bytes).damage, RecordsDamage::None);
  EXPECT_EQ(read.Entries(), records.Entries());
  EXPECT_EQ(read.Encode(), bytes);
}

TEST(ParFromSolver, ProvenBoundOrUnsolvable) {
  struct Case {
    SolveStatus status;
    int lower, upper;
    Par par;
  };
  const Case cases[] = {
      {SolveStatus::Solved, 12, 12, {Par::Status::Proven, 12}},
      {SolveStatus::Unknown, 9, 15, {Par::Status::Bound, 9}},
      {SolveStatus::Unknown, 9, -1, {Par::Status::Bound, 9}},
      {SolveStatus::Unsolvable, 0, -1, {Par::Status::Unsolvable, 0}},
  };
  for (const Case& c : cases) {
    SolveResult result;
    result.status = c.status;
    result.lowerBound = c.lower;
    result.upperBound = c.upper;
    EXPECT_EQ(Par::FromResult(result), c.par) << c.lower;
  }
}

// Damaged files: each is kept aside under a name of its own, never over an
// earlier one, and the player is told; the high-score list beside it stays.
TEST(RecordsFile, ADamagedFileIsKeptAsideAndAFreshOneStarted) {
  LevelRecords good;
  good.RecordWin(OneMoveLevel(), 3, 1435, 20261217);
  const std::vector<std::byte> valid = good.Encode();
  auto with = [&](auto change) {
    std::vector<std::byte> bytes = valid;
    change(bytes);
    return bytes;
  };
  struct Case {
    const char* name;
    std::vector<std::byte> bytes;
    RecordsDamage damage;
  };
  const Case cases[] = {
      {"empty", {}, RecordsDamage::Truncated},
      {"truncated", with([](auto& b) { b.pop_back(); }), RecordsDamage::Truncated},
      {"header only", with([](auto& b) { b.resize(LevelRecords::kHeaderSize); }), RecordsDamage::Truncated},
      {"overlong", with([](auto& b) { b.push_back(std::byte{0}); }), RecordsDamage::Overlong},
      {"foreign", with([](auto& b) { b[0] = std::byte{'X'}; }), RecordsDamage::Foreign},
      {"version", with([](auto& b) { b[8] = std::byte{2}; }), RecordsDamage::Version},
      {"corrupt", with([](auto& b) { b[LevelRecords::kHeaderSize + 5] ^= std::byte{1}; }), RecordsDamage::Checksum},
  };
  TempDir dir;
  const std::filesystem::path file = dir / kRecordsFileName;
  const std::vector<unsigned char> scores(160, 7);
  WriteBytes(dir / "PScore.dat", scores);
  std::vector<std::vector<unsigned char>> kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file, c.bytes);
    RecordsBook book(file);
    const RecordsNotice notice = book.Load();
    EXPECT_EQ(notice.kind, RecordsNotice::Kind::SetAside);
    EXPECT_EQ(notice.damage, c.damage);
    EXPECT_TRUE(book.Records().Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    kept.push_back(AsUnsigned(c.bytes));
    // Every file kept so far is still there, byte for byte.
    for (std::size_t n = 0; n < kept.size(); ++n) {
      const std::string suffix = n == 0 ? ".defekt" : ".defekt." + std::to_string(n + 1);
      EXPECT_EQ(ReadBytes(dir / (std::string(kRecordsFileName) + suffix)), kept[n]) << suffix;
    }
    EXPECT_EQ(notice.keptAs, dir / (std::string(kRecordsFileName) + (kept.size() == 1 ? ".defekt" : ".defekt." + std::to_string(kept.size()))));

    // A fresh file is started with the next record.
    EXPECT_FALSE(book.Save());
    RecordsBook fresh(file);
    EXPECT_FALSE(fresh.Load());
    std::filesystem::remove(file);
  }
  EXPECT_EQ(ReadBytes(dir / "PScore.dat"), scores);
}

TEST(RecordsFile, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
  TempDir dir;
  const std::filesystem::path file = dir / kRecordsFileName;
  std::filesystem::create_directory(file);  // no file to read in its place
  RecordsBook book(file);
  EXPECT_EQ(book.Load().kind, RecordsNotice::Kind::Unreadable);
  book.LevelWon(OneMoveLevel(), 1, 1695);
  EXPECT_TRUE(book.Records().Find(OneMoveLevel())->solved);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(RecordsFile, AFailedSaveIsToldAndKeepsTheRecordsInMemory) {
  TempDir dir;
  RecordsBook book(dir / "gone" / kRecordsFileName);
  std::vector<RecordsNotice> notices;
  book.SetNoticeHandler([&](const RecordsNotice& notice) { notices.push_back(notice); });
  book.LevelWon(OneMoveLevel(), 1, 1695);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, RecordsNotice::Kind::SaveFailed);
  EXPECT_FALSE(notices[0].reason.empty());
  EXPECT_TRUE(book.Records().Find(OneMoveLevel())->solved);

  // Par is a cache: its failed save says nothing.
  book.StorePar(OneMoveLevel(), {Par::Status::Proven, 1});
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(book.Records().Find(OneMoveLevel())->par.moves, 1);
}

// A solver that answers only when the test says so.
class HeldSolveService : public SolveService {
 public:
  void Request(const LevelRecord& level, const SolverLimits& limits, Done done) override {
    ++requests;
    EXPECT_FALSE(held_.has_value()) << "a second request while one is under way";
    lastLimits = limits;
    held_ = Held{level, std::move(done)};
  }
  void Cancel() override { held_.reset(); }
  bool Busy() const override { return held_.has_value(); }

  const LevelRecord& Asked() const { return held_->level; }
  void Answer(SolveStatus status, int moves) {
    SolveResult result;
    result.status = status;
    result.lowerBound = moves;
    Held held = std::move(*held_);
    held_.reset();
    held.done(result);
  }

  int requests = 0;
  SolverLimits lastLimits;

 private:
  struct Held {
    LevelRecord level;
    Done done;
  };
  std::optional<Held> held_;
};

TEST_F(RecordsTest, ParComesFromTheSolverOneLevelAtATimeAndNeverHoldsUpTheGame) {
  HeldSolveService solver;
  // Level 2 is level 1 again; level 3's par is known already.
  book.StorePar(EndlessLevel(), {Par::Status::Unsolvable, 0});
  int finished = 0;
  ParQueue pars(solver, [this](const LevelRecord& level, const Par& par) { book.StorePar(level, par); },
                [&] {
                  ++finished;
                  book.Flush();
                });
  StartUp(MakeTable({OneMoveLevel(), OneMoveLevel(), EndlessLevel(), OtherOneMoveLevel()}));
  pars.Start(state.levelTable, book.Records());
  EXPECT_EQ(solver.requests, 1);
  EXPECT_EQ(pars.Remaining(), 2);
  EXPECT_EQ(solver.Asked(), OneMoveLevel());
  EXPECT_EQ(solver.lastLimits.maxTime, ParQueue::kBudget);

  // The search hangs; the game goes on and its win is recorded.
  PressCell(flow, 1);
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_TRUE(book.Records().Find(OneMoveLevel())->solved);
  EXPECT_EQ(solver.requests, 1);

  solver.Answer(SolveStatus::Solved, 1);
  EXPECT_TRUE(book.Records().Find(OneMoveLevel())->AtPar());
  ASSERT_EQ(solver.requests, 2);
  EXPECT_EQ(solver.Asked(), OtherOneMoveLevel());
  solver.Answer(SolveStatus::Unknown, 7);
  EXPECT_EQ(book.Records().Find(OtherOneMoveLevel())->par, (Par{Par::Status::Bound, 7}));
  EXPECT_EQ(pars.Remaining(), 0);
  EXPECT_EQ(solver.requests, 2);
  EXPECT_EQ(finished, 1);

  // Worked out once: the file has it for the next start, where only the
  // level that ran out of time is searched again; a shorter bound from a
  // busier search does not replace the longer one.
  RecordsBook reread(file);
  reread.Load();
  ParQueue again(solver, [&](const LevelRecord& level, const Par& par) { reread.StorePar(level, par); });
  again.Start(state.levelTable, reread.Records());
  ASSERT_EQ(solver.requests, 3);
  EXPECT_EQ(solver.Asked(), OtherOneMoveLevel());
  solver.Answer(SolveStatus::Unknown, 5);
  EXPECT_EQ(reread.Records().Find(OtherOneMoveLevel())->par, (Par{Par::Status::Bound, 7}));
  EXPECT_EQ(solver.requests, 3);
}

}  // namespace
}  // namespace prism::testing
