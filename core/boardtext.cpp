/*
 * Turns board state into the phrases a screen reader speaks. Each phrase passes through
 * Translated, with its German source marked by QT_TRANSLATE_NOOP, and Filled puts numbers and
 * sub-phrases into its %1 and %2 slots. PlaceText and KindText are the building blocks that the
 * other functions compose, and Joined stitches lists of them together. No state is kept, so the
 * functions can be called in any order.
 */
#include "core/boardtext.h"

#include <vector>

#include "core/translatable.h"

namespace prism {
namespace {

// Puts the separator only between parts, so no parts give an empty string and one part comes back
// unchanged. Because it checks the text built so far, an empty leading part is followed by no
// separator.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// Where a stone went, in words: the offset between the two cells it swapped.
std::string DirectionText(int offset) {
  // Rows lie kBoardSide cells apart, so plus or minus kBoardSide is one row down or up, plus or
  // minus 1 is one column, and their sums are the diagonals. Any other offset gives an empty
  // string.
  switch (offset) {
    case -kBoardSide: return Translated(QT_TRANSLATE_NOOP("prism", "nach oben"));
    case kBoardSide: return Translated(QT_TRANSLATE_NOOP("prism", "nach unten"));
    case -1: return Translated(QT_TRANSLATE_NOOP("prism", "nach links"));
    case 1: return Translated(QT_TRANSLATE_NOOP("prism", "nach rechts"));
    case -kBoardSide - 1: return Translated(QT_TRANSLATE_NOOP("prism", "nach links oben"));
    case kBoardSide + 1: return Translated(QT_TRANSLATE_NOOP("prism", "nach rechts unten"));
    case -kBoardSide + 1: return Translated(QT_TRANSLATE_NOOP("prism", "nach rechts oben"));
    case kBoardSide - 1: return Translated(QT_TRANSLATE_NOOP("prism", "nach links unten"));
    default: return {};
  }
}

}  // namespace

// kEmpty is matched first; every value the switch does not list falls to the immovable wording.
std::string KindText(StoneKind kind) {
  switch (kind) {
    case kEmpty: return Translated(QT_TRANSLATE_NOOP("prism", "leer"));
    case 1: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Doppelpfeil nach links und rechts"));
    case 2: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Doppelpfeil nach oben und unten"));
    case 3: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach oben"));
    case 4: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach unten"));
    case 5: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach links"));
    case 6: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach rechts"));
    case 7: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Doppelpfeil nach links oben und rechts unten"));
    case 8: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Doppelpfeil nach rechts oben und links unten"));
    case 9: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach links oben"));
    case 10: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach rechts unten"));
    case 11: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach rechts oben"));
    case 12: return Translated(QT_TRANSLATE_NOOP("prism", "Stein mit Pfeil nach links unten"));
    default: return Translated(QT_TRANSLATE_NOOP("prism", "unbeweglicher Stein"));
  }
}

// RowOf and ColumnOf count from 0 and the words count from 1, so row 3, column 4 reads Zeile 4,
// Spalte 5.
std::string PlaceText(CellIndex cell) {
  return Filled(Translated(QT_TRANSLATE_NOOP("prism", "Zeile %1, Spalte %2")),
                {std::to_string(RowOf(cell) + 1), std::to_string(ColumnOf(cell) + 1)});
}

std::string CellText(CellIndex cell, const Layout& layout, const MoveState& moves) {
  std::string text = PlaceText(cell) + ": " + KindText(layout[cell]);
  // Both rings at 0 means no choice is pending, and the cell is described alone.
  if (moves.ringPlus == 0 && moves.ringMinus == 0) return text;
  // While a choice is pending, the two ring cells say so, and every cell, ringed or not, ends with
  // the two places to choose between.
  if (cell == moves.ringPlus || cell == moves.ringMinus) text += Translated(QT_TRANSLATE_NOOP("prism", ", mit Ring"));
  return text + Filled(Translated(QT_TRANSLATE_NOOP("prism", ". Wahl offen: %1 oder %2")),
                       {PlaceText(moves.ringPlus), PlaceText(moves.ringMinus)});
}

std::string GoalText(const Layout& goal) {
  std::vector<std::string> rows;
  // Counted apart from rows because one row can hold several stones; it picks the empty, singular
  // or plural wording.
  int stones = 0;
  for (int row = 0; row < kBoardSide; ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < kBoardSide; ++column) {
      const CellIndex cell = CellAt(row, column);
      if (goal[cell] == kEmpty) continue;
      ++stones;
      cells.push_back(Filled(Translated(QT_TRANSLATE_NOOP("prism", "Spalte %1 %2")),
                             {std::to_string(column + 1), KindText(goal[cell])}));
    }
    if (!cells.empty()) {
      rows.push_back(Filled(Translated(QT_TRANSLATE_NOOP("prism", "Zeile %1: %2")),
                            {std::to_string(row + 1), Joined(cells, ", ")}));
    }
  }
  if (stones == 0) return Translated(QT_TRANSLATE_NOOP("prism", "Ziel: leer"));
  const std::string list = Joined(rows, ". ");
  if (stones == 1) return Filled(Translated(QT_TRANSLATE_NOOP("prism", "Ziel, ein Stein. %1")), {list});
  return Filled(Translated(QT_TRANSLATE_NOOP("prism", "Ziel, %1 Steine. %2")), {std::to_string(stones), list});
}

std::string DifferenceText(const Layout& now, const Layout& goal) {
  std::vector<std::string> cells;
  // Cells run from 1 to kCellCount. Entries are joined with semicolons because each one already
  // contains commas.
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    if (now[cell] == goal[cell]) continue;
    cells.push_back(Filled(Translated(QT_TRANSLATE_NOOP("prism", "%1: %2, im Ziel %3")),
                           {PlaceText(cell), KindText(now[cell]), KindText(goal[cell])}));
  }
  if (cells.empty()) return Translated(QT_TRANSLATE_NOOP("prism", "Alle Felder wie im Ziel"));
  const std::string list = Joined(cells, "; ");
  // One entry gets the singular wording; otherwise the count comes from cells.size(), so three
  // differing cells give 3 Felder.
  if (cells.size() == 1) return Filled(Translated(QT_TRANSLATE_NOOP("prism", "Ein Feld anders als im Ziel: %1")), {list});
  return Filled(Translated(QT_TRANSLATE_NOOP("prism", "%1 Felder anders als im Ziel: %2")),
                {std::to_string(cells.size()), list});
}

std::string WatchStepText(std::size_t move, const MoveOutcome& outcome, const MoveState& state) {
  switch (outcome.result) {
    case MoveResult::Moved:
      return Filled(Translated(QT_TRANSLATE_NOOP("prism", "Zug %1: %2 %3")),
                    {std::to_string(move), PlaceText(outcome.selected), DirectionText(outcome.offset)});
    case MoveResult::ChoiceOffered:
      // The ring places come from state, not outcome, so the caller must pass the move state as it
      // is after this step.
      return Filled(Translated(QT_TRANSLATE_NOOP("prism", "Zug %1: Ringe auf %2 und %3")),
                    {std::to_string(move), PlaceText(state.ringPlus), PlaceText(state.ringMinus)});
    case MoveResult::NoMove: break;
  }
  return {};
}

}  // namespace prism
