/*
 * Checks how the high-score file behaves at the file-system level: a write cut short by a
 * file-size limit, a save over a larger file, and a FIFO in the file's place. The write failure
 * runs in a forked child, so the size limit and the ignored SIGXFSZ never touch the test process.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "highscorelistfixture.h"
#include "game/rules/highscorefile.h"

namespace prism::testing {
namespace {

TEST_F(HighScoreListTest, FailedWriteKeepsTheOldFileAndIsReported) {
  const std::vector<char> original = BytesOf(Descending());
  WriteBytes(File(), original);
  Create();

  // The child cannot grow any file past 100 bytes, so the new list cannot
  // be written out in full.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    // Exit code 3 makes the parent's check fail if the limit cannot be set.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    view.calls.clear();
    // Erasing saves a full empty table of kHighScoreTableSize bytes, which does not fit under the
    // 100-byte limit.
    list->DelListeClick();
    const std::string expected = "IoError(E/A-Fehler beim Schreiben von " + File().string() + ":\r" +
                                 std::strerror(EFBIG) + ")";
    ::_exit(!view.calls.empty() && view.calls.front() == expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw no write error";
  // The old file is intact, and no other file is left in the directory.
  EXPECT_EQ(ReadBytes<char>(File()), original);
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

TEST_F(HighScoreListTest, SaveReplacesTheFileWhole) {
  WriteBytes(File(), std::vector<char>(500, 'x'));
  Create();
  // The 500 bytes are replaced by exactly the table's bytes.
  ASSERT_TRUE(list->SaveListe());
  EXPECT_EQ(ReadBytes<char>(File()), BytesOf(list->Table()));
}

TEST(ReadHighScoreFile, AFifoInThePlaceOfTheFileCountsAsNoFile) {
  TempDir dir;
  const auto fifo = dir.path() / kHighScoreFileName;
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  HighScoreTable table;
  // A score set beforehand shows that the read resets the table even when the file cannot be
  // opened.
  table.SetScore(1, 5);
  const HighScoreReadResult result = ReadHighScoreFile(fifo, table);
  EXPECT_EQ(result.error.kind, FileError::Kind::CannotOpen);
  EXPECT_EQ(table, HighScoreTable{});
}

}  // namespace
}  // namespace prism::testing
