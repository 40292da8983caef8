#pragma once

#include <QImage>

namespace assetgen {

// The 450 x 450 board background: moulded frame, black inner edge, plaster field.
QImage DrawBackground();

}  // namespace assetgen
