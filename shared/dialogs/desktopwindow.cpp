#include "desktopwindow.h"

#include <QPushButton>
#include <QShowEvent>

namespace prism {

bool IsNewShowing(const QShowEvent* event) { return !event->spontaneous(); }

void EnterPressesFocusedButton(QWidget* window) {
  // An auto-default button clicks itself on Enter while it has the focus and,
  // in a dialog, stands in for the default button only as long as it does.
  for (QPushButton* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

}  // namespace prism
