#pragma once

class QApplication;

namespace prism {

// Installs Qt's own German texts (standard dialogs, context menus) when the
// system has them; returns whether they were found.
bool InstallGermanTranslation(QApplication& app);

// The texts of the language of this run: for German Qt's own German texts
// as above, for English the programs' catalogue (Qt speaks English itself).
void InstallTranslations(QApplication& app);

}  // namespace prism
