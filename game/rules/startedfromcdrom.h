#pragma once

namespace prism {

// Whether the current directory lies on a CD or DVD; false when that cannot be told.
bool DetectStartedFromCdRom();

}  // namespace prism
