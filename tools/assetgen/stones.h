#pragma once

#include <QImage>
#include <vector>

#include "icowriter.h"

namespace assetgen {

// Pixels of the 40 x 40 square that belong to the disc; the same for every
// stone and for the ring, with exactly kCornerPixelCount pixels outside.
inline constexpr int kCornerPixelCount = 343;
std::vector<bool> StoneDisc();

// Each picture for a screen `scale` times as dense as the 1x one: the same
// description sampled at that many pixels (50, 60, 80 or 120 for 40 wide).
// At scale 1 the pictures are exactly the 1x ones.
QImage DrawStone(int kind, double scale = 1.0);  // 40 x 40 on the red key
QImage DrawRing(double scale = 1.0);             // 40 x 40 on the red key
QImage DrawKlein(double scale = 1.0);            // 240 x 20, the twelve stones at half size on black
IconPicture DrawIcon(bool withEditorLetter);

// The same icon for the desktop's icon theme, drawn afresh at `side` pixels
// (16 to 768) rather than scaled: the stone of kind 1 with soft, see-through
// edges, and for the editor its letter in the same place.
QImage DrawThemeIcon(int side, bool withEditorLetter);

}  // namespace assetgen
