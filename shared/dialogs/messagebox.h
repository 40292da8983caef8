#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace prism {

enum class MessageKind { Warning, Error, Information, Confirmation };

// Buttons of a message box; combine with |. The same values name the
// button that closed it.
enum MessageButton : int {
  MbNone = 0,
  MbYes = 1,    // "&Ja"
  MbNo = 2,     // "&Nein"
  MbOk = 4,     // "OK"
  MbCancel = 8, // "Abbrechen"
  MbAbort = 16, // "&Abbrechen"
};

// Shows a modal message box with the German title of its kind. A "\r" in the
// text breaks the line. With a position the box's top-left corner is put
// there on the screen, else the box is centred on the screen. Returns the
// button that closed it; Esc and the close box count as Cancel, else Abort,
// else No, else the only button there is; `escapeKey` may give the Esc key
// a button of its own, apart from the close box.
int ShowMessageBox(QWidget* parent, MessageKind kind, const QString& text, std::optional<QPoint> topLeft,
                   int buttons = MbOk, MessageButton escapeKey = MbNone);

// Reports a failed read or write of a file with the system's own reason.
void ShowIoError(QWidget* parent, const QString& fileName, const QString& reason,
                 std::optional<QPoint> topLeft = std::nullopt);

// Runs a program's start and message loop. A start that cannot go on (a
// picture of the program that cannot be loaded, thrown as std::exception
// with German words) is shown in a "Fehler" box, and the program then ends
// with exit status 1 instead of terminating without a word.
int RunOrReportStartFailure(const std::function<int()>& run);

}  // namespace prism
