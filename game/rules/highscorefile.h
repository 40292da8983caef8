#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/filesystem.h"
#include "game/rules/highscoretable.h"

namespace prism {

struct HighScoreReadResult {
  enum class Status {
    Loaded,     // 160 bytes read (a longer file's rest is ignored)
    NotOpened,  // missing, unopenable or no regular file: the empty list
    Short,      // fewer than 160 bytes: the table holds them, zeros after
    ReadError,  // a read failed: the table holds what came before
  };
  Status status = Status::Loaded;
  std::size_t bytesRead = 0;
  std::string reason;  // the system's words for NotOpened and ReadError
};

// Fills `table` from the file; whatever the status, the table holds every
// byte that could be read and zeros after them.
HighScoreReadResult ReadHighScoreFile(const std::filesystem::path& file, HighScoreTable& table);

// Replaces the file with exactly the 160 bytes of the table; a failure
// leaves the previous file as it was.
FileError WriteHighScoreFile(const std::filesystem::path& file, const HighScoreTable& table);

}  // namespace prism
