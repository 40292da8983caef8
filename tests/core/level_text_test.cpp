/*
 * Tests the text form of a level. FormatLevelText writes the header line Prismatika-Level 1, nine
 * goal rows, a blank line and nine start rows. ParseLevelText reads such a text back, or returns a
 * German message that names the line, column, side and row at fault. A row has nine characters:
 * '.' for an empty cell, digits for kinds 1 to 9 and letters from A for 10 upward, so 12 is C.
 * Every shipped level must survive a round trip unchanged.
 */
#include "core/leveltext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/levelfile.h"

namespace prism {
namespace {

// The shipped prism.dat is read from this folder.
const std::filesystem::path kDataDir = PRISM_DATA_DIR;

// Goal: a down stone over a right stone in the top-left corner, kind 12 at the
// end of the first row; the start has the first two swapped.
LevelRecord SmallLevel() {
  LevelRecord level;
  // Cells count from 1 along the rows, so cell 9 ends row 0 and cell 10 starts row 1.
  level.goal[1] = 4;
  level.goal[10] = 6;
  level.goal[9] = 12;
  level.start[1] = 6;
  level.start[10] = 4;
  level.start[9] = 12;
  return level;
}

const std::string kEmptyRow = ".........\n";

std::string Rows(int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += kEmptyRow;
  return rows;
}

// The small level's text, built by hand, so the format itself is pinned.
const std::string kSmallText = "Prismatika-Level 1\n4.......C\n6........\n" + Rows(7) + "\n6.......C\n4........\n" + Rows(7);

TEST(LevelText, SmallLevelIsWrittenAsDocumented) {
  // FormatLevelText returns an optional, which compares equal only when it holds this string.
  EXPECT_EQ(FormatLevelText(SmallLevel()), kSmallText);
}

TEST(LevelText, EveryShippedLevelComesBackUnchanged) {
  LevelTable levels;
  ASSERT_EQ(ReadLevelFile(kDataDir / "prism.dat", levels, false).error.kind, FileError::Kind::None);
  // The shipped file must hold exactly 99 levels.
  ASSERT_EQ(levels.count, 99);
  for (int n = 1; n <= levels.count; ++n) {
    const std::optional<std::string> text = FormatLevelText(levels[n]);
    ASSERT_TRUE(text) << "level " << n;
    const LevelTextResult back = ParseLevelText(*text);
    ASSERT_TRUE(back.level) << "level " << n << ": " << back.error;
    EXPECT_EQ(*back.level, levels[n]) << "level " << n;
  }
}

// A text re-wrapped by a mail program or indented in a post still reads.
TEST(LevelText, LineEndingsBlankLinesAndSpacesAroundLinesAreIgnored) {
  std::string crlf;
  // Builds three variants: CRLF endings, CR-only endings, and each line indented, padded and
  // followed by an empty line.
  for (const char c : kSmallText) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string cr = kSmallText;
  for (char& c : cr) c = c == '\n' ? '\r' : c;
  std::string indented = "\n\n";
  std::size_t start = 0;
  while (start < kSmallText.size()) {
    const std::size_t end = kSmallText.find('\n', start);
    indented += "  \t" + kSmallText.substr(start, end - start) + "   \n\n";
    start = end + 1;
  }
  std::string lower = kSmallText;
  // A lower-case letter reads as its capital.
  lower.replace(lower.find('C'), 1, "c");
  for (const std::string& text : {crlf, cr, indented + "\n \n", lower}) {
    const LevelTextResult result = ParseLevelText(text);
    ASSERT_TRUE(result.level) << result.error << "\nin:\n" << text;
    EXPECT_EQ(*result.level, SmallLevel());
  }
}

TEST(LevelText, ValuesAboveTwelveUpTo35AreLettersAndHigherOnesHaveNoText) {
  LevelRecord level = SmallLevel();
  level.goal[81] = 13;
  level.start[81] = 13;
  level.goal[80] = 35;
  level.start[80] = 35;
  const std::optional<std::string> text = FormatLevelText(level);
  ASSERT_TRUE(text);
  // 13 and 35 become D and Z at the end of the last goal row.
  EXPECT_NE(text->find(".......ZD\n"), std::string::npos) << *text;
  EXPECT_EQ(ParseLevelText(*text).level, level);

  level.goal[81] = 36;
  level.start[81] = 36;
  // 36 has no character, so no text is formed.
  EXPECT_FALSE(FormatLevelText(level));
}

struct BadText {
  const char* name;
  std::string text;
  std::string message;
};

std::string WithRow(int line, const std::string& row) {
  std::string text = kSmallText;
  std::size_t at = 0;
  for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
  text.replace(at, text.find('\n', at) - at, row);
  return text;
}

TEST(LevelText, TextThatIsNoLevelIsRefusedSayingWhatAndWhere) {
  const std::vector<BadText> cases = {
      {"empty", "", "Der Text enthält keinen Level: Die Zeile „Prismatika-Level 1“ fehlt."},
      {"blank", " \n\t\r\n", "Der Text enthält keinen Level: Die Zeile „Prismatika-Level 1“ fehlt."},
      {"prose before the level", "Hallo,\n" + kSmallText, "Zeile 1: Ein Level beginnt mit der Zeile „Prismatika-Level 1“."},
      {"other version", "\nPrismatika-Level 2\n" + Rows(18),
       "Zeile 2: Diese Fassung des Level-Textes ist unbekannt; gelesen wird „Prismatika-Level 1“."},
      {"short row", WithRow(3, "6......."), "Zeile 3 (Ziel, Reihe 2): Eine Reihe hat 9 Zeichen, diese hat 8."},
      {"long row", WithRow(14, "6.......C."), "Zeile 14 (Start, Reihe 3): Eine Reihe hat 9 Zeichen, diese hat 10."},
      {"spaces inside a row", WithRow(4, ". . . . . . . . ."), "Zeile 4 (Ziel, Reihe 3): Eine Reihe hat 9 Zeichen, diese hat 17."},
      {"unknown character", WithRow(5, "  ...*....."),
       "Zeile 5, Spalte 6 (Ziel, Reihe 4): Unbekanntes Zeichen „*“; erlaubt sind „.“ für ein leeres Feld und 1 bis 9, "
       "A bis Z für die Steine."},
      {"umlaut", WithRow(5, "ä........"),
       "Zeile 5, Spalte 1 (Ziel, Reihe 4): Unbekanntes Zeichen „ä“; erlaubt sind „.“ für ein leeres Feld und 1 bis 9, "
       "A bis Z für die Steine."},
      {"control character", WithRow(5, "...\x01....."),
       "Zeile 5, Spalte 4 (Ziel, Reihe 4): Unbekanntes Zeichen 0x01; erlaubt sind „.“ für ein leeres Feld und 1 bis 9, "
       "A bis Z für die Steine."},
      {"broken UTF-8", WithRow(5, "\xC3........"),
       "Zeile 5, Spalte 1 (Ziel, Reihe 4): Unbekanntes Zeichen 0xC3; erlaubt sind „.“ für ein leeres Feld und 1 bis 9, "
       "A bis Z für die Steine."},
      {"too few rows", "Prismatika-Level 1\n" + Rows(17),
       "Der Text endet nach 17 von 18 Reihen (9 für das Ziel, dann 9 für den Start)."},
      {"two levels", kSmallText + "\n" + kSmallText,
       "Zeile 22: Hier beginnt ein zweiter Level; eingefügt wird nur ein Level auf einmal."},
      {"text after the level", kSmallText + "Grüße\n", "Zeile 21: Nach den 18 Reihen des Levels folgt weiterer Text."},
      {"different stones", WithRow(12, "6.......B"),
       "Ziel und Start enthalten verschiedene Steine: „B“ steht im Ziel 0-mal, im Start 1-mal."},
      {"empty cells in other places", WithRow(13, ".4......."),
       "Zeile 13, Spalte 1 (Start, Reihe 2): Ein Feld ist nur in einem der beiden Bilder leer; Züge tauschen nur "
       "Steine, also muss es in beiden leer sein."},
      {"too long", kSmallText + std::string(kLevelTextMaxBytes, ' '), "Der Text ist mit 65736 Bytes zu lang für einen Level."},
  };
  // The too-long text is 200 bytes of kSmallText plus kLevelTextMaxBytes spaces, which would
  // otherwise read as ignorable blank space, so the size limit alone refuses it.
  for (const BadText& bad : cases) {
    const LevelTextResult result = ParseLevelText(bad.text);
    EXPECT_FALSE(result.level) << bad.name;
    EXPECT_EQ(result.error, bad.message) << bad.name;
  }
}

}  // namespace
}  // namespace prism
