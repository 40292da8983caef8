#pragma once

#include <QImage>

namespace assetgen {

// The 450 x 450 board background: moulded frame, black inner edge, plaster field.
// At `scale` times the pixels (900 x 900 at 2): the same scene, sampled
// densely rather than enlarged.
QImage DrawBackground(double scale = 1.0);

}  // namespace assetgen
