#include "desktopwindow.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QWidget>
#include <malloc.h>

#include "classicfonts.h"
#include "shared/trace/startuptrace.h"
#include "translation.h"

namespace prism {

bool IsNewShowing(const QShowEvent* event) { return !event->spontaneous(); }

void EnterPressesFocusedButton(QWidget* window) {
  // An auto-default button clicks itself on Enter while it has the focus and,
  // in a dialog, stands in for the default button only as long as it does.
  for (QPushButton* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void SetUpApplication(QApplication& app, const QString& name) {
  StartupMilestone("Qt ready");
  InstallTranslations(app);
  StartupMilestone("translation");
  InstallClassicLook();
  StartupMilestone("fonts");
  QApplication::setApplicationName(name);
}

void ShowMainWindow(QWidget& window, const std::function<const QIcon&()>& icon) {
  window.show();
  QWindow* const handle = window.windowHandle();
  TraceFirstPaint(handle);
  // Every window of the program takes the program's icon, the dialogs made later too.
  AfterFirstPaint(handle, [icon] {
    QApplication::setWindowIcon(icon());
    // Start-up leaves freed memory behind (the decoders' buffers, the icon's
    // large sizes); hand it back to the system rather than hold it all run.
    malloc_trim(0);
  }, 1000);
  // Keys such as Alt+N must work at once, also where no window manager gives the focus.
  window.activateWindow();
}

}  // namespace prism
