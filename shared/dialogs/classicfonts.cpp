/*
 * Sets up the fonts and the classic look the programs share. InstallClassicLook first routes the
 * classic face names to installed faces, then installs the style and palette for the whole
 * application. It ends with an application font resolved through those substitutions. ClassicFont
 * asks for the substitute face directly, so a widget gets the face that is really drawn and Qt
 * does not search for fallbacks.
 */
#include "classicfonts.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <fontconfig/fontconfig.h>

#include "classicstyle.h"

namespace prism {

void InstallFontSubstitutions() {
  const QString sans = QStringLiteral("Liberation Sans");
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
  QFont::insertSubstitution(QStringLiteral("System"), sans);
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void InstallClassicLook() {
  InstallFontSubstitutions();
  QApplication::setStyle(new ClassicStyle);
  // The bevels of buttons and fields in the greys the panels and pictures use.
  const QColor silver(192, 192, 192), grey(128, 128, 128);
  // QPalette's constructor takes, in order, window text, button, light, dark, mid, text, bright
  // text, base and window: silver buttons and panels, a white light edge and a grey dark edge.
  QPalette classic(Qt::black, silver, Qt::white, grey, QColor(160, 160, 160), Qt::black, Qt::white, Qt::white, silver);
  classic.setColor(QPalette::Midlight, QColor(223, 223, 223));
  classic.setColor(QPalette::Shadow, Qt::black);
  classic.setColor(QPalette::Highlight, QColor(0, 0, 128));
  classic.setColor(QPalette::HighlightedText, Qt::white);
  classic.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  classic.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  classic.setColor(QPalette::Disabled, QPalette::Text, grey);
  classic.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
  QApplication::setPalette(classic);
  QApplication::setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 8, FontUnit::Points, false));
}

void LoadSystemFontList() { FcInit(); }

QFont ClassicFont(const QString& family, int size, FontUnit unit, bool bold) {
  // Only the first registered substitute is used; with none registered, a family such as "Arial"
  // is kept exactly as given.
  const QStringList substitutes = QFont::substitutes(family);
  QFont font(substitutes.isEmpty() ? family : substitutes.front());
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
