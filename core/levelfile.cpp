#include "levelfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <array>
#include <cstring>

namespace prism {
namespace {

using Status = LevelFileReport::Status;

LevelFileReport Failure(Status status, int error) {
  LevelFileReport report;
  report.status = status;
  report.error = error;
  report.reason = ReasonText(error);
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
  // Non-blocking, so that a FIFO in the file's place cannot hang the start;
  // for a regular file the flag changes nothing.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failure(Status::CannotOpen, errno);
  struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};

  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure(Status::CannotOpen, errno);
  if (S_ISDIR(info.st_mode)) return Failure(Status::CannotOpen, EISDIR);
  // A device or a pipe has no end to read up to.
  if (!S_ISREG(info.st_mode)) {
    LevelFileReport refused = Failure(Status::CannotOpen, EINVAL);
    refused.reason = kNotARegularFileText;
    return refused;
  }

  LevelFileReport report;
  if (queryReadOnly) report.readOnly = IsWriteProtected(file);

  // One record more than the table holds tells that more exist; how many
  // more comes from the file's size, so a huge file costs no more than this.
  static_assert(sizeof(LevelRecord) == kLevelRecordSize);
  std::array<LevelRecord, kMaxLevels + 1> records;
  const ssize_t got = ReadFully(fd, reinterpret_cast<std::byte*>(records.data()), sizeof records);
  if (got < 0) {
    LevelFileReport failed = Failure(Status::ReadError, errno);
    failed.readOnly = report.readOnly;
    return failed;
  }
  const auto bytes = static_cast<std::uintmax_t>(got);
  const std::uintmax_t complete = bytes / kLevelRecordSize;
  const auto stored = static_cast<std::uint16_t>(complete < kMaxLevels ? complete : kMaxLevels);
  std::copy_n(records.begin(), stored, table.records.begin());
  table.count = stored;
  if (bytes < sizeof records) {
    report.trailingBytes = bytes % kLevelRecordSize;
    return report;
  }
  // The buffer is full: what follows is counted from the size. A file
  // that grew or shrank meanwhile still reports at least the record seen.
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  const std::uintmax_t onFile = size >= bytes ? size / kLevelRecordSize : complete;
  report.ignoredRecords = onFile > kMaxLevels ? onFile - kMaxLevels : 1;
  report.trailingBytes = size >= bytes ? size % kLevelRecordSize : 0;
  return report;
}

LevelSaveResult SaveLevelFile(const std::filesystem::path& file, const LevelTable& table, const LevelRecord& work) {
  using SaveStatus = LevelSaveResult::Status;
  if (work.goal == work.start) return {SaveStatus::EqualLayouts, 0, {}};
  const auto empty = [](const Layout& layout) {
    return std::all_of(layout.cells.begin(), layout.cells.end(), [](StoneKind kind) { return kind == kEmpty; });
  };
  if (empty(work.start)) return {SaveStatus::EmptyStart, 0, {}};
  if (empty(work.goal)) return {SaveStatus::EmptyGoal, 0, {}};
  if (table.count > kMaxLevels) return {SaveStatus::IoError, EOVERFLOW, ReasonText(EOVERFLOW)};

  const auto* first = reinterpret_cast<const std::byte*>(table.records.data());
  const std::span<const std::byte> content(first, table.count * kLevelRecordSize);
  const FileError error = WriteFileReplacing(file, content);
  switch (error.kind) {
    case FileError::Kind::None: return {SaveStatus::Saved, 0, {}};
    case FileError::Kind::Io: return {SaveStatus::IoError, error.error, error.reason};
    default: return {SaveStatus::CannotCreate, error.error, error.reason};
  }
}

}  // namespace prism
