#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>
#include <optional>

#include "core/screen.h"

namespace prism {

// Qt's buttons in the rules' words; every button but the two main ones
// counts as the middle one.
inline MouseButton ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Middle;
  }
}

inline QPoint ToQPoint(ScreenPoint point) { return {point.left, point.top}; }
inline ScreenPoint ToScreenPoint(QPoint point) { return {point.x(), point.y()}; }
inline ScreenSize ToScreenSize(QSize size) { return {size.width(), size.height()}; }

inline std::optional<QPoint> ToQPoint(std::optional<ScreenPoint> point) {
  if (!point) return std::nullopt;
  return ToQPoint(*point);
}

}  // namespace prism
