#pragma once

#include <QImage>

#include "bmpwriter.h"

namespace assetgen {

// Baseline JFIF at 72 dpi, all three components at full resolution, with
// quantisation tables whose entries all lie between 2 and 7.
Bytes EncodeJpeg(const QImage& image);

}  // namespace assetgen
