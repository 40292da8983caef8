#include "placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace prism {
namespace {

// A window manager that keeps moving a window away from where it is asked
// to stand is left to have its way after this many corrections.
constexpr int kMaxCorrections = 4;

QRect AvailableGeometry(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QPoint CentredCorner(const QWidget* window, QSize outer) {
  const QRect available = AvailableGeometry(window);
  return {available.left() + (available.width() - outer.width()) / 2,
          available.top() + (available.height() - outer.height()) / 2};
}

// The owner's window if it is framed, else any framed top-level window.
const QWidget* FramedSibling(const QWidget* window) {
  if (const QWidget* owner = window->parentWidget(); owner && IsFramed(owner->window())) return owner->window();
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window && other->isVisible() && IsFramed(other)) return other;
  }
  return nullptr;
}

// Once a window manager has framed `window`, brings the frame's top-left
// corner to `corner(window)` and keeps it there while the window manager is
// still placing the window; as soon as it stands there, the window is the
// user's to move. Driven by the window's own events: a window manager that
// frames a window without moving it sends no move event, but the window is
// exposed and painted afterwards. A desktop without a window manager, where
// no frame ever comes, costs nothing.
class FrameSettler final : public QObject {
 public:
  FrameSettler(QWidget* window, std::function<QPoint(const QWidget*)> corner)
      : QObject(window), window_(window), corner_(std::move(corner)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Hide) {
      Finish();
    } else if (IsFramed(window_)) {
      const QPoint wanted = corner_(window_);
      if (window_->frameGeometry().topLeft() == wanted || corrections_ == kMaxCorrections) {
        Finish();
      } else {
        ++corrections_;
        window_->move(wanted);  // framed: the widget knows the frame's offset
      }
    }
    return false;
  }

 private:
  void Finish() {
    window_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* window_;
  std::function<QPoint(const QWidget*)> corner_;
  int corrections_ = 0;
};

void SettleWhenFramed(QWidget* window, std::function<QPoint(const QWidget*)> corner) {
  if (IsFramed(window)) return;
  new FrameSettler(window, std::move(corner));
}

}  // namespace

bool IsFramed(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

QSize OuterSize(const QWidget* window, QSize designed) {
  return IsFramed(window) ? window->frameGeometry().size() : designed;
}

void MoveFrameTo(QWidget* window, QPoint corner) {
  QWindow* handle = window->windowHandle();
  if (!handle || IsFramed(window)) {
    window->move(corner);
    return;
  }
  // Made but not framed: a plain move would take the client's corner for the
  // frame's and leave the frame a title bar higher than asked. The window
  // manager frames it as it framed the program's main window, so the client
  // goes that frame's offset further; where there is no such window, the
  // frame position is handed to the window manager.
  if (const QWidget* framed = FramedSibling(window)) {
    window->move(corner + (framed->geometry().topLeft() - framed->frameGeometry().topLeft()));
  } else {
    // The widget is moved too, though the frame position overrides it: a
    // widget that was never moved counts as unplaced, and a dialog then
    // centres itself over its owner as it is shown, which without a window
    // manager (frame and client one) would be the only place that counts.
    window->move(corner);
    handle->setFramePosition(corner);
  }
}

void CentreOnScreen(QWidget* window, QSize designedOuterSize) {
  MoveFrameTo(window, CentredCorner(window, OuterSize(window, designedOuterSize)));
  SettleWhenFramed(window, [designedOuterSize](const QWidget* framed) {
    return CentredCorner(framed, OuterSize(framed, designedOuterSize));
  });
}

void PlaceFrameAt(QWidget* window, QPoint corner) {
  MoveFrameTo(window, corner);
  SettleWhenFramed(window, [corner](const QWidget*) { return corner; });
}

void CentreOver(QWidget* window, const QWidget* over) {
  window->move(over->frameGeometry().center() - window->rect().center());
}

}  // namespace prism
