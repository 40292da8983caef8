/*
 * Converts a level's goal and start layouts to and from the plain text form. FormatLevelText
 * writes the header, the goal rows, a blank line, then the start rows. ParseLevelText splits the
 * text into numbered lines, trims them and skips blank ones, and wants the header before any row.
 * It then reads 2 * kBoardSide rows, goal first, and records each row's line and each cell's
 * column, so every refusal can say where the text went wrong.
 */
#include "core/leveltext.h"

#include <array>
#include <cstdio>
#include <vector>

namespace prism {
namespace {

// Goal rows come first, then start rows; a row index below kBoardSide is a goal row.
constexpr int kRows = 2 * kBoardSide;
// Any trimmed line that begins with this counts as a header, so a second level or another version
// is named as such rather than refused as a bad row.
constexpr std::string_view kHeaderStem = "Prismatika-Level";
constexpr StoneKind kHighestWritable = 35;

// Digits stand for 1 to 9 and letters for 10 on: kind 12 gives 'A' + 2 = 'C', and kind 35 gives
// 'Z'.
char CellChar(StoneKind kind) {
  if (kind == kEmpty) return '.';
  if (kind <= 9) return static_cast<char>('0' + kind);
  return static_cast<char>('A' + (kind - 10));
}

// Reverses CellChar and takes small letters as capitals, so 'c' is 12; '0' and every other
// character give nothing.
std::optional<StoneKind> CellKind(char c) {
  if (c == '.') return kEmpty;
  if (c >= '1' && c <= '9') return static_cast<StoneKind>(c - '0');
  if (c >= 'A' && c <= 'Z') return static_cast<StoneKind>(c - 'A' + 10);
  if (c >= 'a' && c <= 'z') return static_cast<StoneKind>(c - 'a' + 10);
  return std::nullopt;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
// A UTF-8 continuation byte, 10xxxxxx; every other byte starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One line of the text without its ending, and its number from 1.
struct Line {
  std::string_view text;
  int number = 0;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  int number = 1;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back({text.substr(start, i - start), number++});
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Characters, not bytes: a letter from outside ASCII is one column.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// How an unknown character is named in a message: itself when it can be
// shown, else its byte value, so the message stays valid text.
std::string CharacterName(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest.front());
  char hex[8];
  if (lead < 0x20 || lead == 0x7F) {
    std::snprintf(hex, sizeof hex, "0x%02X", lead);
    return hex;
  }
  std::size_t length = 1;
  // Lead bytes C2 to DF, E0 to EF and F0 to F4 begin 2-, 3- and 4-byte sequences; any other byte
  // from 0x80 up keeps length 1 and is not whole.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  bool whole = lead < 0x80 || length > 1;
  // The character is whole only if all its continuation bytes are present, so a cut-off or stray
  // byte is shown in hex rather than as broken text.
  for (std::size_t i = 1; whole && i < length; ++i) whole = i < rest.size() && IsContinuation(rest[i]);
  if (!whole) {
    std::snprintf(hex, sizeof hex, "0x%02X", lead);
    return hex;
  }
  return "\u201E" + std::string(rest.substr(0, length)) + "\u201C";
}

std::string RowName(int row) {
  const char* pattern = row < kBoardSide ? QT_TRANSLATE_NOOP("prism", "Ziel, Reihe %1")
                                         : QT_TRANSLATE_NOOP("prism", "Start, Reihe %1");
  // Gives the row number within its own layout, counting from 1: with a side of 9, row 10 becomes
  // "Start, Reihe 2".
  return Filled(Translated(pattern), {std::to_string(row % kBoardSide + 1)});
}

LevelTextResult Refused(std::string error) { return {std::nullopt, std::move(error)}; }

std::string At(const Line& line) { return std::to_string(line.number); }

// The same stones in both layouts, and the empty cells in the same places:
// a move only swaps two stones, so anything else could never be solved.
std::optional<std::string> LayoutsDisagree(const LevelRecord& level, const std::array<Line, kRows>& rows,
                                           const std::array<std::array<int, kBoardSide>, kRows>& columns) {
  // Counts each kind value in both layouts; value 0 is not compared, and the lowest kind whose
  // counts differ is reported.
  std::array<int, 256> goal{}, start{};
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    ++goal[level.goal[cell]];
    ++start[level.start[cell]];
  }
  for (int kind = 1; kind < 256; ++kind) {
    if (goal[static_cast<std::size_t>(kind)] == start[static_cast<std::size_t>(kind)]) continue;
    return Filled(Translated(QT_TRANSLATE_NOOP(
                      "prism", "Ziel und Start enthalten verschiedene Steine: „%1“ steht im Ziel %2-mal, im Start %3-mal.")),
                  {std::string(1, CellChar(static_cast<StoneKind>(kind))),
                   std::to_string(goal[static_cast<std::size_t>(kind)]),
                   std::to_string(start[static_cast<std::size_t>(kind)])});
  }
  // Equal counts can still put empty cells in different places; this pass finds the first such
  // cell.
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    if ((level.goal[cell] == kEmpty) == (level.start[cell] == kEmpty)) continue;
    // The cell is reported at its place in the start rows, using the line and column recorded
    // there.
    const int row = kBoardSide + RowOf(cell);
    return Filled(Translated(QT_TRANSLATE_NOOP(
                      "prism", "Zeile %1, Spalte %2 (%3): Ein Feld ist nur in einem der beiden Bilder leer; "
                               "Züge tauschen nur Steine, also muss es in beiden leer sein.")),
                  {At(rows[static_cast<std::size_t>(row)]),
                   std::to_string(columns[static_cast<std::size_t>(row)][static_cast<std::size_t>(ColumnOf(cell))]),
                   RowName(row)});
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FormatLevelText(const LevelRecord& level) {
  std::string text(kLevelTextHeader);
  text += '\n';
  const auto addLayout = [&text](const Layout& layout) {
    for (int row = 0; row < kBoardSide; ++row) {
      for (int column = 0; column < kBoardSide; ++column) text += CellChar(layout[CellAt(row, column)]);
      text += '\n';
    }
  };
  // Checked before any row is written, so an unwritable value yields nothing rather than a partial
  // text.
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    if (level.goal[cell] > kHighestWritable || level.start[cell] > kHighestWritable) return std::nullopt;
  }
  addLayout(level.goal);
  text += '\n';
  addLayout(level.start);
  return text;
}

LevelTextResult ParseLevelText(std::string_view text) {
  if (text.size() > kLevelTextMaxBytes) {
    return Refused(Filled(Translated(QT_TRANSLATE_NOOP("prism", "Der Text ist mit %1 Bytes zu lang für einen Level.")),
                          {std::to_string(text.size())}));
  }
  const std::string header(kLevelTextHeader);
  bool headerSeen = false;
  int rowCount = 0;
  LevelRecord level;
  std::array<Line, kRows> rows{};
  // Where each cell's character stood, for the messages about cells.
  std::array<std::array<int, kBoardSide>, kRows> columns{};
  for (const Line& line : SplitLines(text)) {
    const std::string_view content = Trimmed(line.text);
    if (content.empty()) continue;
    // Tested before the row checks, so a second header is reported as a second level even after
    // all rows are read.
    if (content.starts_with(kHeaderStem)) {
      if (headerSeen) {
        return Refused(Filled(Translated(QT_TRANSLATE_NOOP(
                                  "prism", "Zeile %1: Hier beginnt ein zweiter Level; eingefügt wird nur ein Level auf einmal.")),
                              {At(line)}));
      }
      if (content != kLevelTextHeader) {
        return Refused(Filled(Translated(QT_TRANSLATE_NOOP(
                                  "prism", "Zeile %1: Diese Fassung des Level-Textes ist unbekannt; gelesen wird „%2“.")),
                              {At(line), header}));
      }
      headerSeen = true;
      continue;
    }
    if (!headerSeen) {
      return Refused(Filled(Translated(QT_TRANSLATE_NOOP("prism", "Zeile %1: Ein Level beginnt mit der Zeile „%2“.")),
                            {At(line), header}));
    }
    // Any non-blank line after the last row that is not a header stops reading here.
    if (rowCount == kRows) {
      return Refused(Filled(Translated(QT_TRANSLATE_NOOP(
                                "prism", "Zeile %1: Nach den 18 Reihen des Levels folgt weiterer Text.")),
                            {At(line)}));
    }
    const int length = CharacterCount(content);
    if (length != kBoardSide) {
      return Refused(Filled(Translated(QT_TRANSLATE_NOOP(
                                "prism", "Zeile %1 (%2): Eine Reihe hat 9 Zeichen, diese hat %3.")),
                            {At(line), RowName(rowCount), std::to_string(length)}));
    }
    // Counts the characters of the blanks trimmed from the front, so columns are numbered from the
    // start of the line, from 1. In "  ...x....." the 'x' at content index 3 is column 2 + 3 + 1 =
    // 6.
    const int indent = CharacterCount(line.text.substr(0, static_cast<std::size_t>(content.data() - line.text.data())));
    Layout& layout = rowCount < kBoardSide ? level.goal : level.start;
    for (int column = 0; column < kBoardSide; ++column) {
      // This indexes by byte although the length was counted in characters. The content holds at
      // least kBoardSide bytes, and CellKind refuses the first non-ASCII byte. So every byte
      // before it is one character, and its index equals its column.
      const char c = content[static_cast<std::size_t>(column)];
      const std::optional<StoneKind> kind = CellKind(c);
      if (!kind) {
        return Refused(Filled(Translated(QT_TRANSLATE_NOOP(
                                  "prism", "Zeile %1, Spalte %2 (%3): Unbekanntes Zeichen %4; erlaubt sind „.“ für ein "
                                           "leeres Feld und 1 bis 9, A bis Z für die Steine.")),
                              {At(line), std::to_string(indent + column + 1), RowName(rowCount),
                               CharacterName(content.substr(static_cast<std::size_t>(column)))}));
      }
      layout[CellAt(rowCount % kBoardSide, column)] = *kind;
      columns[static_cast<std::size_t>(rowCount)][static_cast<std::size_t>(column)] = indent + column + 1;
    }
    rows[static_cast<std::size_t>(rowCount)] = line;
    ++rowCount;
  }
  // Empty text also ends here, because its single empty line is skipped.
  if (!headerSeen) {
    return Refused(Filled(Translated(QT_TRANSLATE_NOOP("prism", "Der Text enthält keinen Level: Die Zeile „%1“ fehlt.")),
                          {header}));
  }
  if (rowCount < kRows) {
    return Refused(Filled(Translated(QT_TRANSLATE_NOOP(
                              "prism", "Der Text endet nach %1 von 18 Reihen (9 für das Ziel, dann 9 für den Start).")),
                          {std::to_string(rowCount)}));
  }
  if (std::optional<std::string> disagreement = LayoutsDisagree(level, rows, columns)) return Refused(*disagreement);
  return {level, {}};
}

}  // namespace prism
