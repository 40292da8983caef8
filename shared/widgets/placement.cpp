#include "placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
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

// Where the window manager's frame and the window itself stand on an X
// server, in the server's word; nothing off X or while the window is not
// framed. The toolkit's idea of the frame can be a configuration behind:
// now and then it takes a frame the window manager put elsewhere for one
// at the place asked for.
struct ServerPlace {
  QPoint frame;
  QPoint client;
};

std::optional<ServerPlace> PlaceOnServer(const QWidget* window) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !window->windowHandle()) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  if (!connection) return std::nullopt;
  const xcb_window_t client = static_cast<xcb_window_t>(window->winId());
  xcb_window_t outer = client;
  xcb_window_t root = XCB_WINDOW_NONE;
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
    if (!tree) return std::nullopt;
    root = tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    outer = parent;
  }
  if (outer == client) return std::nullopt;
  xcb_get_geometry_reply_t* frame = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr);
  xcb_translate_coordinates_reply_t* inside = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr);
  std::optional<ServerPlace> place;
  if (frame && inside) place = ServerPlace{{frame->x, frame->y}, {inside->dst_x, inside->dst_y}};
  std::free(frame);
  std::free(inside);
  return place;
}

// Asks the server to put the window at `position`: its own corner or its
// frame's, as the window manager reads the window's gravity.
void MoveOnServer(const QWidget* window, QPoint position) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  const std::uint32_t values[] = {static_cast<std::uint32_t>(position.x()), static_cast<std::uint32_t>(position.y())};
  xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection);
}

// Once a window manager has framed `window`, brings the frame's top-left
// corner to `corner(window)` and keeps it there while the window manager is
// still placing the window: for a short while after each showing, after
// which the window is the user's to move. A frame seen at its place early
// proves little: the toolkit may still send the position it was shown with,
// and the window manager's answer to that comes later. Driven by the
// window's own events and, as a window manager may tell the frame with no
// event to the window at all, by a look every few milliseconds. A desktop
// without a window manager, where no frame ever comes, costs those looks.
class FrameSettler final : public QObject {
 public:
  FrameSettler(QWidget* window, std::function<QPoint(const QWidget*)> corner)
      : QObject(window), window_(window), corner_(std::move(corner)) {
    window->installEventFilter(this);
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { Check(); });
    age_.start();
    if (window->isVisible()) poll_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Hide) {
      Finish();
    } else {
      if (event->type() == QEvent::Show && !poll_.isActive()) {
        age_.restart();
        poll_.start();
      }
      Check();
    }
    return false;
  }

 private:
  static constexpr int kPollMs = 10;
  // How long after a showing (or after the last correction) the frame is watched.
  static constexpr int kWatchMs = 1000;
  static constexpr int kSettleAfterMoveMs = 100;

  void Check() {
    if (finished_) return;
    if (age_.elapsed() < settleAfterMoveMs_) return;  // the window manager is still at the last move
    if (const std::optional<ServerPlace> place = PlaceOnServer(window_)) {
      const QPoint wanted = corner_(window_);
      if (place->frame != wanted && corrections_ < kMaxCorrections) {
        ++corrections_;
        // Whether the window manager reads a position as the window's or
        // as its frame's shows in where the last one put the frame; until
        // then, as the window's.
        const QPoint request = lastRequest_ ? wanted - (place->frame - *lastRequest_)
                                            : place->client + (wanted - place->frame);
        lastRequest_ = request;
        age_.restart();
        settleAfterMoveMs_ = kSettleAfterMoveMs;
        MoveOnServer(window_, request);
        return;
      }
    } else if (IsFramed(window_)) {
      const QPoint wanted = corner_(window_);
      if (window_->frameGeometry().topLeft() != wanted && corrections_ < kMaxCorrections) {
        ++corrections_;
        age_.restart();
        window_->move(wanted);  // framed: the widget knows the frame's offset
        return;
      }
    }
    if (age_.elapsed() > kWatchMs) Finish();
  }

  void Finish() {
    if (finished_) return;
    finished_ = true;
    poll_.stop();
    window_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* window_;
  std::function<QPoint(const QWidget*)> corner_;
  QTimer poll_;
  QElapsedTimer age_;
  std::optional<QPoint> lastRequest_;
  int settleAfterMoveMs_ = 0;
  int corrections_ = 0;
  bool finished_ = false;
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

QPoint CornerBeside(const QRect& mainFrame, QSize outer, const QRect& available) {
  int left = mainFrame.right() + 1;
  if (left + outer.width() > available.right() + 1) {
    const int leftOfMain = mainFrame.left() - outer.width();
    left = leftOfMain >= available.left() ? leftOfMain : available.right() + 1 - outer.width();
  }
  left = std::max(left, available.left());
  const int top = std::max(std::min(mainFrame.top(), available.bottom() + 1 - outer.height()), available.top());
  return {left, top};
}

void PlaceBeside(QWidget* window, const QWidget* mainWindow) {
  QSize outer = window->size();
  if (IsFramed(mainWindow)) outer += mainWindow->frameGeometry().size() - mainWindow->size();
  PlaceFrameAt(window, CornerBeside(mainWindow->frameGeometry(), outer, AvailableGeometry(mainWindow)));
}

}  // namespace prism
