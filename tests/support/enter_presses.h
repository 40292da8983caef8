#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace prism::testing_support {

// Enter and the keypad's Enter, each on every visible, enabled push button of
// `window` in turn, given the focus as the Tab key gives it. The buttons'
// handlers are cut off first, so only the press itself is seen and nothing
// opens or closes; use a window made for this check alone.
inline void ExpectEnterPressesEachFocusedButton(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  int checked = 0;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->window() != window || !button->isVisible() || !button->isEnabled()) continue;
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QSignalSpy pressed(button, &QAbstractButton::clicked);
      button->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), button) << button->text().toStdString();
      QTest::keyClick(QApplication::focusWidget(), key);
      EXPECT_EQ(pressed.count(), 1) << button->text().toStdString() << " with key " << key;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace prism::testing_support
