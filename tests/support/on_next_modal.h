#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace prism::testing_support {

// Runs `action` on the next modal window once it is on the screen, so a test
// can look at it and close it while the code under test waits in exec().
inline void OnNextModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    action(modal);
  });
  poll->start();
}

}  // namespace prism::testing_support
