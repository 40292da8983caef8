#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace prism {

// The languages the programs speak. German is their own: every text in the
// code is German, and English comes from the catalogue.
enum class Language { German, English };

// The first of the desktop's languages that the programs speak, in the order
// of `uiLanguages` (as QLocale::uiLanguages gives them: "en-GB", "de", …);
// German when none is, as for the C locale or a language without catalogue.
Language ChooseLanguage(const QStringList& uiLanguages);

// The desktop's choice: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
Language SystemLanguage();

// The language of this run: German until set, as the start does with the
// desktop's choice before anything is shown or printed.
Language ProgramLanguage();
void SetProgramLanguage(Language language);

// A text of the programs in the language of this run, also before the
// QApplication exists (the command line, the first error boxes).
QString Translate(const char* context, const char* text);
std::string TranslateUtf8(const char* context, const char* text);

// A German text from the Qt-free rules (marked there with the context
// "prism"), in the language of this run.
QString RuleText(const std::string& text);

// Puts the catalogue of the language of this run into the application (none
// for German) and lets the Qt-free code translate its texts. Returns whether
// the catalogue was installed.
bool InstallProgramCatalogue();
// Takes it out again, for a test that switches languages.
void RemoveProgramCatalogue();

}  // namespace prism
