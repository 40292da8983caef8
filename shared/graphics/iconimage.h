#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <cstddef>
#include <functional>
#include <span>

namespace prism {

// The image of the given colour depth (4 or 8 bits per pixel) from an icon
// file, as Format_ARGB32 with its masked pixels transparent. Null when the
// data holds no such image or is damaged.
QImage DecodeIconImage(std::span<const std::byte> ico, int bitsPerPixel);

// An icon that draws the given image; safe to make before the application
// object exists, as pixmaps are only made when it is shown.
QIcon IconFromImage(const QImage& image);

// The same from images of several sizes; each size is drawn from the image
// made for it, or else from the nearest larger one. At least one image.
QIcon IconFromImages(const QList<QImage>& images);

// One size of an icon, made each time it is asked for and not kept: a window
// manager takes a window's icon once, while large pictures kept for the whole
// run would cost memory for nothing.
struct IconPicture {
  QSize size;
  std::function<QImage()> make;
  // The look the picture is for; a look without pictures of its own takes
  // the Normal ones.
  QIcon::Mode mode = QIcon::Normal;
  // Drawn for a denser screen: taken where a size times the screen's ratio
  // asks for this many pixels, but not offered as a size of its own (the
  // desktop would take it as one more 1x size).
  bool dense = false;
};

// The same from pictures made on demand. At least one Normal picture that is
// not dense. Each size is drawn from the picture of that many pixels, else
// from the nearest larger one, reduced smoothly.
QIcon IconFromPictures(QList<IconPicture> pictures);

// A picture made once, when first asked for, and then kept: for glyphs that
// every repaint of their button asks for again.
std::function<QImage()> MadeOnce(std::function<QImage()> make);

}  // namespace prism
