#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/translatable.h"

namespace prism {

// A level as plain text, for passing it on in a mail or a forum post:
//
//   Prismatika-Level 1
//   ...1.....        nine rows of the goal, top row first
//   ...              (nine lines of nine characters)
//                    an optional blank line
//   .1.......        nine rows of the start
//   ...
//
// One character per cell: "." an empty cell, "1" to "9" the kinds 1 to 9,
// "A", "B", "C" the kinds 10 to 12. Values above 12, which level files may
// hold as immovable stones, go on in the same way: "D" is 13 up to "Z" for
// 35; a level holding a value above 35 has no text form. Reading takes
// small letters as capitals, any line ending (LF, CR LF, CR), blank lines
// and spaces or tabs around every line, so a re-wrapped or indented text
// still reads.
inline constexpr std::string_view kLevelTextHeader = "Prismatika-Level 1";
// Longer texts are refused without being looked at further.
inline constexpr std::size_t kLevelTextMaxBytes = 64 * 1024;

// The text of `level`, lines ending in "\n"; nothing when a cell holds a
// value above 35.
std::optional<std::string> FormatLevelText(const LevelRecord& level);

struct LevelTextResult {
  std::optional<LevelRecord> level;
  // Without a level: what is wrong and where, in the language of the run.
  std::string error;
};

// Reads exactly one level. Refuses, saying the line and column, a text
// without the header, with a row of another length, with an unknown
// character, with too few rows or more text after the level (a second level
// included), and a level whose goal and start do not hold the same stones.
LevelTextResult ParseLevelText(std::string_view text);

inline constexpr const char* kNoLevelTextText = QT_TRANSLATE_NOOP("prism", "Der Level enthält Werte über 35 und lässt sich nicht als Text schreiben.");

}  // namespace prism
