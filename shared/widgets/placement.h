#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace prism {

// Positions are those of a window's outer frame, as the windows were
// designed. A window manager frames a window only once it is mapped, and
// until then neither the frame's size nor its offset from the client area is
// known; these functions place by what is known and correct the place once
// the frame is there. Without a window manager no frame ever comes, and
// the designed sizes stand.

// Whether a window manager has put its frame around the window.
bool IsFramed(const QWidget* window);

// The window's outer size: its real frame once framed, else the designed size.
QSize OuterSize(const QWidget* window, QSize designed);

// Puts the window's outer top-left corner at `corner`, also before the
// window manager has framed a window that was made but not yet mapped.
void MoveFrameTo(QWidget* window, QPoint corner);

// Centres the window on its screen by its outer size: the designed one now,
// the real frame once the window manager has put one around it. For the
// first showing of a window; later showings keep where the window was left.
void CentreOnScreen(QWidget* window, QSize designedOuterSize);

// Keeps the window's outer top-left corner at `corner` through its framing:
// for a window placed at a given point while it is being shown.
void PlaceFrameAt(QWidget* window, QPoint corner);

// A secondary window centred over the main window.
void CentreOver(QWidget* window, const QWidget* over);

// Where a window that works alongside the main window puts its outer frame:
// right of the main window's frame, top aligned; left of it where the screen
// has no room on the right; and always on the screen.
QPoint CornerBeside(const QRect& mainFrame, QSize outer, const QRect& available);

// Places `window` by CornerBeside, framed as the main window is once the
// window manager frames it; for the showing that follows.
void PlaceBeside(QWidget* window, const QWidget* mainWindow);

}  // namespace prism
