// Saves killed at random moments: whatever the moment, each file holds the
// whole old or the whole new content, and killed saves leave at most one
// temporary file per target behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/levelfile.h"
#include "game/rules/highscorefile.h"
#include "game/rules/recordsbook.h"
#include "temp_dir.h"

namespace prism {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;

constexpr int kKills = 300;
constexpr unsigned kSeed = 20261217;

// Builds a 99-level table whose goal cells all hold `kind` and whose start cells all hold `kind +
// 1`. Levels(1) and Levels(5) therefore differ in every goal and start cell, so a file that mixes
// bytes from both tables matches neither image.
LevelTable Levels(StoneKind kind) {
  LevelTable table;
  table.count = 99;  // the largest file, so a save takes as long as it can
  for (int n = 1; n <= 99; ++n) {
    table[n].goal.cells.fill(kind);
    table[n].start.cells.fill(static_cast<StoneKind>(kind + 1));
  }
  return table;
}

// Every place gets the same name, level and score pattern. Scores(1) holds names ending in 1 and
// scores 99 down to 90 for ten places. Scores(2) holds 199 and down, so the two byte images differ
// throughout.
HighScoreTable Scores(int base) {
  HighScoreTable table;
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    table.SetName(place, "Spieler" + std::to_string(base));
    table.SetLevel(place, static_cast<std::uint8_t>(base));
    table.SetScore(place, base * 100 - place);
  }
  return table;
}

// Copies the raw bytes of any container that has data() and size(), so encoded tables compare
// directly with the vector that ReadBytes returns.
template <typename Bytes>
std::vector<unsigned char> AsVector(const Bytes& bytes) {
  const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
  return {first, first + bytes.size()};
}

// Counts the directory's top-level entries whose name starts with `prefix`; rfind(prefix, 0) == 0
// is a starts-with test.
int Temporaries(const std::filesystem::path& directory, const std::string& prefix) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
  }
  return count;
}

TEST(CrashSafety, KilledSavesLeaveOldOrNewContentAndNoPileOfTemporaries) {
  TempDir dir;
  const std::filesystem::path levelFile = dir / "prism.dat";
  const std::filesystem::path scoreFile = dir / "PScore.dat";
  const LevelTable levels[2] = {Levels(1), Levels(5)};
  const HighScoreTable scores[2] = {Scores(1), Scores(2)};
  // The same work record goes into every save, so only the table differs between the two rounds.
  const LevelRecord work = levels[0][1];
  std::vector<unsigned char> levelBytes[2];
  std::vector<unsigned char> scoreBytes[2];
  for (int i = 0; i < 2; ++i) {
    const auto* first = reinterpret_cast<const unsigned char*>(levels[i].records.data());
    // The expected file image is exactly the 99 records, 99 * kLevelRecordSize bytes, with nothing
    // before or after them.
    levelBytes[i].assign(first, first + 99 * kLevelRecordSize);
    scoreBytes[i] = AsVector(scores[i].Bytes());
  }
  // Both files hold the old content before the first kill, so even a kill that lands before any
  // save finishes must still leave a whole file. WriteHighScoreFile's result is false when the
  // write succeeded.
  ASSERT_TRUE(SaveLevelFile(levelFile, levels[0], work).Saved());
  ASSERT_FALSE(WriteHighScoreFile(scoreFile, scores[0]));

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<long> delay(0, 4'000'000);  // up to 4 ms
  int changedLevels = 0, changedScores = 0, strayLevelTemps = 0, strayScoreTemps = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    // The child alternates the two versions forever, writing both files each round. Round 0
    // rewrites the content already there, and round 1 writes the new one. It never returns; only
    // SIGKILL ends it, at an arbitrary point inside a save.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned round = 0;; ++round) {
        SaveLevelFile(levelFile, levels[round % 2], work);
        WriteHighScoreFile(scoreFile, scores[round % 2]);
      }
    }
    const timespec pause{0, delay(random)};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    // Reaping the child makes sure it has stopped writing before the files are read; otherwise a
    // live writer could change them under the checks.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::vector<unsigned char> levelNow = ReadBytes(levelFile);
    const std::vector<unsigned char> scoreNow = ReadBytes(scoreFile);
    // The checks use exact equality with one of the two images, so a truncated, empty or torn file
    // fails.
    ASSERT_TRUE(levelNow == levelBytes[0] || levelNow == levelBytes[1]) << "kill " << kill << ": prism.dat mixed";
    ASSERT_TRUE(scoreNow == scoreBytes[0] || scoreNow == scoreBytes[1]) << "kill " << kill << ": PScore.dat mixed";
    // The count of kills that found the new content shows the kills land in different phases of
    // the loop; it is only printed, never asserted.
    changedLevels += levelNow == levelBytes[1];
    changedScores += scoreNow == scoreBytes[1];
    // Temporaries are found by the dot, target name and dot prefix. Allowing at most one at every
    // check means a stray left by one kill must be gone or reused by the next save, or strays
    // would pile up over the 300 kills.
    const int levelTemps = Temporaries(dir.path(), ".prism.dat.");
    const int scoreTemps = Temporaries(dir.path(), ".PScore.dat.");
    ASSERT_LE(levelTemps, 1) << "kill " << kill;
    ASSERT_LE(scoreTemps, 1) << "kill " << kill;
    strayLevelTemps += levelTemps;
    strayScoreTemps += scoreTemps;
  }
  std::printf("%d kills (seed %u): prism.dat new content after %d, PScore.dat after %d; "
              "a stray temporary file after %d (prism.dat) and %d (PScore.dat) kills, never more than one\n",
              kKills, kSeed, changedLevels, changedScores, strayLevelTemps, strayScoreTemps);
}

// The player's records take the same path: a book that has saved once is
// saved again and again and killed at random moments.
TEST(CrashSafety, KilledRecordsSavesLeaveOldOrNewRecords) {
  TempDir dir;
  const std::filesystem::path file = dir / "PRecords.dat";
  // Two books share one file, so saving either one overwrites the other's content.
  RecordsBook books[2] = {RecordsBook(file), RecordsBook(file)};
  const LevelTable levels = Levels(1);
  for (int i = 0; i < 2; ++i) {
    // Load must give a false result both here and after every kill.
    ASSERT_FALSE(books[i].Load());
    for (int n = 1; n <= 4; ++n) {
      LevelRecord level = levels[n];
      // Book 0's levels have goal cell 1 set to 2 and book 1's to 3, so the two encoded record
      // sets differ.
      level.goal[1] = static_cast<StoneKind>(i + 2);
      books[i].LevelWon(level, 10 + n, 1000 * i + n);
    }
  }
  const std::vector<unsigned char> recordBytes[2] = {AsVector(books[0].Records().Encode()),
                                                     AsVector(books[1].Records().Encode())};

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<long> delay(0, 4'000'000);
  int changed = 0, strayTemps = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves book 0 and book 1 in turn until it is killed.
      for (unsigned round = 0;; ++round) books[round % 2].Save();
    }
    const timespec pause{0, delay(random)};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::vector<unsigned char> now = ReadBytes(file);
    ASSERT_TRUE(now == recordBytes[0] || now == recordBytes[1]) << "kill " << kill << ": PRecords.dat mixed";
    // A fresh book re-reads the file, so the bytes must also load, not just match.
    RecordsBook reread(file);
    ASSERT_FALSE(reread.Load()) << "kill " << kill;
    changed += now == recordBytes[0];
    const int temps = Temporaries(dir.path(), ".PRecords.dat.");
    ASSERT_LE(temps, 1) << "kill " << kill;
    strayTemps += temps;
  }
  std::printf("%d kills (seed %u): PRecords.dat first content after %d; a stray temporary file after %d kills\n",
              kKills, kSeed, changed, strayTemps);
}

}  // namespace
}  // namespace prism
