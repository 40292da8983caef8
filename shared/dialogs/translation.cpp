#include "translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

#include "shared/language/language.h"

namespace prism {
namespace {

// Qt's own German texts (context menus, standard buttons), read from the
// catalogue the first time Qt asks for one of them: most runs show none of
// them, and the catalogue would otherwise be read at every start.
class LazyQtTranslator final : public QTranslator {
 public:
  LazyQtTranslator(QString directory, QObject* parent) : QTranslator(parent), directory_(std::move(directory)) {}

  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
    // Asked at once when the translator is installed; German runs left to right.
    if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0 && qstrcmp(context, "QGuiApplication") == 0)
      return QStringLiteral("LTR");
    if (!loaded_) {
      loaded_ = true;
      // A catalogue that cannot be read leaves Qt's English texts, as before.
      static_cast<void>(catalogue_.load(QStringLiteral("qtbase_de"), directory_));
    }
    return catalogue_.translate(context, sourceText, disambiguation, n);
  }
  bool isEmpty() const override { return false; }

 private:
  QString directory_;
  mutable bool loaded_ = false;
  mutable QTranslator catalogue_;
};

}  // namespace

bool InstallGermanTranslation(QApplication& app) {
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(directory + QStringLiteral("/qtbase_de.qm"))) return false;
  return QApplication::installTranslator(new LazyQtTranslator(directory, &app));
}

void InstallTranslations(QApplication& app) {
  if (ProgramLanguage() == Language::German) {
    InstallGermanTranslation(app);
  } else {
    InstallProgramCatalogue();
  }
}

}  // namespace prism
