#pragma once

#include <cstdint>

namespace prism {

// The input and screen vocabulary that the rules of both programs share; the
// windows translate Qt's into it (shared/widgets/qtinput.h).

enum class MouseButton { Left, Right, Middle };

// A screen position of a top-left corner.
struct ScreenPoint {
  std::int32_t left = 0;
  std::int32_t top = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The about box's outer size as designed; both programs centre it over their
// main window's outer frame.
inline constexpr ScreenSize kInfoBoxSize{285, 290};

// Where the about box goes for a main window whose frame stands at `frame`
// with outer size `outer`. Division truncates toward zero, so a frame smaller
// than the box puts it up and to the left by the half difference.
constexpr ScreenPoint InfoBoxCorner(ScreenPoint frame, ScreenSize outer) {
  return {frame.left + (outer.width - kInfoBoxSize.width) / 2, frame.top + (outer.height - kInfoBoxSize.height) / 2};
}

}  // namespace prism
