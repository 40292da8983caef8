#pragma once

#include <QImage>
#include <vector>

#include "bmpwriter.h"

namespace assetgen {

// A 32 x 32 icon picture: colours plus which pixels are see-through.
struct IconPicture {
  QImage colours;                 // 32 x 32, Format_RGB32
  std::vector<bool> transparent;  // row by row from the top
};

// One icon file holding the picture twice: in the 16 standard colours and in
// 256 colours, the latter with a palette taken from `paletteSource`, so that
// icons drawn from one picture share their colours.
Bytes EncodeIcon(const IconPicture& picture, const IconPicture& paletteSource);

}  // namespace assetgen
