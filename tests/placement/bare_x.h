#pragma once

#include <QPoint>
#include <QSize>
#include <string>

class QWidget;

namespace prism::testing_support {

// The screen of the bare X server the tests run on.
inline constexpr QSize kBareScreen(1024, 768);

// Empty while the tests run on their bare X server; else why they cannot.
const std::string& BareXUnavailable();

// Where the window's top-left corner stands on the X server's screen: the
// server's word, not the toolkit's idea of it.
QPoint ServerCorner(const QWidget* window);

}  // namespace prism::testing_support
