#pragma once

#include <QWidget>
#include <functional>

namespace prism {

// Keeps a top-level window's pictures composed for the screen it stands on:
// calls `recompose` with the ratio to compose for (PictureRatioFor the
// window's device pixel ratio) whenever that differs from the one they were
// last composed for, starting from `composedFor`. Checked when the window
// shows and whenever it comes onto another screen (Qt 6.4 tells a widget of
// that only through QEvent::ScreenChangeInternal, on the window's screen
// change); a window dragged from a 1x screen onto a 2x one is composed
// afresh from the 2x set. Both programs' windows that show pictures follow
// through here.
void FollowScreenRatio(QWidget* window, double composedFor, std::function<void(double ratio)> recompose);

// What FollowScreenRatio does on each of those events, for a window whose
// screen changed: the ratio it now needs, or 0 when `composedFor` still fits.
double RatioToRecompose(const QWidget* window, double composedFor);

}  // namespace prism
