#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace prism {

void CentreOnScreen(QWidget* window, QSize outerSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  window->move(available.left() + (available.width() - outerSize.width()) / 2,
               available.top() + (available.height() - outerSize.height()) / 2);
}

void CentreOver(QWidget* window, const QWidget* over) {
  window->move(over->frameGeometry().center() - window->rect().center());
}

}  // namespace prism
