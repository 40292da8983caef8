#pragma once

#include <functional>

class QApplication;
class QIcon;
class QString;
class QShowEvent;
class QWidget;

namespace prism {

// What every window of both programs does the way the desktop the windows
// come from does it, kept in one place.

// True for a showing the program asked for. A window manager's restore of a
// minimised window or the uncovering of a window delivers a spontaneous show
// event as well; a window's show handling must not run again for those.
bool IsNewShowing(const QShowEvent* event);

// Enter on a focused push button presses that button, in dialogs and main
// windows alike; a dialog's default button takes Enter again as soon as the
// focus leaves the other button. Call once the window's buttons exist.
void EnterPressesFocusedButton(QWidget* window);

// What both programs do before they make their first window: Qt's German
// texts, the classic look and the program's name, each a start-up milestone.
void SetUpApplication(QApplication& app, const QString& name);

// Shows a program's main window at start-up, with the keyboard focus. The
// program's icon in all its sizes goes to the desktop only once the window's
// first picture stands: made and sent before, it would delay that picture.
void ShowMainWindow(QWidget& window, const std::function<const QIcon&()>& icon);

}  // namespace prism
