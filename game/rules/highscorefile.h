#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/filesystem.h"
#include "game/rules/highscoretable.h"

namespace prism {

struct HighScoreReadResult {
  // CannotOpen: missing, unopenable or no regular file, the empty list;
  // Io: a read failed, the table holds what came before.
  FileError error;
  // 160 when the list was read whole (a longer file's rest is ignored);
  // fewer without an error: the file is short, zeros after them.
  std::size_t bytesRead = 0;

  bool IsShort() const { return !error && bytesRead < kHighScoreTableSize; }
};

// Fills `table` from the file; whatever the status, the table holds every
// byte that could be read and zeros after them.
HighScoreReadResult ReadHighScoreFile(const std::filesystem::path& file, HighScoreTable& table);

// Replaces the file with exactly the 160 bytes of the table; a failure
// leaves the previous file as it was.
FileError WriteHighScoreFile(const std::filesystem::path& file, const HighScoreTable& table);

}  // namespace prism
