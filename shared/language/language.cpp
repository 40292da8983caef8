/*
 * Keeps the run's language in an atomic, German until set, and translates texts through an English
 * QTranslator that is made only when English is asked for. German texts pass through unchanged,
 * and a text missing from the catalogue falls back to the German. InstallProgramCatalogue hands
 * the catalogue to QCoreApplication at most once and points the Qt-free code's translator at
 * RuleTextUtf8; RemoveProgramCatalogue undoes both.
 */
#include "shared/language/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <atomic>

#include "core/translatable.h"

namespace prism {
namespace {

// German until the start chooses: the windows built by the tests speak the
// programs' own language whatever the machine's locale.
std::atomic<Language> gLanguage{Language::German};

// The English catalogue, read from the program's resources on first use:
// a German run never touches it.
QTranslator& EnglishCatalogue() {
  // The translator is never deleted, so the reference stays valid for QCoreApplication until the
  // program ends. A failed load leaves the catalogue empty, and Translate then returns the German.
  static QTranslator* catalogue = [] {
    auto* translator = new QTranslator;
    static_cast<void>(translator->load(QStringLiteral(":/translations/prismatika_en.qm")));
    return translator;
  }();
  return *catalogue;
}

// Keeps the translator from being installed twice and tells RemoveProgramCatalogue whether there
// is one to take out.
bool catalogueInstalled = false;

std::string RuleTextUtf8(const char* text) { return TranslateUtf8("prism", text); }

}  // namespace

Language ChooseLanguage(const QStringList& uiLanguages) {
  for (const QString& entry : uiLanguages) {
    // "en-GB" and "en_GB" both reduce to "en"; "pt-BR" reduces to "pt", which is skipped.
    const QString language = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("de")) return Language::German;
    if (language == QLatin1String("en")) return Language::English;
  }
  return Language::German;
}

Language SystemLanguage() { return ChooseLanguage(QLocale::system().uiLanguages()); }

Language ProgramLanguage() { return gLanguage.load(); }

void SetProgramLanguage(Language language) { gLanguage.store(language); }

QString Translate(const char* context, const char* text) {
  if (ProgramLanguage() == Language::German) return QString::fromUtf8(text);
  const QString translated = EnglishCatalogue().translate(context, text);
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

std::string TranslateUtf8(const char* context, const char* text) { return Translate(context, text).toStdString(); }

QString RuleText(const std::string& text) { return Translate("prism", text.c_str()); }

bool InstallProgramCatalogue() {
  // Set before the early return, so a German run clears any hook left from an English one.
  SetTextTranslator(ProgramLanguage() == Language::German ? nullptr : &RuleTextUtf8);
  if (ProgramLanguage() == Language::German || catalogueInstalled) return false;
  catalogueInstalled = QCoreApplication::installTranslator(&EnglishCatalogue());
  return catalogueInstalled;
}

void RemoveProgramCatalogue() {
  SetTextTranslator(nullptr);
  if (catalogueInstalled) QCoreApplication::removeTranslator(&EnglishCatalogue());
  catalogueInstalled = false;
}

}  // namespace prism
