#include "filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>

namespace prism {
namespace {

constexpr long kIso9660Magic = 0x9660;
constexpr long kUdfMagic = 0x15013346;
// As many links as the kernel follows before it gives ELOOP.
constexpr int kMaxLinks = 40;
constexpr std::string_view kNameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;

bool WriteAll(int fd, std::span<const std::byte> content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content = content.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// 0 or the error of the folder's sync. A file system that cannot sync
// folders at all (EINVAL) has nothing that could be lost by it.
int SyncDirectory(const std::filesystem::path& directory) {
  FileHandle dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return errno;
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::filesystem::path directory = file.parent_path();
  return directory.empty() ? "." : directory;
}

// The temporaries of a file are ".<name>.XXXXXX", six letters or digits.
bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kRandomLetters || entry.substr(0, prefix.size()) != prefix) return false;
  for (const char letter : entry.substr(prefix.size())) {
    if (kNameAlphabet.find(letter) == std::string_view::npos) return false;
  }
  return true;
}

std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

// Removes what killed saves of `target` left behind. A save holds a lock on
// its temporary file for as long as it uses it, so a running save's file is
// never taken; nothing but a regular file of our naming is touched.
void RemoveStaleTemporaries(const std::filesystem::path& directory, const std::filesystem::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  FileHandle dirFd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() < 0) return;
  DIR* listing = ::fdopendir(::dup(dirFd.get()));
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    FileHandle stale(::openat(dirFd.get(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (stale.get() < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(stale.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(stale.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Still the file that was locked, not one put in its place meanwhile.
    if (::fstatat(dirFd.get(), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_ino != opened.st_ino ||
        named.st_dev != opened.st_dev) {
      continue;
    }
    ::unlinkat(dirFd.get(), entry->d_name, 0);
  }
  ::closedir(listing);
}

std::string RandomTemporaryName(const std::filesystem::path& directory, const std::filesystem::path& target) {
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kNameAlphabet.size() - 1);
  std::string name = TemporaryPrefix(target);
  for (std::size_t i = 0; i < kRandomLetters; ++i) name += kNameAlphabet[pick(generator)];
  return (directory / name).string();
}

// A file without a name in `directory`, or -1 where the file system has none.
int OpenUnnamed(const std::filesystem::path& directory) {
#ifdef O_TMPFILE
  return ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
  errno = EOPNOTSUPP;
  return -1;
#endif
}

// Gives the unnamed file a temporary name; false when the system cannot.
bool NameUnnamed(int fd, std::string& temporary, const std::filesystem::path& directory,
                 const std::filesystem::path& target) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = RandomTemporaryName(directory, target);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// What files and folders share: a read-only mount, or mode bits that grant
// no write. Judged by the bits rather than access(), so that a root process
// keeps what the file or folder says.
int MountOrModeRefusal(const std::filesystem::path& path, mode_t mode) {
  struct statvfs mount {};
  if (::statvfs(path.c_str(), &mount) == 0 && (mount.f_flag & ST_RDONLY) != 0) return EROFS;
  if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return 0;
}

int WriteProtection(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return 0;
  if (const int error = MountOrModeRefusal(file, info.st_mode)) return error;
  if (::geteuid() != 0 && ::access(file.c_str(), W_OK) != 0 && errno == EACCES) return EACCES;
  return 0;
}

// Whether a new file can be made in the folder.
int FolderRefusal(const std::filesystem::path& directory) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return errno;
  if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  if (const int error = MountOrModeRefusal(directory, info.st_mode)) return error;
  if (::geteuid() != 0 && ::access(directory.c_str(), W_OK | X_OK) != 0) return errno;
  return 0;
}

// Reads up to size bytes, or to the end of the file; returns how many
// arrived and sets `error` to the errno of a read that failed.
std::size_t ReadFully(int fd, std::byte* into, std::size_t size, int& error) {
  std::size_t done = 0;
  error = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, into + done, size - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

std::string ReasonText(int error) {
  switch (error) {
    case ENOSPC: return Translated(QT_TRANSLATE_NOOP("prism", "Kein Speicherplatz mehr auf dem Datenträger."));
    case EACCES:
    case EPERM: return Translated(QT_TRANSLATE_NOOP("prism", "Keine Berechtigung."));
    case EROFS: return Translated(QT_TRANSLATE_NOOP("prism", "Das Dateisystem ist schreibgeschützt."));
    case EISDIR: return Translated(QT_TRANSLATE_NOOP("prism", "Es ist ein Verzeichnis."));
    case ENOENT: return Translated(QT_TRANSLATE_NOOP("prism", "Datei oder Verzeichnis nicht gefunden."));
    case EIO: return Translated(QT_TRANSLATE_NOOP("prism", "Ein-/Ausgabefehler des Datenträgers."));
    case EDQUOT: return Translated(QT_TRANSLATE_NOOP("prism", "Der zugeteilte Speicherplatz ist erschöpft."));
    case ENAMETOOLONG: return Translated(QT_TRANSLATE_NOOP("prism", "Der Dateiname ist zu lang."));
    default: return std::strerror(error);
  }
}

FileError FileError::FromErrno(Kind kind, int error) { return FileError{kind, error, ReasonText(error)}; }

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileContent ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes) {
  FileContent content;
  // Non-blocking, so that a FIFO in the file's place cannot hang the reader;
  // for a regular file the flag changes nothing.
  const FileHandle in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in) {
    content.error = FileError::FromErrno(FileError::Kind::CannotOpen, errno);
    return content;
  }
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) {
    content.error = FileError::FromErrno(FileError::Kind::CannotOpen, errno);
    return content;
  }
  if (S_ISDIR(info.st_mode)) {
    content.error = FileError::FromErrno(FileError::Kind::CannotOpen, EISDIR);
    return content;
  }
  // A device or a pipe has no end to read up to.
  if (!S_ISREG(info.st_mode)) {
    content.error = FileError{FileError::Kind::CannotOpen, EINVAL, Translated(kNotARegularFileText)};
    return content;
  }
  content.size = static_cast<std::uintmax_t>(info.st_size);
  content.bytes.resize(maxBytes);
  int error = 0;
  content.bytes.resize(ReadFully(in.get(), content.bytes.data(), maxBytes, error));
  if (error != 0) content.error = FileError::FromErrno(FileError::Kind::Io, error);
  return content;
}

std::filesystem::path SaveDestination(const std::filesystem::path& target) {
  std::filesystem::path file = target;
  std::error_code failed;
  for (int link = 0; link < kMaxLinks && std::filesystem::is_symlink(file, failed); ++link) {
    const std::filesystem::path pointsTo = std::filesystem::read_symlink(file, failed);
    if (failed) break;
    file = pointsTo.is_absolute() ? pointsTo : FolderOf(file) / pointsTo;
  }
  return file;
}

int SaveRefusal(const std::filesystem::path& target) {
  const std::filesystem::path file = SaveDestination(target);
  if (const int error = WriteProtection(file)) return error;
  return FolderRefusal(FolderOf(file));
}

FileError WriteFileReplacing(const std::filesystem::path& target, std::span<const std::byte> content) {
  const std::filesystem::path file = SaveDestination(target);
  struct stat existing {};
  const bool exists = ::stat(file.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return FileError::FromErrno(FileError::Kind::CannotCreate, EISDIR);
  if (exists) {
    if (const int error = WriteProtection(file)) return FileError::FromErrno(FileError::Kind::ReadOnly, error);
  }
  const std::filesystem::path directory = FolderOf(file);
  if (const int error = FolderRefusal(directory)) return FileError::FromErrno(FileError::Kind::CannotCreate, error);
  RemoveStaleTemporaries(directory, file);

  // The temporary file is private until complete; then it gets what the old
  // file allowed, or the usual default.
  const mode_t mode = exists ? (existing.st_mode & 07777) : 0644;
  auto fill = [&](int fd) -> int {
    // Held until the rename, so that no other save takes it for a leftover.
    if (::flock(fd, LOCK_EX) != 0) return errno;
    if (::fchmod(fd, mode) != 0) return errno;
    if (!WriteAll(fd, content)) return errno;
    if (::fsync(fd) != 0) return errno;
    return 0;
  };
  auto finish = [&](FileHandle& out, const std::string& temporary) -> FileError {
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return FileError::FromErrno(FileError::Kind::Io, error);
    }
    // Written and synced above; closing only gives up the lock.
    out = FileHandle();
    if (const int error = SyncDirectory(directory)) return FileError::FromErrno(FileError::Kind::Io, error);
    return {};
  };

  std::string temporary;
  if (const int unnamed = OpenUnnamed(directory); unnamed >= 0) {
    FileHandle out(unnamed);
    if (const int error = fill(out.get())) return FileError::FromErrno(FileError::Kind::Io, error);
    if (NameUnnamed(out.get(), temporary, directory, file)) return finish(out, temporary);
    // Without /proc the file cannot be named; write it once more the old way.
  }
  temporary = (directory / (TemporaryPrefix(file) + "XXXXXX")).string();
  FileHandle out(::mkstemp(temporary.data()));
  if (out.get() < 0) return FileError::FromErrno(FileError::Kind::CannotCreate, errno);
  if (const int error = fill(out.get())) {
    ::unlink(temporary.c_str());
    return FileError::FromErrno(FileError::Kind::Io, error);
  }
  return finish(out, temporary);
}

bool IsWriteProtected(const std::filesystem::path& file) { return WriteProtection(file) != 0; }

bool IsOnOpticalDisc(const std::filesystem::path& directory) {
  struct statfs info {};
  if (::statfs(directory.c_str(), &info) != 0) return false;
  const long type = static_cast<long>(info.f_type);
  return type == kIso9660Magic || type == kUdfMagic;
}

}  // namespace prism
