#include "placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace prism {
namespace {

// How long a window manager may take to frame a window just shown.
constexpr int kFramePollMs = 50;
constexpr int kFrameWaitMs = 10000;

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

// Once a window manager has framed `window` (if it is not framed yet and is
// framed soon), brings the frame's top-left corner to `corner(window)` and
// watches until the window stands there, as a window manager may still be
// placing it; after that the window is the user's to move.
void SettleWhenFramed(QWidget* window, std::function<QPoint(const QWidget*)> corner) {
  if (IsFramed(window)) return;
  auto* poll = new QTimer(window);
  poll->setInterval(kFramePollMs);
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, window, [poll, waited, target = QPointer<QWidget>(window), corner] {
    *waited += kFramePollMs;
    bool settled = !target;
    if (target && target->isVisible() && IsFramed(target)) {
      const QPoint wanted = corner(target);
      settled = target->frameGeometry().topLeft() == wanted;
      if (!settled) target->move(wanted);  // framed: the widget knows the frame's offset
    }
    if (settled || *waited >= kFrameWaitMs) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start();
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
