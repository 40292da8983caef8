#pragma once

#include <QPoint>
#include <QSize>
#include <string>

class QWidget;

namespace prism::testing_support {

#ifdef PRISM_OPENBOX_SCALED
// A screen 1920 by 1200 pixels on a desktop scaled by one and a half, as
// QT_SCALE_FACTOR does: 1280 by 800 in the toolkit's pixels.
inline constexpr QSize kOpenboxScreen(1920, 1200);
inline constexpr double kOpenboxScale = 1.5;
#else
// The screen of the X server the openbox tests run on.
inline constexpr QSize kOpenboxScreen(1024, 768);
inline constexpr double kOpenboxScale = 1.0;
#endif

// Empty while the tests run under openbox; else why they cannot.
const std::string& OpenboxUnavailable();

// Where the window manager's frame around the window stands on the screen,
// in the server's word.
QPoint FrameCorner(const QWidget* window);

}  // namespace prism::testing_support
