#pragma once

#include <cstddef>
#include <string>

#include "core/board.h"
#include "core/moves.h"

namespace prism {

// What a screen reader says about the board, in the language of this run:
// built here once for the game and the editor, so both speak alike and the
// wording is tested without a window.

// "Stein mit Pfeil nach oben", "leer"; a value above 12 is an immovable stone.
std::string KindText(StoneKind kind);
// "Zeile 4, Spalte 5".
std::string PlaceText(CellIndex cell);
// "Zeile 5, Spalte 5: Stein mit Pfeil nach oben", with the rings of a
// pending choice.
std::string CellText(CellIndex cell, const Layout& layout, const MoveState& moves);
// The goal row by row, empty rows left out: "Ziel, 2 Steine. Zeile 4:
// Spalte 4 Stein mit Pfeil nach oben, Spalte 6 Stein mit Pfeil nach unten".
std::string GoalText(const Layout& goal);
// The cells where `now` still differs from `goal`, each with both stones.
std::string DifferenceText(const Layout& now, const Layout& goal);
// One step of a watched solution, short enough to be heard before the next:
// "Zug 3: Zeile 4, Spalte 5 nach rechts" for a stone moved, "Zug 2: Ringe
// auf Zeile 4, Spalte 4 und Zeile 6, Spalte 4" for a choice shown. Empty for
// a step that changed nothing.
std::string WatchStepText(std::size_t move, const MoveOutcome& outcome, const MoveState& state);

}  // namespace prism
