#pragma once

#include <QImage>

namespace assetgen {

// Loads the fonts the words and digits are cut from; throws when one is missing.
void LoadFonts();

QImage DrawDigitStrip();       // Zahlen, 200 x 14
QImage DrawScorePanel();       // Auswertung, 180 x 135
QImage DrawResultPanel();      // Punktewertung, 180 x 135
QImage DrawModeLabel(const char* word, int width);  // ZielImage and friends, 16 high on the red key

}  // namespace assetgen
