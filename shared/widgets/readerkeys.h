#pragma once

namespace prism {

// Keeps the programs' single keys (T, U, Z, the digits …) from acting while
// a screen reader's modifier is held: Insert (Orca's desktop layout) or
// Caps Lock (its laptop layout). Orca normally takes its own commands before
// the program sees them, but when it is slow to answer, AT-SPI passes the
// keys on, and Orca+T would ask for a hint. Installed once on the
// application; each main window calls it.
void GuardScreenReaderKeys();

}  // namespace prism
