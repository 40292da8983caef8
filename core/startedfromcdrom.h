#pragma once

namespace prism {

// Whether the current directory lies on a CD or DVD; false when that cannot be
// told. Both programs then leave their files alone.
bool DetectStartedFromCdRom();

}  // namespace prism
