/*
 * Tests ReadLevelFile and SaveLevelFile on real files in a TempDir. The file is a plain run of
 * records, each made of 81 goal bytes and then 81 start bytes. Reading fills a LevelTable with at
 * most 99 records and reports how many records and bytes were left over. Saving first checks the
 * separately passed level; any refusal or failure leaves the old file as it was, and otherwise the
 * file ends up holding exactly the counted levels.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/levelfile.h"
#include "temp_dir.h"

namespace prism {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using Kind = FileError::Kind;
using Refusal = LevelSaveResult::Refusal;

// Record n: every goal byte n, every start byte n + 1 (bytes wrap above 255).
std::vector<unsigned char> Records(int count, std::size_t extraBytes = 0) {
  std::vector<unsigned char> bytes;
  for (int n = 1; n <= count; ++n) {
    // Each record is 162 bytes. The extra bytes of 7 after the last record stand for a file that
    // does not end on a record boundary.
    bytes.insert(bytes.end(), 81, static_cast<unsigned char>(n));
    bytes.insert(bytes.end(), 81, static_cast<unsigned char>(n + 1));
  }
  bytes.insert(bytes.end(), extraBytes, 0x07);
  return bytes;
}

LevelRecord Level(StoneKind goal, StoneKind start) {
  LevelRecord record;
  record.goal.cells.fill(goal);
  record.start.cells.fill(start);
  return record;
}

class LevelFileRead : public testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path file = dir / "prism.dat";
  LevelTable table;
};

TEST_F(LevelFileRead, CountsOnlyCompleteRecordsUpToNinetyNine) {
  struct Case {
    int records;
    std::size_t extra;
    int count;
    std::uintmax_t ignored, trailing;
  };
  // The fields are records written, extra bytes, levels expected, records ignored and bytes
  // trailing. For example, 120 records plus 5 bytes give 99 levels, 21 ignored records and 5
  // trailing bytes, and 161 bytes, one short of a record, are all trailing.
  for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{1, 0, 1, 0, 0}, Case{99, 0, 99, 0, 0},
                        Case{100, 0, 99, 1, 0}, Case{120, 5, 99, 21, 5}, Case{3, 100, 3, 0, 100},
                        Case{0, 161, 0, 0, 161}}) {
    WriteBytes(file, Records(c.records, c.extra));
    table[1] = Level(9, 9);  // stale content must not survive a read
    const LevelFileReport report = ReadLevelFile(file, table, false);
    SCOPED_TRACE(testing::Message() << c.records << " records + " << c.extra << " bytes");
    EXPECT_EQ(report.error.kind, Kind::None);
    EXPECT_EQ(table.count, c.count);
    EXPECT_EQ(report.ignoredRecords, c.ignored);
    EXPECT_EQ(report.trailingBytes, c.trailing);
    for (int n = 1; n <= table.count; ++n) ASSERT_EQ(table[n], Level(StoneKind(n), StoneKind(n + 1)));
    // Levels past the count must be default records, not leftovers from the stale entry or from
    // earlier reads.
    for (int n = table.count + 1; n <= kMaxLevels; ++n) ASSERT_EQ(table[n], LevelRecord{});
  }
}

TEST_F(LevelFileRead, KeepsValuesAboveTwelveUnchanged) {
  WriteBytes(file, Records(20));  // record 20 holds 20 and 21
  ASSERT_EQ(ReadLevelFile(file, table, false).error.kind, Kind::None);
  // Values are kept as read, not limited to the kinds 0 to 12.
  EXPECT_EQ(table[20], Level(20, 21));
}

TEST_F(LevelFileRead, MissingFileOrDirectoryCannotBeOpened) {
  EXPECT_EQ(ReadLevelFile(file, table, true).error.kind, Kind::CannotOpen);
  // A folder at the file's path also fails to open, and it comes with a non-empty reason.
  std::filesystem::create_directory(file);
  const LevelFileReport report = ReadLevelFile(file, table, true);
  EXPECT_EQ(report.error.kind, Kind::CannotOpen);
  EXPECT_FALSE(report.error.reason.empty());
  EXPECT_EQ(table.count, 0);
}

TEST_F(LevelFileRead, UnreadableFileCannotBeOpened) {
  // Root ignores file permissions, so the open could not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteBytes(file, Records(2));
  std::filesystem::permissions(file, std::filesystem::perms::none);
  EXPECT_EQ(ReadLevelFile(file, table, true).error.kind, Kind::CannotOpen);
}

TEST_F(LevelFileRead, WriteProtectedFileIsReadAndFlagged) {
  WriteBytes(file, Records(2));
  EXPECT_FALSE(ReadLevelFile(file, table, true).readOnly);
  // With read permission only, the file still reads fully.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  LevelFileReport report = ReadLevelFile(file, table, true);
  EXPECT_EQ(report.error.kind, Kind::None);
  EXPECT_EQ(table.count, 2);
  EXPECT_TRUE(report.readOnly);
  EXPECT_FALSE(ReadLevelFile(file, table, false).readOnly);  // only asked for by the editor
}

TEST_F(LevelFileRead, PipeOrDeviceIsRefusedAtOnceAsNotOpenable) {
  // A FIFO nobody writes to would block an ordinary open for ever; a link to
  // /dev/zero would never end.
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  LevelFileReport report = ReadLevelFile(file, table, true);
  EXPECT_EQ(report.error.kind, Kind::CannotOpen);
  EXPECT_EQ(report.error.reason, kNotARegularFileText);
  std::filesystem::remove(file);
  std::filesystem::create_symlink("/dev/zero", file);
  // The link to /dev/zero is refused as well, and the table stays empty.
  report = ReadLevelFile(file, table, true);
  EXPECT_EQ(report.error.kind, Kind::CannotOpen);
  EXPECT_EQ(table.count, 0);
}

TEST_F(LevelFileRead, HugeFileIsCountedFromItsSize) {
  WriteBytes(file, Records(120));
  constexpr std::uintmax_t kSize = std::uintmax_t{1} << 30;  // sparse: no disk space needed
  std::filesystem::resize_file(file, kSize);
  // 2^30 bytes hold 6628035 whole records with 154 bytes left over, so 6627936 records are
  // ignored. The expectations compute the same numbers from kLevelRecordSize.
  const LevelFileReport report = ReadLevelFile(file, table, false);
  EXPECT_EQ(report.error.kind, Kind::None);
  EXPECT_EQ(table.count, 99);
  EXPECT_EQ(table[99], Level(99, 100));
  EXPECT_EQ(report.ignoredRecords, kSize / kLevelRecordSize - 99);
  EXPECT_EQ(report.trailingBytes, kSize % kLevelRecordSize);
}

TEST(LevelTable, NumbersOutsideOneToNinetyNineThrow) {
  LevelTable table;
  EXPECT_NO_THROW(table[1]);
  EXPECT_NO_THROW(table[99]);
  // Index 0 and every index from 100 up throw std::out_of_range; 1 and 99 do not.
  for (int level : {0, -1, 100, 65535}) EXPECT_THROW(table[level], std::out_of_range) << level;
}

class LevelFileSave : public testing::Test {
 protected:
  void SetUp() override {
    table.count = 3;
    for (int n = 1; n <= 3; ++n) table[n] = Level(StoneKind(n), StoneKind(n + 1));
    // The file starts with 5 records while the table has 3, so any save that actually writes shows
    // up in the bytes.
    WriteBytes(file, original);
  }
  TempDir dir;
  std::filesystem::path file = dir / "prism.dat";
  std::vector<unsigned char> original = Records(5);
  LevelTable table;
  // The separately passed level has a goal and a start that differ and are both non-empty, so it
  // passes the save's checks.
  LevelRecord work = Level(1, 2);
};

TEST_F(LevelFileSave, WritesExactlyTheCountedLevels) {
  // Count 0 writes an empty file and count 99 the full table. Levels from 4 up are filled only as
  // far as the count needs them.
  for (std::uint16_t count : {std::uint16_t{3}, std::uint16_t{0}, std::uint16_t{99}}) {
    table.count = count;
    for (int n = 4; n <= count; ++n) table[n] = Level(StoneKind(n), StoneKind(n + 1));
    ASSERT_TRUE(SaveLevelFile(file, table, work).Saved());
    EXPECT_EQ(ReadBytes(file), Records(count));
  }
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(LevelFileSave, CreatesAMissingFile) {
  std::filesystem::remove(file);
  ASSERT_TRUE(SaveLevelFile(file, table, work).Saved());
  EXPECT_EQ(ReadBytes(file), Records(3));
}

TEST_F(LevelFileSave, EqualLayoutsAreRefusedAndTheFileIsUntouched) {
  // A goal equal to the start is refused as EqualLayouts, and nothing is written.
  const LevelSaveResult result = SaveLevelFile(file, table, Level(4, 4));
  EXPECT_EQ(result.refusal, Refusal::EqualLayouts);
  EXPECT_EQ(ReadBytes(file), original);
}

TEST_F(LevelFileSave, LevelWithoutStartOrGoalStonesIsRefusedAndTheFileIsUntouched) {
  struct Case {
    LevelRecord work;
    Refusal refusal;
  };
  LevelRecord goalOnly = Level(0, 0);
  goalOnly.goal[5] = 3;
  LevelRecord startOnly = Level(0, 0);
  startOnly.start[5] = 3;
  // Both layouts empty gives EqualLayouts, so equality is checked before emptiness. An empty goal
  // beside a full start gives EmptyGoal.
  for (const Case& c : {Case{Level(0, 0), Refusal::EqualLayouts}, Case{goalOnly, Refusal::EmptyStart},
                        Case{startOnly, Refusal::EmptyGoal}, Case{Level(0, 4), Refusal::EmptyGoal}}) {
    EXPECT_EQ(SaveLevelFile(file, table, c.work).refusal, c.refusal);
    EXPECT_EQ(ReadBytes(file), original);
  }
}

TEST_F(LevelFileSave, MoreThanNinetyNineLevelsAreNeverWritten) {
  table.count = 100;
  // A count above 99 is reported as an Io error, and the file is not replaced.
  EXPECT_EQ(SaveLevelFile(file, table, work).error.kind, Kind::Io);
  EXPECT_EQ(ReadBytes(file), original);
}

TEST_F(LevelFileSave, WriteProtectedFileIsNotReplaced) {
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  // With owner read only, the save fails as CannotCreate and the old bytes remain.
  EXPECT_EQ(SaveLevelFile(file, table, work).error.kind, Kind::CannotCreate);
  EXPECT_EQ(ReadBytes(file), original);
}

TEST_F(LevelFileSave, DirectoryInTheWayCannotBeCreated) {
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  const LevelSaveResult result = SaveLevelFile(file, table, work);
  EXPECT_EQ(result.error.kind, Kind::CannotCreate);
  EXPECT_FALSE(result.error.reason.empty());
}

TEST_F(LevelFileSave, MissingFolderCannotBeCreated) {
  const LevelSaveResult result = SaveLevelFile(dir / "no-such-folder/prism.dat", table, work);
  EXPECT_EQ(result.error.kind, Kind::CannotCreate);
}

TEST_F(LevelFileSave, KeepsTheFilesPermissions) {
  // Mode 0600 must survive the replacement.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(SaveLevelFile(file, table, work).Saved());
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A full disk, simulated by a file-size limit in a child process: the write
// fails half-way, and the previous file must survive byte for byte.
TEST_F(LevelFileSave, FailedWriteLeavesThePreviousFile) {
  table.count = 99;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes falls inside the 99 records of 162 bytes each, 16038 bytes in all, so the write
    // stops part way.
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const LevelSaveResult result = SaveLevelFile(file, table, work);
    ::_exit(result.error.kind == Kind::Io && !result.error.reason.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report an I/O error";
  EXPECT_EQ(ReadBytes(file), original);
  // The partly written temporary is gone too; only the original file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace prism
