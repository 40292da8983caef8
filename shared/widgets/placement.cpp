#include "placement.h"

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

// Runs `framed` once a window manager has framed `window`, if the window is
// not framed yet and is framed soon. The widget may not yet know where the
// window manager has put the window at that moment, so `framed` places by
// frame position, which the window manager takes as such.
void WhenFramed(QWidget* window, std::function<void(QWindow*)> framed) {
  if (IsFramed(window)) return;
  auto* poll = new QTimer(window);
  poll->setInterval(kFramePollMs);
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, window, [poll, waited, target = QPointer<QWidget>(window), framed] {
    *waited += kFramePollMs;
    const bool done = target && target->isVisible() && IsFramed(target) && target->windowHandle();
    if (done) framed(target->windowHandle());
    if (done || *waited >= kFrameWaitMs) {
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
  if (handle && !IsFramed(window)) {
    // Made but not framed: a plain move would take the client's corner for
    // the frame's and leave the frame a title bar higher than asked.
    handle->setFramePosition(corner);
  } else {
    window->move(corner);
  }
}

void CentreOnScreen(QWidget* window, QSize designedOuterSize) {
  MoveFrameTo(window, CentredCorner(window, OuterSize(window, designedOuterSize)));
  QPointer<QWidget> target(window);
  WhenFramed(window, [target, designedOuterSize](QWindow* handle) {
    if (target) handle->setFramePosition(CentredCorner(target, OuterSize(target, designedOuterSize)));
  });
}

void PlaceFrameAt(QWidget* window, QPoint corner) {
  MoveFrameTo(window, corner);
  WhenFramed(window, [corner](QWindow* handle) { handle->setFramePosition(corner); });
}

void CentreOver(QWidget* window, const QWidget* over) {
  window->move(over->frameGeometry().center() - window->rect().center());
}

}  // namespace prism
