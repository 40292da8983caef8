#include "levelfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace prism {
namespace {

using Status = LevelFileReport::Status;

LevelFileReport Failure(Status status, int error) {
  LevelFileReport report;
  report.status = status;
  report.reason = std::strerror(error);
  return report;
}

// Reads up to size bytes; returns how many arrived, or -1 with errno set.
ssize_t ReadFully(int fd, std::byte* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, into + done, size - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

LevelFileReport ReadLevelFile(const std::filesystem::path& file, LevelTable& table, bool queryReadOnly) {
  table = LevelTable{};
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failure(Status::CannotOpen, errno);
  struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};

  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure(Status::CannotOpen, errno);
  if (S_ISDIR(info.st_mode)) return Failure(Status::CannotOpen, EISDIR);

  LevelFileReport report;
  if (queryReadOnly) report.readOnly = IsWriteProtected(file);

  LevelRecord record;
  for (;;) {
    const ssize_t got = ReadFully(fd, reinterpret_cast<std::byte*>(&record), sizeof record);
    if (got < 0) {
      LevelFileReport failed = Failure(Status::ReadError, errno);
      failed.readOnly = report.readOnly;
      return failed;
    }
    if (got == 0) break;
    if (static_cast<std::size_t>(got) < sizeof record) {
      report.trailingBytes = static_cast<std::uintmax_t>(got);
      break;
    }
    if (table.count < kMaxLevels) {
      table[++table.count] = record;
    } else {
      ++report.ignoredRecords;
    }
  }
  return report;
}

LevelSaveResult SaveLevelFile(const std::filesystem::path& file, const LevelTable& table, const LevelRecord& work) {
  using SaveStatus = LevelSaveResult::Status;
  if (work.goal == work.start) return {SaveStatus::EqualLayouts, {}};

  const auto* first = reinterpret_cast<const std::byte*>(table.records.data());
  const std::span<const std::byte> content(first, table.count * kLevelRecordSize);
  const FileError error = WriteFileReplacing(file, content);
  switch (error.kind) {
    case FileError::Kind::None: return {SaveStatus::Saved, {}};
    case FileError::Kind::Io: return {SaveStatus::IoError, error.reason};
    default: return {SaveStatus::CannotCreate, error.reason};
  }
}

}  // namespace prism
