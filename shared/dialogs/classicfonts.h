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

QFont ClassicFont(const QString& family, int size, FontUnit unit, bool bold);

void ApplyClassicFont(QWidget* widget, const QString& family, int size, FontUnit unit, bool bold);

}  // namespace prism
