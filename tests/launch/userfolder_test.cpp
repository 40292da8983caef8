/*
 * Tests for the user folder: how its path follows XDG_DATA_HOME or the home folder, how
 * PrepareUserFolder seeds it from the installed data folder and later refreshes only the help
 * files, and how EnterUserFolder makes it the current directory or reports failure in a message
 * box. Each test works under its own TempDir. FillShipped backdates the installed files so that
 * file ages decide which copies are refreshed. ScopedEnv points XDG_DATA_HOME into the TempDir for
 * the EnterUserFolder tests and restores the variable afterwards.
 */
#include "shared/launch/userfolder.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shared/launch/launch.h"
#include "tests/support/on_next_modal.h"
#include "tests/support/temp_dir.h"

namespace prism {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Truncates and writes in binary mode; if the file cannot be opened, nothing is written and no
// error is raised.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Returns the whole file; for a missing file the stream fails at once and the result is empty.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A stand-in for the installed data folder, its files dated `age` ago.
void FillShipped(const fs::path& dir, const std::string& edition, std::chrono::hours age) {
  fs::create_directories(dir);
  // One time point for all three files, so they share one age; for example, 48 hours back makes
  // them older than a later fill with age 0.
  const auto time = fs::file_time_type::clock::now() - age;
  for (const char* name : {"prism.dat", "prism.hlp", "pedit.hlp"}) {
    Write(dir / name, edition + " " + name);
    // Set after writing, because writing would date the file to now.
    fs::last_write_time(dir / name, time);
  }
}

TEST(UserFolderPath, FollowsXdgDataHomeOnlyWhenAbsolute) {
  // An absolute XDG_DATA_HOME is used as given; a relative, empty or null one falls back to
  // .local/share under the home folder.
  EXPECT_EQ(UserFolderPath("/data/anna", "/home/anna"), fs::path("/data/anna/prismatika"));
  EXPECT_EQ(UserFolderPath("data", "/home/anna"), fs::path("/home/anna/.local/share/prismatika"));
  EXPECT_EQ(UserFolderPath("", "/home/anna"), fs::path("/home/anna/.local/share/prismatika"));
  EXPECT_EQ(UserFolderPath(nullptr, "/home/anna"), fs::path("/home/anna/.local/share/prismatika"));
  // With neither value set, only a non-empty path is required.
  EXPECT_FALSE(UserFolderPath(nullptr, nullptr).empty());
}

TEST(UserFolder, FirstStartCreatesTheFolderWithTheShippedFiles) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(48));
  const fs::path folder = temp / "home" / ".local" / "share" / "prismatika";
  const UserFolderReport report = PrepareUserFolder(folder, temp / "shipped");
  ASSERT_TRUE(report.ready) << report.problem;
  EXPECT_TRUE(report.warnings.empty());
  for (const char* name : {"prism.dat", "prism.hlp", "pedit.hlp"}) {
    EXPECT_EQ(Read(folder / name), std::string("v1 ") + name);
    // The copies keep the installed files' times, which later runs compare against.
    EXPECT_EQ(fs::last_write_time(folder / name), fs::last_write_time(temp / "shipped" / name)) << name;
  }
  // The first start creates no score file.
  EXPECT_FALSE(fs::exists(folder / "PScore.dat"));
  // Exactly the three copied files, so no temporary copy is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no temporary files left";
}

TEST(UserFolder, ANewerInstallRefreshesTheHelpButNeverTheUsersFiles) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(48));
  const fs::path folder = temp / "prismatika";
  ASSERT_TRUE(PrepareUserFolder(folder, temp / "shipped").ready);
  Write(folder / "prism.dat", "my levels");
  Write(folder / "PScore.dat", "my scores");

  // Age 0 makes the installed files newer than the 48-hour-old copies, so the help files qualify
  // for a refresh.
  FillShipped(temp / "shipped", "v2", std::chrono::hours(0));
  const UserFolderReport report = PrepareUserFolder(folder, temp / "shipped");
  ASSERT_TRUE(report.ready) << report.problem;
  // Although the installed level file is newer, the user's edited copy stays.
  EXPECT_EQ(Read(folder / "prism.dat"), "my levels");
  EXPECT_EQ(Read(folder / "PScore.dat"), "my scores");
  EXPECT_EQ(Read(folder / "prism.hlp"), "v2 prism.hlp");
  EXPECT_EQ(Read(folder / "pedit.hlp"), "v2 pedit.hlp");
}

// The English help comes along where it is installed and refreshes as the
// German does; an install without it is no fault.
TEST(UserFolder, TheEnglishHelpFollowsTheInstalledOneWhereThereIsOne) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(48));
  const fs::path folder = temp / "prismatika";
  ASSERT_TRUE(PrepareUserFolder(folder, temp / "shipped").ready);
  // No English help is installed yet, so none is copied and no warning is given.
  EXPECT_FALSE(fs::exists(folder / "prism_en.hlp"));

  // Written now, not backdated, and still absent from the folder, so the next run copies them.
  for (const char* name : {"prism_en.hlp", "pedit_en.hlp"}) Write(temp / "shipped" / name, std::string("v2 ") + name);
  const UserFolderReport report = PrepareUserFolder(folder, temp / "shipped");
  ASSERT_TRUE(report.ready) << report.problem;
  EXPECT_TRUE(report.warnings.empty());
  EXPECT_EQ(Read(folder / "prism_en.hlp"), "v2 prism_en.hlp");
  EXPECT_EQ(Read(folder / "pedit_en.hlp"), "v2 pedit_en.hlp");
}

TEST(UserFolder, AnOlderInstallLeavesTheHelpAlone) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(48));
  const fs::path folder = temp / "prismatika";
  fs::create_directories(folder);
  // Written now, so it is newer than the 48-hour-old installed help and must be kept.
  Write(folder / "prism.hlp", "newer help");
  ASSERT_TRUE(PrepareUserFolder(folder, temp / "shipped").ready);
  EXPECT_EQ(Read(folder / "prism.hlp"), "newer help");
}

TEST(UserFolder, ALevelFileThatIsABrokenLinkIsStillTheUsers) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(1));
  const fs::path folder = temp / "prismatika";
  fs::create_directories(folder);
  // The link's target does not exist, yet the link itself counts as the user's level file.
  fs::create_symlink(temp / "usb-stick" / "prism.dat", folder / "prism.dat");
  ASSERT_TRUE(PrepareUserFolder(folder, temp / "shipped").ready);
  EXPECT_TRUE(fs::is_symlink(folder / "prism.dat"));
  // The link is neither replaced nor followed to create its target.
  EXPECT_FALSE(fs::exists(temp / "usb-stick"));
}

TEST(UserFolder, AFolderThatCannotBeCreatedIsReported) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(1));
  // A plain file where a parent folder belongs makes creating the folder fail.
  Write(temp / "data", "a file where the folder should go");
  const UserFolderReport report = PrepareUserFolder(temp / "data" / "prismatika", temp / "shipped");
  EXPECT_FALSE(report.ready);
  EXPECT_NE(report.problem.find("kann nicht angelegt werden"), std::string::npos) << report.problem;
  // The message names the full folder path.
  EXPECT_NE(report.problem.find((temp / "data" / "prismatika").string()), std::string::npos);
}

TEST(UserFolder, AMissingShippedLevelFileIsReportedAndLeavesNoPartialFile) {
  TempDir temp;
  fs::create_directories(temp / "shipped");
  const fs::path folder = temp / "prismatika";
  const UserFolderReport report = PrepareUserFolder(folder, temp / "shipped");
  EXPECT_FALSE(report.ready);
  EXPECT_NE(report.problem.find("prism.dat kann nicht in den Ordner"), std::string::npos) << report.problem;
  // The folder exists but holds no half-written level file.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(UserFolder, MissingShippedHelpOnlyWarns) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(1));
  // Only one help file is missing, so there is one warning and the folder is still ready.
  fs::remove(temp / "shipped" / "pedit.hlp");
  const UserFolderReport report = PrepareUserFolder(temp / "prismatika", temp / "shipped");
  EXPECT_TRUE(report.ready);
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("pedit.hlp"), std::string::npos);
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The comma operator stores both the old value and the flag, so the destructor can restore it.
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    setenv(name, value.c_str(), 1);
  }
  // Puts back the old value, or removes the variable if it was unset before.
  ~ScopedEnv() { hadOld_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

TEST(EnterUserFolder, MakesTheSeededFolderCurrent) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(1));
  ScopedEnv xdg("XDG_DATA_HOME", (temp / "data").string());
  const fs::path before = fs::current_path();
  // 0 means the folder was prepared and entered.
  EXPECT_EQ(EnterUserFolder((temp / "shipped").c_str()), 0);
  const fs::path now = fs::current_path();
  // Restores the working directory before asserting, so a failure cannot leave later tests inside
  // the TempDir.
  fs::current_path(before);
  EXPECT_EQ(now, temp / "data" / "prismatika");
}

TEST(EnterUserFolder, AFolderThatCannotBeCreatedGivesAMessageBoxAndAFailure) {
  TempDir temp;
  FillShipped(temp / "shipped", "v1", std::chrono::hours(1));
  Write(temp / "data", "in the way");
  ScopedEnv xdg("XDG_DATA_HOME", (temp / "data").string());
  const fs::path before = fs::current_path();
  QString caption, text;
  // Hooks the next modal window: collects its title and label texts, then closes it so that
  // EnterUserFolder can return.
  testing_support::OnNextModal([&](QWidget* box) {
    caption = box->windowTitle();
    for (const QLabel* label : box->findChildren<QLabel*>()) text += label->text();
    box->close();
  });
  EXPECT_EQ(EnterUserFolder((temp / "shipped").c_str()), 1);
  // On failure the working directory is left unchanged.
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(caption, QStringLiteral("Fehler"));
  EXPECT_TRUE(text.contains(QStringLiteral("kann nicht angelegt werden"))) << text.toStdString();
}

}  // namespace
}  // namespace prism
