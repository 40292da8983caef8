/*
 * Tests the file layer. ReasonText turns errno values into German sentences. WriteFileReplacing
 * replaces a file by way of a dot-named temporary in the same folder, and SaveRefusal predicts the
 * errno such a save would fail with. ReadFileBounded reads at most a given number of bytes and
 * reports the whole size, and FileHandle owns a descriptor. Each test works in its own TempDir,
 * and the read-only mount test forks a child that reports through its exit status.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "core/filesystem.h"
#include "temp_dir.h"

namespace prism {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Views the test bytes as the std::byte span that the write functions take.
std::span<const std::byte> Content(const std::vector<unsigned char>& bytes) {
  return std::as_bytes(std::span(bytes));
}

// Returns the sorted entry names of one folder, with links listed under their own names, so a test
// can compare a folder's whole content.
std::set<std::string> Names(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
  return names;
}

TEST(ReasonText, GermanWordsForTheUsualCausesAndTheSystemsTextOtherwise) {
  struct Case {
    int error;
    std::string text;
  };
  // ETIMEDOUT and EXDEV have no German text of their own, so they fall back to the system's
  // strerror wording.
  for (const Case& c : {Case{ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger."},
                        Case{EACCES, "Keine Berechtigung."}, Case{EPERM, "Keine Berechtigung."},
                        Case{EROFS, "Das Dateisystem ist schreibgeschützt."}, Case{EISDIR, "Es ist ein Verzeichnis."},
                        Case{ENOENT, "Datei oder Verzeichnis nicht gefunden."},
                        Case{EIO, "Ein-/Ausgabefehler des Datenträgers."},
                        Case{EDQUOT, "Der zugeteilte Speicherplatz ist erschöpft."},
                        Case{ENAMETOOLONG, "Der Dateiname ist zu lang."},
                        Case{ETIMEDOUT, std::strerror(ETIMEDOUT)}, Case{EXDEV, std::strerror(EXDEV)}}) {
    EXPECT_EQ(ReasonText(c.error), c.text) << c.error;
  }
  // FromErrno keeps the number and fills reason from ReasonText, so the two always agree.
  const FileError error = FileError::FromErrno(FileError::Kind::Io, ENOSPC);
  EXPECT_EQ(error.error, ENOSPC);
  EXPECT_EQ(error.reason, ReasonText(ENOSPC));
}

class WriteReplacing : public testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path file = dir / "prism.dat";
  std::vector<unsigned char> old{1, 2, 3};
  std::vector<unsigned char> fresh{4, 5, 6, 7};
};

TEST_F(WriteReplacing, RemovesOnlyItsOwnStaleTemporariesAndNoneInUse) {
  WriteBytes(file, old);
  // A stale temporary is named with a dot, the target's name, a dot and six letters or digits.
  // Both of these names match the pattern and are removed.
  const std::vector<std::string> stale{".prism.dat.Ab3xYz", ".prism.dat.000000"};
  // Each kept name breaks one part of that rule: a longer or hyphenated suffix, another base name,
  // or no leading dot. The last two names do match, but one file is locked and the other is a
  // folder.
  const std::vector<std::string> kept{".prism.dat.toolong7", ".prism.dat.ab-cde", ".PScore.dat.Ab3xYz",
                                      "prism.dat.Ab3xYz", ".prism.dat.inUse1", ".prism.dat.Folder"};
  for (const std::string& name : stale) WriteBytes(dir / name, old);
  for (const std::string& name : kept) {
    if (name == ".prism.dat.Folder") {
      std::filesystem::create_directory(dir / name);
    } else {
      WriteBytes(dir / name, old);
    }
  }
  // A save running in another process holds a lock on its temporary file.
  const int inUse = ::open((dir / ".prism.dat.inUse1").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(inUse, 0);
  // flock locks belong to the open file description, so WriteFileReplacing's own open of this file
  // finds the lock taken and the file stays.
  ASSERT_EQ(::flock(inUse, LOCK_EX), 0);
  // A link of our naming is not ours either, nor is what it points to.
  std::filesystem::create_symlink(dir / "prism.dat", dir / ".prism.dat.Link12");

  // A FileError tests false on success.
  ASSERT_FALSE(WriteFileReplacing(file, Content(fresh)));
  ::close(inUse);
  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert({"prism.dat", ".prism.dat.Link12"});
  // Apart from the kept names, only the target and the link remain. The two stale files are gone,
  // and the write left no temporary of its own.
  EXPECT_EQ(Names(dir.path()), expected);
  EXPECT_EQ(ReadBytes(file), fresh);
}

TEST_F(WriteReplacing, SymbolicLinkStaysAndItsTargetGetsTheContent) {
  std::filesystem::create_directory(dir / "real");
  WriteBytes(dir / "real" / "prism.dat", old);
  std::filesystem::create_symlink("real/prism.dat", file);  // relative, as users make them
  // The relative target resolves against the link's folder. The link stays a link, and neither
  // folder keeps a temporary.
  ASSERT_FALSE(WriteFileReplacing(file, Content(fresh)));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadBytes(dir / "real" / "prism.dat"), fresh);
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"prism.dat", "real"}));
  EXPECT_EQ(Names(dir / "real"), (std::set<std::string>{"prism.dat"}));

  // A link to a link, and one whose target does not exist yet.
  std::filesystem::remove(file);
  std::filesystem::create_symlink(dir / "second", file);
  std::filesystem::create_symlink(dir / "real" / "new.dat", dir / "second");
  // A chain of two links whose end does not exist yet: the file is created at the end of the
  // chain, and both links stay links.
  ASSERT_FALSE(WriteFileReplacing(file, Content(old)));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "second"));
  EXPECT_EQ(ReadBytes(dir / "real" / "new.dat"), old);
}

TEST_F(WriteReplacing, UnwritableFolderIsRefusedWithItsReasonBeforeAnythingIsWritten) {
  WriteBytes(file, old);
  // 0 means a save would not be refused; any other value is the errno the save would fail with.
  EXPECT_EQ(SaveRefusal(file), 0);
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(SaveRefusal(file), EACCES);
  // The folder's mode is restored right after the call and before any check, so TempDir can remove
  // the folder whatever the checks find.
  const FileError error = WriteFileReplacing(file, Content(fresh));
  ::chmod(dir.path().c_str(), 0755);
  // No temporary can be made in the folder, so the kind is CannotCreate and the old file keeps its
  // bytes.
  EXPECT_EQ(error.kind, FileError::Kind::CannotCreate);
  EXPECT_EQ(error.error, EACCES);
  EXPECT_EQ(error.reason, "Keine Berechtigung.");
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"prism.dat"});
}

TEST_F(WriteReplacing, WriteProtectedFileAndMissingFolderGiveTheirReasons) {
  WriteBytes(file, old);
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(SaveRefusal(file), EACCES);
  FileError error = WriteFileReplacing(file, Content(fresh));
  // The folder is writable here and only the file is protected, which is reported as ReadOnly
  // rather than CannotCreate.
  EXPECT_EQ(error.kind, FileError::Kind::ReadOnly);
  EXPECT_EQ(error.reason, "Keine Berechtigung.");

  // A missing parent folder fails at creation with the text for ENOENT.
  error = WriteFileReplacing(dir / "missing" / "prism.dat", Content(fresh));
  EXPECT_EQ(error.kind, FileError::Kind::CannotCreate);
  EXPECT_EQ(error.reason, "Datei oder Verzeichnis nicht gefunden.");
}

// A read-only mount of its own, made in a child's private mount namespace.
TEST(ReadOnlyMount, IsReportedAsSuchAndNotAsMissingPermission) {
  TempDir dir;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The new mount namespace and private propagation keep the read-only tmpfs over the temp
    // folder visible to this child only. If any step is not permitted, the child exits with 77,
    // which the parent turns into a skip.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", dir.path().c_str(), "tmpfs", MS_RDONLY, nullptr) != 0) {
      ::_exit(77);
    }
    // The child ends through _exit, so it never returns into the test framework or destroys its
    // copy of dir. Only the parent reports and cleans up.
    const std::filesystem::path file = dir / "prism.dat";
    const std::vector<unsigned char> content{1};
    const FileError error = WriteFileReplacing(file, Content(content));
    // All of these must hold: SaveRefusal predicts EROFS, and the write fails as CannotCreate with
    // EROFS and its own text, not as a missing permission.
    const bool right = SaveRefusal(file) == EROFS && error.kind == FileError::Kind::CannotCreate &&
                       error.error == EROFS && error.reason == "Das Dateisystem ist schreibgeschützt.";
    ::_exit(right ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace to make a read-only mount in";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a read-only mount was not reported as such";
}

TEST(ReadFileBounded, ReadsUpToTheBoundAndTellsTheWholeSize) {
  TempDir dir;
  const auto file = dir / "data";
  struct Case {
    std::size_t onDisk, bound, read;
  };
  // Each case gives the bytes on disk, the bound and the bytes expected. For example, 25 bytes
  // under a bound of 10 read 10 while size still reports 25, and a bound of 0 reads nothing.
  for (const Case& c : {Case{0, 10, 0}, Case{5, 10, 5}, Case{10, 10, 10}, Case{25, 10, 10}, Case{25, 0, 0}}) {
    std::vector<unsigned char> bytes(c.onDisk);
    // The bytes run 1, 2, 3 and so on, so a read from a wrong offset would not compare equal.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i + 1);
    WriteBytes(file, bytes);
    const FileContent content = ReadFileBounded(file, c.bound);
    SCOPED_TRACE(testing::Message() << c.onDisk << " bytes, bound " << c.bound);
    EXPECT_FALSE(content.error);
    EXPECT_EQ(content.size, c.onDisk);
    const auto expected = Content(bytes).first(c.read);
    EXPECT_TRUE(std::equal(content.bytes.begin(), content.bytes.end(), expected.begin(), expected.end()));
  }
}

TEST(ReadFileBounded, RefusesWhatIsNoRegularFileWithoutWaiting) {
  TempDir dir;
  struct Case {
    std::string name;
    int error;
    std::string reason;
  };
  // Opening a FIFO that has no writer would block, and /dev/zero never ends. Both must be refused
  // with EINVAL and kNotARegularFileText.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  std::filesystem::create_directory(dir / "folder");
  // A missing file and a folder keep their own errno and ReasonText. Every case is CannotOpen and
  // returns no bytes.
  for (const Case& c : {Case{"missing", ENOENT, ReasonText(ENOENT)}, Case{"folder", EISDIR, ReasonText(EISDIR)},
                        Case{"fifo", EINVAL, kNotARegularFileText}, Case{"zero", EINVAL, kNotARegularFileText}}) {
    const FileContent content = ReadFileBounded(dir / c.name, 100);
    EXPECT_EQ(content.error.kind, FileError::Kind::CannotOpen) << c.name;
    EXPECT_EQ(content.error.error, c.error) << c.name;
    EXPECT_EQ(content.error.reason, c.reason) << c.name;
    EXPECT_TRUE(content.bytes.empty()) << c.name;
  }
}

TEST(FileHandle, ClosesItsDescriptorOnceWhenItGoesOrIsReplaced) {
  const int first = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int second = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  {
    FileHandle handle(first);
    // The move leaves the source empty, which tests false, and the target now owns the descriptor.
    FileHandle moved(std::move(handle));
    EXPECT_FALSE(handle);
    EXPECT_EQ(moved.get(), first);
    moved = FileHandle(second);
    // fcntl with F_GETFD returns -1 on a closed descriptor, which shows that the assignment closed
    // the old one.
    EXPECT_EQ(::fcntl(first, F_GETFD), -1) << "replaced, so closed";
    EXPECT_NE(::fcntl(second, F_GETFD), -1);
  }
  // Leaving the scope closed the remaining descriptor.
  EXPECT_EQ(::fcntl(second, F_GETFD), -1);
}

}  // namespace
}  // namespace prism
