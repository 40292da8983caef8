/*
 * Small look helpers for the fixed dialogs: the silver panel colour, the frame flags, and setters
 * that copy the widget's palette, change one role and set the palette back.
 */
#pragma once

#include <QColor>
#include <QWidget>

namespace prism {

inline const QColor kSilver(192, 192, 192);

// A fixed-size dialog frame whose only frame button is the close box.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Without autoFillBackground the Window colour is never painted behind the widget, so both steps
// are needed.
inline void FillBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

inline void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace prism
