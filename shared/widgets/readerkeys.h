#pragma once

namespace prism {

// Keeps the programs' single keys (T, U, Z, the digits …) from acting while
// a screen reader's modifier is held: Insert (Orca's desktop layout) or
// Caps Lock (its laptop layout). Qt runs a key's shortcut before AT-SPI asks
// the screen reader whether it wants the key, so without the guard Orca+T
// asked for a hint instead of saying the time. Installed once on the
// application; each main window calls it.
void GuardScreenReaderKeys();

}  // namespace prism
