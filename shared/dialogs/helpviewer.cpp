/*
 * Hosts a HelpText in a window of its own, loads a help file into it as HTML or plain text, and
 * picks the language's copy of the file. ShowHelp keeps a single viewer and reuses it, restored
 * and raised, on each call.
 */
#include "helpviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shared/dialogs/helptext.h"
#include "shared/language/language.h"

namespace prism {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  browser_ = new HelpText(this);
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
}

void HelpViewer::Open(const QString& helpFile, const QString& title) {
  setWindowTitle(title);
  QFile file(helpFile);
  // A missing or unreadable file shows this message in place of the text.
  if (!file.open(QIODevice::ReadOnly)) {
    browser_->setPlainText(tr("Die Hilfedatei %1 wurde nicht gefunden.").arg(helpFile));
    return;
  }
  const QString text = QString::fromUtf8(file.readAll());
  // Text whose first non-blank character is '<' is taken as HTML; anything else is shown as plain
  // text.
  if (text.trimmed().startsWith(QLatin1Char('<'))) {
    browser_->setHtml(text);
  } else {
    browser_->setPlainText(text);
  }
  browser_->Restart();
  browser_->moveCursor(QTextCursor::Start);
  browser_->ensureCursorVisible();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QString HelpFileFor(const QString& helpFile, Language language) {
  if (language == Language::German) return helpFile;
  const QFileInfo german(helpFile);
  // The twin keeps the directory: "help/prism.hlp" gives "help/prism_en.hlp". A bare name stays
  // bare, because QFileInfo reports its path as ".".
  const QString twin = german.completeBaseName() + QStringLiteral("_en.") + german.suffix();
  const QString path = german.path() == QLatin1String(".") ? twin : german.path() + QLatin1Char('/') + twin;
  // An install without the twin still has the German help.
  return QFileInfo::exists(path) ? path : helpFile;
}

HelpViewer* ShowHelp(QWidget* parent, const QString& helpFile, const QString& title) {
  // QPointer clears itself when the viewer is destroyed, so a later call builds a new one.
  static QPointer<HelpViewer> viewer;
  if (!viewer) viewer = new HelpViewer(parent);
  viewer->Open(HelpFileFor(helpFile, ProgramLanguage()), title);
  // Only the minimised flag is cleared; a maximised state is kept.
  viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace prism
