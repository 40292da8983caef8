#pragma once

#include <QPoint>
#include <QSize>
#include <string>

class QWidget;

namespace prism::testing_support {

// The screen of the X server the openbox tests run on.
inline constexpr QSize kOpenboxScreen(1024, 768);

// Empty while the tests run under openbox; else why they cannot.
const std::string& OpenboxUnavailable();

// Where the window manager's frame around the window stands on the screen,
// in the server's word.
QPoint FrameCorner(const QWidget* window);

}  // namespace prism::testing_support
