#pragma once

#include <QImage>

namespace assetgen {

// Loads the fonts the words and digits are cut from; throws when one is missing.
void LoadFonts();

// The words of the panels: the German set, or the English one in the same
// places, colours, heights and letter shapes.
enum class Wording { German, English };

QImage DrawDigitStrip();       // Zahlen, 200 x 14
QImage DrawScorePanel(Wording wording);   // Auswertung, 180 x 135
QImage DrawResultPanel(Wording wording);  // Punktewertung, 180 x 135
QImage DrawModeLabel(const char* word, int width);  // ZielImage and friends, 16 high on the red key
// The width of a mode label for `word` whose letters match those of
// `germanWord` drawn `germanWidth` wide.
int ModeLabelWidth(const char* word, const char* germanWord, int germanWidth);

}  // namespace assetgen
