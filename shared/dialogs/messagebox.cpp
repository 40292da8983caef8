/*
 * Wraps QMessageBox for the program's modal boxes. ShowMessageBox takes the title and icon from
 * the kind and adds the requested buttons in the order of kButtons. It picks the button that Esc
 * and the close box press, runs the box and maps the clicked button back to its MessageButton
 * value. PlacedMessageBox places itself at each new showing, and ShowIoError and
 * RunOrReportStartFailure both report through ShowMessageBox.
 */
#include "messagebox.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <exception>
#include <utility>

#include "desktopwindow.h"
#include "shared/language/language.h"
#include "shared/widgets/placement.h"

namespace prism {
namespace {

// Placed when shown, as only then does the box know its final size.
class PlacedMessageBox : public QMessageBox {
 public:
  PlacedMessageBox(QWidget* parent, std::optional<QPoint> topLeft) : QMessageBox(parent), topLeft_(topLeft) {}

  // A button for the Esc key alone, where it must answer differently from the close box.
  void setEscapeKeyButton(QAbstractButton* button) { escapeKeyButton_ = button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Only an Esc with no modifier is diverted; every other key, and the close box, go
    // QMessageBox's own way.
    if (escapeKeyButton_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      escapeKeyButton_->click();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (!IsNewShowing(event)) return;
    if (topLeft_) {
      PlaceFrameAt(this, *topLeft_);
    } else {
      CentreOnScreen(this, frameGeometry().size());
    }
  }

 private:
  std::optional<QPoint> topLeft_;
  QAbstractButton* escapeKeyButton_ = nullptr;
};

QString TitleOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return Translate("MessageBox", "Warnung");
    case MessageKind::Error: return Translate("MessageBox", "Fehler");
    case MessageKind::Information: return Translate("MessageBox", "Information");
    case MessageKind::Confirmation: return Translate("MessageBox", "Bestätigung");
  }
  // Reached only by a value outside the four kinds, as is the last line of IconOf.
  return {};
}

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSpec {
  MessageButton button;
  const char* caption;
  QMessageBox::ButtonRole role;
};

// The order here is the order in which buttons are added, and the first button present becomes the
// default: with Yes and No that is Yes, with OK and Cancel it is OK.
constexpr std::array<ButtonSpec, 5> kButtons{{
    {MbYes, QT_TRANSLATE_NOOP("MessageBox", "&Ja"), QMessageBox::YesRole},
    {MbNo, QT_TRANSLATE_NOOP("MessageBox", "&Nein"), QMessageBox::NoRole},
    {MbOk, QT_TRANSLATE_NOOP("MessageBox", "OK"), QMessageBox::AcceptRole},
    {MbCancel, QT_TRANSLATE_NOOP("MessageBox", "Abbrechen"), QMessageBox::RejectRole},
    {MbAbort, QT_TRANSLATE_NOOP("MessageBox", "&Abbrechen"), QMessageBox::RejectRole},
}};

}  // namespace

int ShowMessageBox(QWidget* parent, MessageKind kind, const QString& text, std::optional<QPoint> topLeft,
                   int buttons, MessageButton escapeKey) {
  // A mask with none of the five bits, such as 0 or 32, gives one OK button, so added[0] below
  // always exists.
  if ((buttons & (MbYes | MbNo | MbOk | MbCancel | MbAbort)) == 0) buttons = MbOk;

  PlacedMessageBox box(parent, topLeft);
  box.setWindowTitle(TitleOf(kind));
  box.setIcon(IconOf(kind));
  box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  box.setTextFormat(Qt::PlainText);

  std::array<std::pair<QPushButton*, MessageButton>, kButtons.size()> added{};
  std::size_t addedCount = 0;
  QPushButton* escape = nullptr;
  for (const ButtonSpec& entry : kButtons) {
    if ((buttons & entry.button) == 0) continue;
    QPushButton* button = box.addButton(Translate("MessageBox", entry.caption), entry.role);
    added[addedCount++] = {button, entry.button};
  }
  // Cancel is looked for first, then Abort, then No; once one is found the inner loops stop, so
  // Yes, No and Abort together give Abort.
  for (MessageButton preferred : {MbCancel, MbAbort, MbNo}) {
    for (std::size_t i = 0; i < addedCount && !escape; ++i) {
      if (added[i].second == preferred) escape = added[i].first;
    }
  }
  // When none of those is present, a lone button such as OK is pressed by Esc and the close box;
  // two other buttons, like Yes and OK, get no escape button.
  if (!escape && addedCount == 1) escape = added[0].first;
  if (escape) box.setEscapeButton(escape);
  for (std::size_t i = 0; i < addedCount; ++i) {
    if (added[i].second == escapeKey) box.setEscapeKeyButton(added[i].first);
  }
  box.setDefaultButton(added[0].first);
  EnterPressesFocusedButton(&box);

  box.exec();
  for (std::size_t i = 0; i < addedCount; ++i) {
    // A close that pressed none of the added buttons gives MbNone.
    if (box.clickedButton() == added[i].first) return added[i].second;
  }
  return MbNone;
}

void ShowIoError(QWidget* parent, const QString& fileName, const QString& reason, std::optional<QPoint> topLeft) {
  ShowMessageBox(parent, MessageKind::Error,
                 Translate("MessageBox", "Ein-/Ausgabefehler bei Datei '%1':\n%2").arg(fileName, reason), topLeft, MbOk);
}

int RunOrReportStartFailure(const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& failure) {
    ShowMessageBox(nullptr, MessageKind::Error,
                   QString::fromUtf8(failure.what()) + Translate("MessageBox", "\r\rProgramm wird beendet."), std::nullopt);
    return 1;
  }
}

}  // namespace prism
