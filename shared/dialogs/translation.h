#pragma once

class QApplication;

namespace prism {

// Installs Qt's own German texts (standard dialogs, context menus) when the
// system has them; returns whether they were found.
bool InstallGermanTranslation(QApplication& app);

}  // namespace prism
