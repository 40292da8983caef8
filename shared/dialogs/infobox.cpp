/*
 * Builds the about box by hand, at fixed pixel positions. A sunken silver panel holds the program
 * icon, name and version, the contact's address lines and two clickable links, with the OK button
 * below it. SetProgram and SetIcon fill in the program-specific parts after construction. OK and
 * Esc both accept the dialog, and the links hand their mailto and homepage addresses to the
 * desktop.
 */
#include "infobox.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

#include "classicfonts.h"
#include "clicklabel.h"
#include "desktopwindow.h"
#include "dialogstyle.h"
#include "shared/widgets/keys.h"
#include "okglyph.h"

namespace prism {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kLinkBlue(0, 0, 255);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(x, y, width, height);
  return label;
}

QFrame* AddSeparator(QWidget* parent, const char* name, int y) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameStyle(QFrame::HLine | QFrame::Raised);
  // Every separator spans the panel's inner width from x 13; only its y differs.
  line->setGeometry(13, y, 234, 5);
  return line;
}

// A link stands at its designed place, or just after its caption where the
// face in use sets the caption wider than designed.
ClickLabel* AddLink(QWidget* parent, const char* name, const QString& text, const QLabel* caption, int x, int y) {
  constexpr int kGap = 2;
  auto* link = new ClickLabel(text, parent);
  link->setObjectName(QString::fromLatin1(name));
  // For example, a caption at x 70 set 40 pixels wide puts the link at max(107, 112) = 112 instead
  // of the designed 107.
  link->move(std::max(x, caption->x() + caption->width() + kGap), y);
  link->setCursor(Qt::PointingHandCursor);
  SetTextColour(link, kLinkBlue);
  // Sized to its text after the move, so the clickable area covers just the address.
  link->adjustSize();
  return link;
}

}  // namespace

TInfoBox::TInfoBox(const AboutContact& contact, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), contact_(contact) {
  setFixedSize(277, 263);
  FillBackground(this, kSilver);
  setFont(ClassicFont(QStringLiteral("System"), 13, FontUnit::Pixels, false));

  auto* mainPanel = new QFrame(this);
  mainPanel->setObjectName(QStringLiteral("MainPanel"));
  mainPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  mainPanel->setGeometry(9, 5, 260, 215);
  FillBackground(mainPanel, kSilver);
  // The labels in the panel inherit this 11-pixel face; only the program name sets its own.
  mainPanel->setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 11, FontUnit::Pixels, false));

  // Stays empty until SetIcon is called; scaledContents stretches any pixmap to the 32-by-32 box.
  programIcon_ = AddLabel(mainPanel, "ProgramIcon", QString(), 20, 10, 32, 32);
  programIcon_->setScaledContents(true);

  programName_ = AddLabel(mainPanel, "ProgramName", QString(), 70, 8, 170, 16);
  programName_->setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 13, FontUnit::Pixels, true));
  SetTextColour(programName_, kNavy);

  version_ = AddLabel(mainPanel, "Version", QString(), 70, 30, 170, 13);
  AddSeparator(mainPanel, "Bevel2", 70);
  AddLabel(mainPanel, "RightsHolder", contact_.rightsHolder, 15, 77, 200, 13);
  AddLabel(mainPanel, "Strasse", contact_.street, 70, 92, 170, 13);
  AddLabel(mainPanel, "Ort", contact_.town, 70, 107, 170, 13);
  AddLabel(mainPanel, "Telefon", tr("Tel. : ") + contact_.phone, 70, 122, 170, 13);
  // adjustSize widens the caption to its real text, so AddLink can place the address after it.
  QLabel* eMail = AddLabel(mainPanel, "EMail", tr("EMail :"), 70, 145, 32, 13);
  eMail->adjustSize();
  eMailAdresse_ = AddLink(mainPanel, "EMailAdresse", contact_.email, eMail, 107, 145);
  QLabel* homepage = AddLabel(mainPanel, "Hompage", tr("Homepage :"), 70, 160, 58, 13);
  homepage->adjustSize();
  homepageadresse_ = AddLink(mainPanel, "Homepageadresse", contact_.homepageText, homepage, 130, 160);
  AddSeparator(mainPanel, "Bevel1", 182);

  okButton_ = new QPushButton(OkGlyph(), tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  okButton_->setGeometry(94, 230, 80, 25);
  okButton_->setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 11, FontUnit::Pixels, false));
  // Default and focused at once, so Enter presses OK from the start.
  okButton_->setDefault(true);
  okButton_->setFocus();

  connect(okButton_, &QPushButton::clicked, this, &TInfoBox::OKButtonClick);
  connect(eMailAdresse_, &ClickLabel::clicked, this, &TInfoBox::EMailAdresseClick);
  connect(homepageadresse_, &ClickLabel::clicked, this, &TInfoBox::HomepageadresseClick);
  // Called after every button exists, because it only reaches the buttons that are children at the
  // time of the call.
  EnterPressesFocusedButton(this);
  AddAltKey(okButton_, Qt::Key_O);
}

void TInfoBox::SetProgram(const QString& programName, const QString& version) {
  programName_->setText(programName);
  version_->setText(tr("Version : ") + version);
  // The window title is set only here, so it stays empty until SetProgram runs.
  setWindowTitle(programName + tr(" - Info über ..."));
}

// QIcon::pixmap picks the nearest available size and scales it to at most 32 by 32.
void TInfoBox::SetIcon(const QIcon& icon) { programIcon_->setPixmap(icon.pixmap(32, 32)); }

QLabel* TInfoBox::EMailAdresse() const { return eMailAdresse_; }

QLabel* TInfoBox::Homepageadresse() const { return homepageadresse_; }

void TInfoBox::keyPressEvent(QKeyEvent* event) {
  // The box only informs, so Esc closes it as OK does: a keyboard user
  // expects Esc to leave a dialog.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    OKButtonClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TInfoBox::OKButtonClick() { accept(); }

// A missing browser or mail program is not reported; the box just stays open.
void TInfoBox::EMailAdresseClick() { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + contact_.email)); }

// Opens the URL field, not the displayed homepage text.
void TInfoBox::HomepageadresseClick() { QDesktopServices::openUrl(QUrl(contact_.homepageUrl)); }

}  // namespace prism
