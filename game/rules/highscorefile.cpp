#include "game/rules/highscorefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace prism {

HighScoreReadResult ReadHighScoreFile(const std::filesystem::path& file, HighScoreTable& table) {
  table.Clear();
  HighScoreReadResult result;
  // Non-blocking, so that a FIFO in the file's place cannot hang the start.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.status = HighScoreReadResult::Status::NotOpened;
    result.reason = ReasonText(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = HighScoreReadResult::Status::NotOpened;
    result.reason = kNotARegularFileText;
    return result;
  }

  std::array<std::byte, kHighScoreTableSize> raw{};
  while (result.bytesRead < raw.size()) {
    const ssize_t got = ::read(fd, raw.data() + result.bytesRead, raw.size() - result.bytesRead);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.status = HighScoreReadResult::Status::ReadError;
      result.reason = ReasonText(errno);
      break;
    }
    if (got == 0) {
      result.status = HighScoreReadResult::Status::Short;
      break;
    }
    result.bytesRead += static_cast<std::size_t>(got);
  }
  ::close(fd);
  table = HighScoreTable::FromBytes(raw);
  return result;
}

FileError WriteHighScoreFile(const std::filesystem::path& file, const HighScoreTable& table) {
  const std::array<std::byte, kHighScoreTableSize> bytes = table.Bytes();
  return WriteFileReplacing(file, bytes);
}

}  // namespace prism
