#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace prism {

enum class FontUnit { Points, Pixels };

// Maps the classic Windows faces the windows are designed with to the
// metric-compatible free faces: "MS Sans Serif" and "System" to Liberation
// Sans, "Times New Roman" to Liberation Serif. Call once at start-up.
void InstallFontSubstitutions();

// The one look of both programs: Qt's built-in "Windows" style with the
// classic push buttons (`ClassicStyle`) in the classic silver, the
// substitutions above, and "MS Sans Serif" 8 points for every window and
// box that names no face of its own. Call once at start-up,
// before the first window is made.
void InstallClassicLook();

// Reads the system's font configuration and list of fonts, which Qt otherwise
// reads when it lays out the first text, on the first thread, just before the
// first paint. Safe on any thread and before the application object exists;
// later calls, Qt's too, find it done.
void LoadSystemFontList();

// A font of a classic face, named by the face it is drawn with: a face Qt
// must substitute costs a search for fallbacks in the whole font list.
QFont ClassicFont(const QString& family, int size, FontUnit unit, bool bold);

void ApplyClassicFont(QWidget* widget, const QString& family, int size, FontUnit unit, bool bold);

}  // namespace prism
