#pragma once

#include <cstddef>
#include <filesystem>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/translatable.h"

namespace prism {

// The German words for a system error number, as the message boxes show
// them: the usual causes of a failed save or read in words of our own, any
// other error in the system's text.
std::string ReasonText(int error);

// The reason given for a pipe, device or socket where a file should be.
inline constexpr const char* kNotARegularFileText = QT_TRANSLATE_NOOP("prism", "Das ist keine gewöhnliche Datei.");

// The outcome of a file operation: the system's error number and its words.
// Reading: CannotOpen (missing, unreadable, or no regular file) or Io (a
// read failed half-way). Writing: CannotCreate, ReadOnly or Io.
struct FileError {
  enum class Kind { None, CannotOpen, CannotCreate, ReadOnly, Io };
  Kind kind = Kind::None;
  int error = 0;
  std::string reason;

  explicit operator bool() const { return kind != Kind::None; }
  static FileError FromErrno(Kind kind, int error);
};

// An open file descriptor, closed when the handle goes.
class FileHandle {
 public:
  explicit FileHandle(int fd = -1) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// What ReadFileBounded got of a file.
struct FileContent {
  std::vector<std::byte> bytes;  // the file's first bytes, at most the bound
  std::uintmax_t size = 0;       // the file's size when it was opened
  FileError error;               // CannotOpen: bytes empty; Io: bytes hold what came before the failure
};

// Reads at most `maxBytes` from the start of a regular file. Opens without
// waiting, so that a pipe, device or socket in the file's place is answered
// at once (CannotOpen, kNotARegularFileText; a directory gives EISDIR), and
// never reads past the bound, so a huge file costs no more than a small one.
FileContent ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes);

// Writes the whole content to a temporary file beside `target`, flushes it to
// disk and only then renames it over `target`, so a failed or interrupted
// save leaves the previous file byte for byte. A write-protected target is
// refused rather than replaced, as the rename alone would not respect it.
// A `target` that is a symbolic link keeps its link: the file it points to
// is replaced, in that file's folder.
// The temporary file has no name while it is written where the file system
// allows; a save killed between naming and renaming leaves one behind, and
// the next save of the same target removes it.
// CannotCreate: nothing could be created there (the old file is untouched);
// ReadOnly: the target is write-protected; Io: a later step failed.
FileError WriteFileReplacing(const std::filesystem::path& target, std::span<const std::byte> content);

// The file a save of `target` really replaces: `target` with its symbolic
// links followed, however many; `target` itself when it is no link.
std::filesystem::path SaveDestination(const std::filesystem::path& target);

// Why a save of `target` would be refused before anything is written: 0 when
// it would be tried, EACCES or EROFS for a write-protected file, the error
// of its folder when the folder takes no new file (EACCES, EROFS, ENOENT...).
int SaveRefusal(const std::filesystem::path& target);

// True when the file grants no write permission in its mode bits (the bits,
// not access(): a root process may write anything) or lies on a read-only mount.
bool IsWriteProtected(const std::filesystem::path& file);

// True when the directory lies on a CD or DVD file system (ISO 9660 or UDF).
// Any failure to tell gives false.
bool IsOnOpticalDisc(const std::filesystem::path& directory);

}  // namespace prism
