#include "game/ui/highscoreform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <iterator>
#include <QLineEdit>
#include <QPushButton>

#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/dialogs/messagebox.h"
#include "shared/dialogs/okglyph.h"
#include "shared/graphics/pictures.h"
#include "shared/language/language.h"
#include "shared/widgets/bevelpanel.h"
#include "shared/widgets/keys.h"
#include "shared/widgets/placement.h"

namespace prism {
namespace {

constexpr QRect kHeadlineBox(10, 9, 277, 16);

// The headline's words stand over their columns whatever the widths of the
// face in use: "Platz" and "Name" start where their columns start, "Level"
// and "Punkte" end where their right-aligned numbers end. The label keeps
// its whole text with the blanks that lined the words up on the designed face.
class Headline : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size() && i < qsizetype(std::size(kHeadlineColumns)); ++i) {
      const HeadlineColumn& column = kHeadlineColumns[i];
      const int edge = column.edge - kHeadlineBox.left();
      const int left = column.rightAligned ? edge - metrics.horizontalAdvance(words[i]) : edge;
      painter.drawText(left, metrics.ascent(), words[i]);
    }
  }
};

QLabel* MakeListLabel(QWidget* parent, QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

}  // namespace

THighScoreForm::THighScoreForm(GameState& state, const Pictures& pictures, bool startedFromCdRom, QWidget* parent)
    // No frame buttons and no system menu: the window closes only through OK.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      rules_(state, *this, startedFromCdRom) {
  setWindowTitle(Translate("HighScoreWindow", "Bestenliste"));
  setFixedSize(307, 256);
  FillBackground(this, kSilver);
  setFont(ClassicFont("System", 13, FontUnit::Pixels, true));
  const QFont listFont = ClassicFont("MS Sans Serif", 13, FontUnit::Pixels, true);

  auto* panel = panel_ = new BevelPanel(this, {kSilver, 1, 1});
  panel->setGeometry(6, 8, 295, 201);
  panel->setFont(listFont);

  auto* headline = new Headline(Translate("HighScoreWindow", "Platz  Name                         Level  Punkte"), panel);
  headline->setObjectName("Headline");
  headline->setGeometry(kHeadlineBox);
  QFont underlined = listFont;
  underlined.setUnderline(true);
  headline->setFont(underlined);

  // One place number per 16-pixel row, right-aligned beside its row.
  auto* platzleiste = new QWidget(panel);
  platzleiste->setGeometry(15, 33, 21, 160);
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    MakeListLabel(platzleiste, {0, 16 * (place - 1), 21, 16}, Qt::AlignRight)->setText(QString("%1.").arg(place));
  }

  for (int place = 1; place <= kHighScorePlaces; ++place) {
    const int top = HighScoreRowTop(place);
    names_[Slot(place)] = MakeListLabel(panel, {53, top, 150, 16}, Qt::AlignLeft);
    levels_[Slot(place)] = MakeListLabel(panel, {214, top, 17, 16}, Qt::AlignRight);
    scores_[Slot(place)] = MakeListLabel(panel, {239, top, 47, 16}, Qt::AlignRight);
  }


  eraseButton_ = new QPushButton(EraseGlyphIcon(pictures), Translate("HighScoreWindow", "Löschen"), this);
  eraseButton_->setGeometry(94, 216, 95, 25);
  connect(eraseButton_, &QPushButton::clicked, this, [this] { rules_.DelListeClick(); });

  okButton_ = new QPushButton(OkGlyph(), Translate("HighScoreWindow", "OK"), this);
  okButton_->setGeometry(206, 216, 95, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, [this] { rules_.OKButtonClick(); });

  EnterPressesFocusedButton(this);
  AddAltKey(eraseButton_, Qt::Key_L);
  AddAltKey(okButton_, Qt::Key_O);
  rules_.FormCreate();
}

// The name field is made when the window first shows, not at start-up: a
// text field costs memory, and most runs never show the list.
QLineEdit* THighScoreForm::EntryField() {
  if (neuerEintrag_) return neuerEintrag_;
  const QFont listFont = panel_->font();
  neuerEintrag_ = new QLineEdit(Translate("HighScoreWindow", "Neuer Eintrag"), panel_);
  neuerEintrag_->setGeometry(53, 32, 144, 16);
  neuerEintrag_->setMaxLength(static_cast<int>(kHighScoreNameLength));
  neuerEintrag_->setFrame(false);
  neuerEintrag_->setFont(listFont);
  neuerEintrag_->setStyleSheet("QLineEdit { background: rgb(192,192,192); padding: 0px; }");
  neuerEintrag_->setTextMargins(0, 0, 0, 0);
  neuerEintrag_->setAccessibleName(QCoreApplication::translate("prism::THighScoreForm", "Name für die Bestenliste"));
  neuerEintrag_->hide();
  return neuerEintrag_;
}

void THighScoreForm::ShowModal() {
  EntryField();
  exec();
}

void THighScoreForm::showEvent(QShowEvent* event) {
  if (IsNewShowing(event)) rules_.FormShow();
  QDialog::showEvent(event);
}

// Esc closes a list that only shows, as OK does; a name entry under way is
// ended only by OK or by erasing the list, so Esc cannot lose the new score.
void THighScoreForm::reject() {
  if (rules_.EntryPlace() == 0) rules_.OKButtonClick();
}

void THighScoreForm::MoveWindow(std::int32_t left, std::int32_t top) { PlaceFrameAt(this, {left, top}); }

void THighScoreForm::SetNameLabel(int place, const std::string& text) {
  QLabel* label = names_[Slot(place)];
  label->setText(QString::fromStdString(text));
  label->adjustSize();
}

void THighScoreForm::SetLevelLabel(int place, const std::string& text) {
  levels_[Slot(place)]->setText(QString::fromStdString(text));
}

void THighScoreForm::SetScoreLabel(int place, const std::string& text) {
  scores_[Slot(place)]->setText(QString::fromStdString(text));
}

void THighScoreForm::ClearEntryField() { EntryField()->clear(); }
void THighScoreForm::ShowEntryField() {
  EntryField()->show();
  neuerEintrag_->raise();
}
void THighScoreForm::HideEntryField() { EntryField()->hide(); }
void THighScoreForm::MoveEntryField(int top) { EntryField()->move(neuerEintrag_->x(), top); }
void THighScoreForm::FocusEntryField() { EntryField()->setFocus(); }
// Composed form, so a letter typed with a dead key is one Windows-1252 character.
std::string THighScoreForm::EntryText() const {
  if (!neuerEintrag_) return {};  // nothing typed into a field never made
  return neuerEintrag_->text().normalized(QString::NormalizationForm_C).toStdString();
}
void THighScoreForm::FocusOKButton() { okButton_->setFocus(); }

void THighScoreForm::ShowInformation(const std::string& text) {
  ShowMessageBox(this, MessageKind::Information, RuleText(text), std::nullopt);
}

void THighScoreForm::ShowIoError(const std::string& text) {
  ShowMessageBox(this, MessageKind::Error, RuleText(text), std::nullopt);
}

void THighScoreForm::CloseWindow() { accept(); }

}  // namespace prism
