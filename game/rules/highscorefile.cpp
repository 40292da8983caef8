/*
 * Moves the high-score table between a file and memory as one raw block of kHighScoreTableSize
 * bytes, with no parsing of its own; a file that cannot be opened gives an empty table.
 */
#include "game/rules/highscorefile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace prism {

HighScoreReadResult ReadHighScoreFile(const std::filesystem::path& file, HighScoreTable& table) {
  FileContent content = ReadFileBounded(file, kHighScoreTableSize);
  if (content.error.kind == FileError::Kind::CannotOpen) {
    table.Clear();
    return {std::move(content.error), 0};
  }
  // Zeroed first, so after a short or failed read every byte that did not arrive stays zero.
  std::array<std::byte, kHighScoreTableSize> raw{};
  std::copy(content.bytes.begin(), content.bytes.end(), raw.begin());
  table = HighScoreTable::FromBytes(raw);
  return {std::move(content.error), content.bytes.size()};
}

FileError WriteHighScoreFile(const std::filesystem::path& file, const HighScoreTable& table) {
  const std::array<std::byte, kHighScoreTableSize> bytes = table.Bytes();
  return WriteFileReplacing(file, bytes);
}

}  // namespace prism
