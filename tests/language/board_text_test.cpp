/*
 * Checks the spoken texts the rules build for cells, the goal, differences from the goal and
 * watched moves, once per language, against the exact German and English wording. Layouts are
 * built from a few cell/kind pairs, and each case's text is produced lazily by a lambda, so it is
 * only made after the language for the run is set. The expected strings also fix the cell
 * numbering: cells count from 1, nine to a row, so cell 41 is row 5, column 5 and cell 81 the last
 * corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/boardtext.h"
#include "scoped_language.h"

// The board's spoken texts are built by the rules, without a window; here
// they meet the catalogue the programs ship.
namespace prism::testing_support {
namespace {

// The kinds are named after the words the expected texts use for them; the numbers are the rules'
// own kind values.
constexpr StoneKind kVertical = 2, kUp = 3, kDown = 4, kRight = 6, kImmovable = 13;

// Starts from an all-empty layout and sets only the listed cells; if a cell is listed twice, the
// later kind wins.
Layout LayoutOf(std::initializer_list<std::pair<CellIndex, StoneKind>> stones) {
  Layout layout{};
  for (const auto& [cell, kind] : stones) layout[cell] = kind;
  return layout;
}

// The name labels a failing case, and make is only called inside the test body, after the language
// is set.
struct TextCase {
  std::string name;
  std::string german;
  std::string english;
  std::function<std::string()> make;
};

// Parameterised over the language, so every case runs once in German and once in English.
class BoardTextTest : public ::testing::TestWithParam<Language> {};

TEST_P(BoardTextTest, CellsRingChoiceGoalRowsAndDifferencesInTheProgramsLanguage) {
  // The language stays set until the scope ends; other tests rely on it going back to German
  // afterwards.
  ScopedLanguage scoped(GetParam());
  const bool german = GetParam() == Language::German;
  // A pending ring choice between cell 32 (row 4, column 5) and cell 50 (row 6, column 5); with
  // it, a cell text gains "with a ring" on the ringed cell and names the open choice from any
  // cell.
  MoveState ring{};
  ring.ringPlus = 32;
  ring.ringMinus = 50;
  const std::vector<TextCase> cases = {
      {"cell", "Zeile 5, Spalte 5: Stein mit Doppelpfeil nach oben und unten",
       "Row 5, column 5: Stone with a double arrow up and down",
       [] { return CellText(41, LayoutOf({{41, kVertical}}), MoveState{}); }},
      {"empty cell in the last corner", "Zeile 9, Spalte 9: leer", "Row 9, column 9: empty",
       [] { return CellText(81, Layout{}, MoveState{}); }},
      {"immovable value", "Zeile 1, Spalte 3: unbeweglicher Stein", "Row 1, column 3: immovable stone",
       [] { return CellText(3, LayoutOf({{3, kImmovable}}), MoveState{}); }},
      {"ring on the cell", "Zeile 4, Spalte 5: Stein mit Pfeil nach unten, mit Ring. Wahl offen: Zeile 4, Spalte 5 oder Zeile 6, Spalte 5",
       "Row 4, column 5: Stone with an arrow down, with a ring. Choice open: Row 4, column 5 or Row 6, column 5",
       [&] { return CellText(32, LayoutOf({{32, kDown}, {41, kVertical}, {50, kUp}}), ring); }},
      {"choice open elsewhere", "Zeile 5, Spalte 5: Stein mit Doppelpfeil nach oben und unten. Wahl offen: Zeile 4, Spalte 5 oder Zeile 6, Spalte 5",
       "Row 5, column 5: Stone with a double arrow up and down. Choice open: Row 4, column 5 or Row 6, column 5",
       [&] { return CellText(41, LayoutOf({{32, kDown}, {41, kVertical}, {50, kUp}}), ring); }},
      {"goal rows", "Ziel, 3 Steine. Zeile 1: Spalte 1 Stein mit Pfeil nach oben, Spalte 9 Stein mit Pfeil nach rechts. Zeile 9: Spalte 1 Stein mit Pfeil nach unten",
       "Goal, 3 stones. Row 1: column 1 Stone with an arrow up, column 9 Stone with an arrow right. Row 9: column 1 Stone with an arrow down",
       [] { return GoalText(LayoutOf({{1, kUp}, {9, kRight}, {73, kDown}})); }},
      {"one stone", "Ziel, ein Stein. Zeile 1: Spalte 2 Stein mit Pfeil nach oben",
       "Goal, one stone. Row 1: column 2 Stone with an arrow up",
       [] { return GoalText(LayoutOf({{2, kUp}})); }},
      {"empty goal", "Ziel: leer", "Goal: empty", [] { return GoalText(Layout{}); }},
      {"one difference", "Ein Feld anders als im Ziel: Zeile 1, Spalte 1: leer, im Ziel Stein mit Pfeil nach oben",
       "One cell differs from the goal: Row 1, column 1: empty, in the goal Stone with an arrow up",
       [] { return DifferenceText(Layout{}, LayoutOf({{1, kUp}})); }},
      {"two differences in cell order",
       "2 Felder anders als im Ziel: Zeile 1, Spalte 2: Stein mit Pfeil nach unten, im Ziel Stein mit Pfeil nach oben; "
       "Zeile 9, Spalte 9: Stein mit Pfeil nach oben, im Ziel Stein mit Pfeil nach unten",
       "2 cells differ from the goal: Row 1, column 2: Stone with an arrow down, in the goal Stone with an arrow up; "
       "Row 9, column 9: Stone with an arrow up, in the goal Stone with an arrow down",
       [] { return DifferenceText(LayoutOf({{2, kDown}, {81, kUp}}), LayoutOf({{2, kUp}, {81, kDown}})); }},
      {"no difference", "Alle Felder wie im Ziel", "All cells as in the goal",
       [] { return DifferenceText(LayoutOf({{1, kUp}}), LayoutOf({{1, kUp}})); }},
      {"watched move", "Zug 3: Zeile 4, Spalte 5 nach rechts", "Move 3: Row 4, column 5 goes right",
       [] { return WatchStepText(3, MoveOutcome{MoveResult::Moved, 1, 32, 0}, MoveState{}); }},
      {"watched diagonal move", "Zug 12: Zeile 9, Spalte 9 nach links oben", "Move 12: Row 9, column 9 goes up-left",
       [] { return WatchStepText(12, MoveOutcome{MoveResult::Moved, -10, 81, 0}, MoveState{}); }},
      {"watched choice", "Zug 2: Ringe auf Zeile 4, Spalte 5 und Zeile 6, Spalte 5",
       "Move 2: rings on Row 4, column 5 and Row 6, column 5",
       [&] { return WatchStepText(2, MoveOutcome{MoveResult::ChoiceOffered}, ring); }},
      {"watched step that changed nothing", "", "",
       [] { return WatchStepText(1, MoveOutcome{}, MoveState{}); }},
  };
  // The diagonal case shows how a move's step is read: -10 is one row of nine up and one column
  // left, giving "up-left", while +1 is "right". A step that changed nothing must give an empty
  // text in both languages.
  for (const TextCase& c : cases) EXPECT_EQ(c.make(), german ? c.german : c.english) << c.name;
}

// Each kind has words of its own, so no two stones sound alike.
TEST_P(BoardTextTest, EveryKindIsSpokenDifferently) {
  // Every kind value from 0 through kKindCount + 1 must give a non-empty text that no earlier
  // value gave. This includes the values at and just past the count.
  ScopedLanguage scoped(GetParam());
  std::vector<std::string> seen;
  for (int kind = 0; kind <= kKindCount + 1; ++kind) {
    const std::string text = KindText(static_cast<StoneKind>(kind));
    EXPECT_FALSE(text.empty()) << kind;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << kind << ": " << text;
    seen.push_back(text);
  }
}

// The language names become part of the test names, so a failure shows which language broke.
INSTANTIATE_TEST_SUITE_P(BothLanguages, BoardTextTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace prism::testing_support
