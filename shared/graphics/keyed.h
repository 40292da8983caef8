#pragma once

#include <QImage>

namespace prism {

// The see-through colour of a picture: its bottom-left pixel.
QRgb KeyColour(const QImage& picture);

// Copies every pixel of `picture` whose colour differs from its key colour to
// `target` at (x, y), unchanged and unblended; the rest of `target` stays.
// Parts falling outside `target` are clipped. Fastest when both images are
// Format_RGB32.
void DrawKeyed(QImage& target, int x, int y, const QImage& picture);

// Plain copy of the w x h rectangle at (sx, sy) of `source` to (dx, dy) of
// `target`; `source` and `target` may be the same image. Clipped to both.
void CopyRect(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h);

// The picture as Format_ARGB32 with its key colour fully transparent, for
// widgets that show a keyed picture on their own ground.
QImage KeyToAlpha(const QImage& picture);

}  // namespace prism
