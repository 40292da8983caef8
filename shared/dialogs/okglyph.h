#pragma once

#include <QIcon>

namespace prism {

// The green check mark of an OK button, drawn here so it looks the same
// under every style.
QIcon OkGlyph();

}  // namespace prism
