#pragma once

#include <QString>
#include <QWidget>

#include "shared/dialogs/helptext.h"
#include "shared/language/language.h"

namespace prism {

// The program's own help window: shows a help file of plain text or HTML.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Loads the file afresh and shows its beginning; a file that cannot be
  // read is reported inside the window.
  void Open(const QString& helpFile, const QString& title);

  HelpText* Browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HelpText* browser_ = nullptr;
};

// The help file to show in `language`: the German file's English twin
// ("prism.hlp" → "prism_en.hlp") where it exists, else the German file.
QString HelpFileFor(const QString& helpFile, Language language);

// Opens the help file in the language of this run, looked up in the current directory, in the program's
// single help window (created on first use, then reused) and brings it to
// the front. Returns that window.
HelpViewer* ShowHelp(QWidget* parent, const QString& helpFile, const QString& title);

}  // namespace prism
