#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <cstddef>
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

}  // namespace prism
