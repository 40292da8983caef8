/*
 * A modal dialog that asks for a level between 1 and a bound. ChooseLevel records the bound for
 * the next showing and runs exec. At the start of each new showing FormShow takes that bound,
 * clears the last choice and puts a selected "1" in the field. Closing goes through done, where
 * FormCloseQuery parses the text and keeps the dialog open on a bad number, so chosenLevel_ is set
 * only by an accepted level in range. The window is centred on the screen at its first showing
 * only.
 */
#include "loadlevelform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "desktopwindow.h"
#include "dialogstyle.h"
#include "levelnumber.h"
#include "shared/widgets/keys.h"
#include "shared/widgets/placement.h"

namespace prism {

TLoadLevelForm::TLoadLevelForm(LevelDialogVariant variant, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
  const bool game = variant == LevelDialogVariant::Game;
  setWindowTitle(game ? tr("Startlevel ") : tr("Level bearbeiten"));
  setFixedSize(270, 140);
  FillBackground(this, kSilver);

  bevel1_ = new QFrame(this);
  bevel1_->setObjectName(QStringLiteral("Bevel1"));
  bevel1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel1_->setGeometry(7, 8, 257, 73);

  levelAnzahl_ = new QLabel(this);
  levelAnzahl_->setObjectName(QStringLiteral("LevelAnzahl"));
  levelAnzahl_->setGeometry(22, 16, 225, 13);
  levelAnzahl_->setAlignment(Qt::AlignCenter);

  editLevel_ = new QLineEdit(this);
  editLevel_->setObjectName(QStringLiteral("EditLevel"));
  editLevel_->setGeometry(110, 43, 50, 21);
  // Three characters for the game and two for the editor; a sign takes one of them.
  editLevel_->setMaxLength(game ? 3 : 2);
  editLevel_->setAccessibleName(QCoreApplication::translate("prism::TLoadLevelForm", "Level-Nummer"));

  okBtn_ = new QPushButton(tr("OK"), this);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setGeometry(53, 100, 75, 25);
  okBtn_->setDefault(true);

  cancelBtn_ = new QPushButton(tr("Abbrechen"), this);
  cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  cancelBtn_->setGeometry(143, 100, 75, 25);

  setTabOrder(editLevel_, okBtn_);
  setTabOrder(okBtn_, cancelBtn_);

  connect(okBtn_, &QPushButton::clicked, this, &TLoadLevelForm::OKBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &TLoadLevelForm::CancelBtnClick);
  EnterPressesFocusedButton(this);
  AddAltKey(okBtn_, Qt::Key_O);
  AddAltKey(cancelBtn_, Qt::Key_A);
}

std::optional<std::uint16_t> TLoadLevelForm::ChooseLevel(std::uint16_t upperBound) {
  SetUpperBound(upperBound);
  if (exec() != QDialog::Accepted || !chosenLevel_) return std::nullopt;
  // Within 1..upperBound, so it fits.
  return static_cast<std::uint16_t>(*chosenLevel_);
}

void TLoadLevelForm::setVisible(bool visible) {
  // Centred on the screen once; afterwards the dialog reopens where it was left.
  if (visible && !placed_) {
    placed_ = true;
    create();
    CentreOnScreen(this, size());
  }
  QDialog::setVisible(visible);
}

void TLoadLevelForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (IsNewShowing(event)) FormShow();
}

void TLoadLevelForm::FormShow() {
  chosenLevel_.reset();
  // The bound takes effect only here, so calling SetUpperBound during a showing changes only the
  // next one.
  upperBound_ = nextUpperBound_;
  editLevel_->setFocus();
  editLevel_->setText(QStringLiteral("1"));
  // The 1 is selected, so the first key typed replaces it.
  editLevel_->setSelection(0, 1);
  levelAnzahl_->setText(tr("Bitte Level-Nr. eingeben (1-%1)").arg(upperBound_));
}

void TLoadLevelForm::OKBtnClick() { accept(); }

void TLoadLevelForm::CancelBtnClick() { reject(); }

void TLoadLevelForm::done(int result) {
  if (FormCloseQuery(result)) QDialog::done(result);
}

bool TLoadLevelForm::FormCloseQuery(int result) {
  if (result != QDialog::Accepted) return true;
  const QByteArray typed = editLevel_->text().toLatin1();
  const std::optional<long> level = ParseLevelNumber(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
  // With a bound of 12, "13", "0", "" and "5 " all fail, the last for its trailing blank. The
  // dialog then stays open with focus back in the field, and result() reads Rejected.
  if (!level || *level < 1 || *level > upperBound_) {
    setResult(QDialog::Rejected);
    editLevel_->setFocus();
    return false;
  }
  chosenLevel_ = static_cast<int>(*level);
  return true;
}

}  // namespace prism
