#include "translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace prism {

bool InstallGermanTranslation(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

}  // namespace prism
