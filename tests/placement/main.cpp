/*
 * Starts an Xvfb without a window manager for the placement tests, points Qt at it, and gives the
 * tests a skip reason and each window's corner as the X server reports it. DISPLAY and
 * QT_QPA_PLATFORM must be set before QApplication is created.
 */
#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "bare_x.h"
#include "bare_x_server.h"
#include "shared/dialogs/classicfonts.h"

namespace prism::testing_support {
namespace {

// Empty while the server runs; otherwise it holds the server's failure text, which makes every
// test skip.
std::string unavailable;

}  // namespace

const std::string& BareXUnavailable() { return unavailable; }

QPoint ServerCorner(const QWidget* window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_translate_coordinates_cookie_t cookie =
      xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window->winId()), root, 0, 0);
  xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(connection, cookie, nullptr);
  // A point far off the screen, so that any comparison with a designed place fails visibly.
  if (!reply) return {-100000, -100000};
  const QPoint corner(reply->dst_x, reply->dst_y);
  std::free(reply);
  return corner;
}

}  // namespace prism::testing_support

int main(int argc, char** argv) {
  using namespace prism::testing_support;
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no X server.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  BareXServer server(kBareScreen);
  if (server.Display().empty()) {
    unavailable = server.Failure();
    // A machine without Xvfb skips these tests; one whose Xvfb fails does not.
    if (server.Installed()) {
      std::fprintf(stderr, "%s\n", unavailable.c_str());
      return 1;
    }
    // The tests still run, but each one skips with the reason.
    return RUN_ALL_TESTS();
  }
  qputenv("DISPLAY", QByteArray::fromStdString(server.Display()));
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  prism::InstallClassicLook();
  return RUN_ALL_TESTS();
}
