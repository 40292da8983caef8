/*
 * Checks two start-up helpers against a real widget. AfterFirstPaint queues calls on a window
 * handle; each runs once, in queue order, after that window first paints, or at its given latest
 * time if it has none by then. ShowMainWindow shows the window at once and asks its factory for
 * the program icon only after the first paint. WaitFor lets each test await these asynchronous
 * results without a fixed sleep.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/dialogs/desktopwindow.h"
#include "shared/trace/startuptrace.h"

namespace prism {
namespace {

// Polls every 5 ms while processing events, up to ms milliseconds, and then tests done() once
// more, so a condition met during the last wait still counts.
bool WaitFor(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QTest::qWait(5);
  return done();
}

TEST(AfterFirstPaint, RunsItsCallsInOrderOnceTheWindowHasPainted) {
  QWidget window;
  window.resize(120, 80);
  window.winId();  // makes the window handle
  std::vector<std::string> calls;
  AfterFirstPaint(window.windowHandle(), [&] { calls.push_back("first"); });
  AfterFirstPaint(window.windowHandle(), [&] { calls.push_back("second"); }, 1000);
  QTest::qWait(50);
  EXPECT_TRUE(calls.empty()) << "nothing runs before the window is shown";

  window.show();
  ASSERT_TRUE(WaitFor([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  QTest::qWait(1100);  // the fall-back time of the second call has passed
  // Forcing another paint after the 1000 ms latest time has passed checks that neither a new paint
  // nor the expired timer runs a call a second time.
  window.update();
  QTest::qWait(50);
  EXPECT_EQ(calls.size(), 2u) << "each call runs once";
}

TEST(AfterFirstPaint, AWindowNeverShownRunsOnlyTheCallsWithALatestTime) {
  QWidget window;
  window.winId();
  std::vector<std::string> calls;
  AfterFirstPaint(window.windowHandle(), [&] { calls.push_back("waits for the paint"); });
  // With 30 ms as its latest time, this call fires from its timer; the one before has no latest
  // time and waits for a paint that never comes.
  AfterFirstPaint(window.windowHandle(), [&] { calls.push_back("at the latest"); }, 30);
  ASSERT_TRUE(WaitFor([&] { return !calls.empty(); }));
  QTest::qWait(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"at the latest"}));
}

TEST(ShowMainWindow, SetsTheProgramIconOnlyAfterTheFirstPaint) {
  QApplication::setWindowIcon(QIcon());
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  const QIcon icon(QPixmap::fromImage(picture));
  int made = 0;
  QWidget window;
  window.resize(120, 80);
  ShowMainWindow(window, [&]() -> const QIcon& {
    ++made;
    return icon;
  });
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(made, 0) << "the icon must not delay the first picture";
  EXPECT_TRUE(QApplication::windowIcon().isNull());

  ASSERT_TRUE(WaitFor([&] { return !QApplication::windowIcon().isNull(); }));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage().pixel(5, 5), picture.pixel(5, 5));
  EXPECT_FALSE(window.windowIcon().isNull()) << "the window takes the program's icon";
  QApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace prism
