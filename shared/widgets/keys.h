#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace prism {

// Alt + `letter` clicks `button` while its window is active and the button
// can be clicked, for buttons whose caption carries no accelerator mark;
// the caption stays as drawn. The help files list the key; a description
// naming it made screen readers say it after every button's name.
void AddAltKey(QAbstractButton* button, Qt::Key letter);

// A key of the main window: it works wherever the focus is in `window`
// (not in the windows it opens). The one place each window adds its keys.
QAction* AddWindowKey(QWidget* window, const QKeySequence& key, std::function<void()> handler);

// The keys every main window has: F1 clicks `helpButton`, and Ctrl+Q closes
// `window` as its close box does (whatever the window asks before closing,
// it asks then too).
void AddHelpAndQuitKeys(QWidget* window, QAbstractButton* helpButton);

}  // namespace prism
