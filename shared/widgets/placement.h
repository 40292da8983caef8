#pragma once

#include <QSize>

class QWidget;

namespace prism {

// No window manager may be there to place a window, so the programs place
// their own: the main window centred on the screen by its outer size...
void CentreOnScreen(QWidget* window, QSize outerSize);

// ...and a secondary window centred over the main window.
void CentreOver(QWidget* window, const QWidget* over);

}  // namespace prism
