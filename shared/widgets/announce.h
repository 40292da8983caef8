#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace prism {

// Tells a screen reader `text` once, as if the focus had moved onto a line
// holding it: Qt 6.4 carries a focus change to AT-SPI with the object, whose
// name the reader then asks for, while a changed name or description reaches
// it only as a reference it cannot speak. The keyboard focus stays where it
// is. `context` is the widget the text is about (or its window); the reader
// hears its name only when the focus was elsewhere. Each call is a new line,
// so the same text said twice is spoken twice.
void Announce(QWidget* context, const QString& text);
// The same on the next turn of the event loop, with the text as it is then:
// for a step whose numbers the window draws after telling of it. Counted
// at once.
void AnnounceLater(QWidget* context, std::function<QString()> text);
// How many texts were told so far: a caller sees whether a step it started
// had something told already.
int AnnouncementCount();

}  // namespace prism
