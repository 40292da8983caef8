#include "shared/widgets/readerkeys.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace prism {
namespace {

// Orca consumes its modifier's press and release through AT-SPI, after the
// application filter that AT-SPI installs has taken the key event, so the
// guard may never see them as key events; the shortcut of the key that
// follows (T) fires before AT-SPI is even asked. The X server's own key
// events are seen first of all, in order and with their times: the guard
// learns the modifier's key code from the shortcut check Qt runs for every
// press, then takes press and release from X, and a single key counts as
// held down with the modifier when it came between the two.
class ReaderKeyGuard : public QObject, public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    xSeen_ = true;
    if (std::find(readerCodes_.begin(), readerCodes_.end(), key->detail) == readerCodes_.end()) return false;
    if (type == XCB_KEY_PRESS) {
      pressedAt_ = key->time;
    } else {
      releasedAt_ = key->time;
    }
    return false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A release lost to another window must not leave the keys dead.
    if (type == QEvent::ApplicationDeactivate) {
      held_ = false;
      pressedAt_ = releasedAt_ = 0;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
      return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert || key->key() == Qt::Key_CapsLock) {
      // Every widget on the way sees the same press; counting is by state.
      if (type == QEvent::KeyPress) held_ = true;
      if (type == QEvent::KeyRelease) held_ = false;
      if (type == QEvent::ShortcutOverride && key->nativeScanCode() != 0) {
        const auto code = static_cast<std::uint8_t>(key->nativeScanCode());
        if (std::find(readerCodes_.begin(), readerCodes_.end(), code) == readerCodes_.end()) readerCodes_.push_back(code);
        pressedAt_ = static_cast<std::uint32_t>(key->timestamp());
      }
      return false;
    }
    if (!(held_ || HeldAt(key->timestamp())) || !IsSingleKey(*key)) return QObject::eventFilter(watched, event);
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

  // Whether the X server had the modifier down at `time` (its clock, which
  // Qt's key events carry). Without X's key events nothing is known here.
  bool HeldAt(quint64 time) const {
    if (!xSeen_ || pressedAt_ == 0 || time == 0) return false;
    const auto at = static_cast<std::uint32_t>(time);
    return pressedAt_ <= at && (releasedAt_ < pressedAt_ || releasedAt_ > at);
  }

  bool held_ = false;
  bool xSeen_ = false;
  std::vector<std::uint8_t> readerCodes_;
  std::uint32_t pressedAt_ = 0;
  std::uint32_t releasedAt_ = 0;
};

}  // namespace

void GuardScreenReaderKeys() {
  static ReaderKeyGuard* guard = [] {
    auto* made = new ReaderKeyGuard;
    made->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(made);
    QCoreApplication::instance()->installNativeEventFilter(made);
    return made;
  }();
  (void)guard;
}

}  // namespace prism
