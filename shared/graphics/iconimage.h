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
};

// The same from pictures made on demand. At least one picture.
QIcon IconFromPictures(QList<IconPicture> pictures);

}  // namespace prism
