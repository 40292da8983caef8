#include "classicfonts.h"

#include <QWidget>

namespace prism {

void InstallFontSubstitutions() {
  const QString sans = QStringLiteral("Liberation Sans");
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
  QFont::insertSubstitution(QStringLiteral("System"), sans);
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont ClassicFont(const QString& family, int size, FontUnit unit, bool bold) {
  QFont font(family);
  if (unit == FontUnit::Pixels) {
    font.setPixelSize(size);
  } else {
    font.setPointSize(size);
  }
  font.setBold(bold);
  return font;
}

void ApplyClassicFont(QWidget* widget, const QString& family, int size, FontUnit unit, bool bold) {
  widget->setFont(ClassicFont(family, size, unit, bold));
}

}  // namespace prism
