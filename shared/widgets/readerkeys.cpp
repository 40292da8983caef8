#include "shared/widgets/readerkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace prism {
namespace {

class ReaderKeyGuard : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A release lost to another window must not leave the keys dead.
    if (type == QEvent::ApplicationDeactivate) held_ = false;
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
      return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert || key->key() == Qt::Key_CapsLock) {
      // Every widget on the way sees the same press; counting is by state.
      if (type == QEvent::KeyPress) held_ = true;
      if (type == QEvent::KeyRelease) held_ = false;
      return false;
    }
    if (!held_ || !IsSingleKey(*key)) return QObject::eventFilter(watched, event);
    // Accepting the override keeps the window's shortcut from firing; the
    // press that follows is dropped.
    if (type == QEvent::ShortcutOverride) key->accept();
    return type != QEvent::ShortcutOverride;
  }

 private:
  static bool IsSingleKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::NoModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
  }

  bool held_ = false;
};

}  // namespace

void GuardScreenReaderKeys() {
  static ReaderKeyGuard* guard = [] {
    auto* made = new ReaderKeyGuard;
    made->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(made);
    return made;
  }();
  (void)guard;
}

}  // namespace prism
