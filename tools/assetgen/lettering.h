#pragma once

#include <QImage>

namespace assetgen {

// Loads the fonts the words and digits are cut from; throws when one is missing.
void LoadFonts();

// The words of the panels: the German set, or the English one in the same
// places, colours, heights and letter shapes.
enum class Wording { German, English };

// Each at 1x, or `scale` times as dense: the outlines filled at that many
// pixels, every size rounded up to whole pixels.
QImage DrawDigitStrip(double scale = 1.0);                       // Zahlen, 200 x 14
QImage DrawScorePanel(Wording wording, double scale = 1.0);   // Auswertung, 180 x 135
QImage DrawResultPanel(Wording wording, double scale = 1.0);  // Punktewertung, 180 x 135
// ZielImage and friends, 16 high on the red key; `width` is the 1x width.
QImage DrawModeLabel(const char* word, int width, double scale = 1.0);
// The width of a mode label for `word` whose letters match those of
// `germanWord` drawn `germanWidth` wide.
int ModeLabelWidth(const char* word, const char* germanWord, int germanWidth);

}  // namespace assetgen
