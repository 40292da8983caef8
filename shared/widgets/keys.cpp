/*
 * Binds keys that act while their window is active: Alt plus a letter clicks a button, other keys
 * run handlers through actions on the window, and F1 and Ctrl+Q press help and close the window.
 */
#include "keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

namespace prism {

void AddAltKey(QAbstractButton* button, Qt::Key letter) {
  const QKeySequence key(QKeyCombination(Qt::AltModifier, letter));
  // Made on the button, the key is off while the button is hidden or disabled.
  auto* shortcut = new QShortcut(key, button);
  shortcut->setContext(Qt::WindowShortcut);
  // animateClick shows the button pressed, as a mouse click would.
  QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->animateClick(); });
}

QAction* AddWindowKey(QWidget* window, const QKeySequence& key, std::function<void()> handler) {
  auto* action = new QAction(window);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, window, [handler = std::move(handler)] { handler(); });
  // The shortcut works only once the action is added to the window, and it is returned so the
  // caller can change it later.
  window->addAction(action);
  return action;
}

void AddHelpAndQuitKeys(QWidget* window, QAbstractButton* helpButton) {
  AddWindowKey(window, QKeySequence(Qt::Key_F1), [helpButton] { helpButton->click(); });
  AddWindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_Q), [window] { window->close(); });
}

}  // namespace prism
