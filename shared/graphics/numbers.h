#pragma once

#include <QImage>
#include <cstdint>

namespace prism {

// Tops of the plain-ground patch each score panel lends to blank a number field.
inline constexpr int kMainPatchTop = 85;    // ShowZiffer, into Auswertung
inline constexpr int kResultPatchTop = 90;  // ShowPunkte, into Punktewertung

inline constexpr int kDigitWidth = 12;
inline constexpr int kDigitHeight = 14;
inline constexpr int kScratchLeft = 120;      // scratch area of the digit strip, 80 wide
inline constexpr int kNumberFieldLeft = 95;   // number fields of the panels, 80 wide
inline constexpr int kNumberFieldWidth = 80;
inline constexpr int kPatchLeft = 100;
inline constexpr std::int32_t kLargestNumber = 999999;

// Composes `number` right-aligned from the digit cells in the strip's scratch
// area over a copy of the panel's ground patch, then copies the whole 80 x 14
// field to (95, row) of the panel. Only the scratch area and that field
// change. Numbers outside 0..999999 are drawn as the nearest of those bounds,
// so the digit cells are never overwritten. A panel with a device pixel ratio
// other than 1 (and the strip of the same set) is drawn into at the places
// and sizes above times that ratio.
void DrawNumber(QImage& panel, QImage& strip, int patchTop, std::int32_t number, int row);

}  // namespace prism
