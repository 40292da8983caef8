#include "filesystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace prism {
namespace {

constexpr long kIso9660Magic = 0x9660;
constexpr long kUdfMagic = 0x15013346;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
  int get() const { return fd_; }
  int release() { int fd = fd_; fd_ = -1; return fd; }
 private:
  int fd_;
};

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

void SyncDirectory(const std::filesystem::path& directory) {
  FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

FileError FileError::FromErrno(Kind kind, int error) {
  return FileError{kind, std::strerror(error)};
}

FileError WriteFileReplacing(const std::filesystem::path& target, std::span<const std::byte> content) {
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return FileError::FromErrno(FileError::Kind::CannotCreate, EISDIR);
  if (exists && IsWriteProtected(target)) return FileError::FromErrno(FileError::Kind::ReadOnly, EACCES);

  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  FileDescriptor file(::mkstemp(temporary.data()));
  if (file.get() < 0) return FileError::FromErrno(FileError::Kind::CannotCreate, errno);

  auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return FileError::FromErrno(FileError::Kind::Io, error);
  };
  // mkstemp makes the file private; keep what the old file allowed, or the usual default.
  mode_t mode = 0644;
  if (exists) mode = existing.st_mode & 07777;
  if (::fchmod(file.get(), mode) != 0) return fail(errno);
  if (!WriteAll(file.get(), content)) return fail(errno);
  if (::fsync(file.get()) != 0) return fail(errno);
  if (::close(file.release()) != 0) return fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  SyncDirectory(directory);
  return {};
}

bool IsWriteProtected(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  if (::geteuid() != 0 && ::access(file.c_str(), W_OK) != 0 && errno == EACCES) return true;
  struct statvfs mount {};
  return ::statvfs(file.c_str(), &mount) == 0 && (mount.f_flag & ST_RDONLY) != 0;
}

bool IsOnOpticalDisc(const std::filesystem::path& directory) {
  struct statfs info {};
  if (::statfs(directory.c_str(), &info) != 0) return false;
  const long type = static_cast<long>(info.f_type);
  return type == kIso9660Magic || type == kUdfMagic;
}

}  // namespace prism
