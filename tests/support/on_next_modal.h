#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace prism::testing_support {

// Runs `action` on the next modal window once it is on the screen and has
// become the active window, so a test can look at it and close it while the
// code under test waits in exec(). The activation arrives as a window-system
// event after the show; a poll that came first would see a visible window
// whose focus widget has no focus yet.
inline void OnNextModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !modal->isActiveWindow()) return;
    poll->stop();
    poll->deleteLater();
    action(modal);
  });
  poll->start();
}

// What a modal window showed when it opened.
struct SeenWindow {
  QString caption;
  QPoint corner;
};

// Clicks `opener`, notes the modal window it opens and closes it with Enter.
inline SeenWindow ClickAndConfirmModal(QAbstractButton* opener) {
  SeenWindow seen;
  OnNextModal([&seen](QWidget* modal) {
    seen.caption = modal->windowTitle();
    seen.corner = modal->pos();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  QTest::mouseClick(opener, Qt::LeftButton);
  return seen;
}

}  // namespace prism::testing_support
