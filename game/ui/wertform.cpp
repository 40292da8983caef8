/*
 * Shows the result dialog: level, points, bonus and total drawn as digit pictures onto a result
 * panel image. Each drawn number is kept by row in shown_. It is drawn again when the dialog moves
 * to a screen of another ratio, and it also makes up the accessible text. rules_ receives the
 * dialog on each new showing. MoveWindow places the frame, and ShowPunkte fills one row at a time.
 */
#include "game/ui/wertform.h"

#include <QCoreApplication>
#include <QPushButton>

#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"
#include "shared/language/language.h"
#include "shared/widgets/bevelpanel.h"
#include "shared/widgets/imageview.h"
#include "shared/widgets/keys.h"
#include "shared/widgets/screenratio.h"
#include "shared/widgets/placement.h"

namespace prism {

TWertform::TWertform(GameState& state, const Pictures& pictures, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), rules_(state), zahlen_(pictures.zahlen) {
  setWindowTitle(Translate("ResultWindow", "Wertung"));
  // Children use fixed coordinates inside this size. For example, OK is 75 wide at x 68, so its
  // centre, 105.5, is the middle of the 211-wide window.
  setFixedSize(211, 204);
  FillBackground(this, QColor(0, 128, 128));
  setFont(ClassicFont("MS Sans Serif", 8, FontUnit::Points, false));

  auto* rahmen = new BevelPanel(this, {kSilver, 1, 1});
  rahmen->setGeometry(13, 14, 185, 140);
  punktewertung_ = new ImageView(rahmen, LoadPicture(WordPicture(QStringLiteral("Punktewertung.bmp")), pictures.ratio));
  punktewertung_->move(3, 3);

  okButton_ = new QPushButton(Translate("ResultWindow", "OK"), this);
  okButton_->setGeometry(68, 168, 75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  AddAltKey(okButton_, Qt::Key_O);
  EnterPressesFocusedButton(this);
  // Opened on a screen of another ratio than the main window's, or moved
  // there: the panel and its numbers from that ratio's set.
  FollowScreenRatio(this, pictures.ratio, [this](double ratio) {
    // The digits are swapped before the redraw below, so the numbers match the new ratio's panel.
    zahlen_ = LoadPictures(PictureSet::Game, ratio).zahlen;
    punktewertung_->setImage(LoadPicture(WordPicture(QStringLiteral("Punktewertung.bmp")), ratio));
    // Loading the new panel image drops every number drawn on the old one, so all remembered rows
    // are drawn again.
    for (const auto& [row, number] : shown_) DrawNumber(punktewertung_->image(), zahlen_, kResultPatchTop, number, row);
  });
}

const QImage& TWertform::PunktewertungImage() const { return punktewertung_->image(); }

void TWertform::showEvent(QShowEvent* event) {
  // rules_ is called only when IsNewShowing holds for the event.
  if (IsNewShowing(event)) rules_.FormShow(*this);
  QDialog::showEvent(event);
}

void TWertform::MoveWindow(std::int32_t left, std::int32_t top) { PlaceFrameAt(this, {left, top}); }

void TWertform::ShowPunkte(std::int32_t number, std::uint16_t row) {
  DrawNumber(punktewertung_->image(), zahlen_, kResultPatchTop, number, row);
  // The digits go straight into the view's image, so the view is repainted by hand.
  punktewertung_->update();
  // A later number for the same row replaces the earlier one, both here and in any redraw after a
  // ratio change.
  shown_[row] = number;
  // Rows not yet drawn read as 0. After only the level row with 5, the text reads "Level 5, Punkte
  // 0, Bonus 0, Gesamt 0".
  const auto at = [this](std::uint16_t line) {
    const auto found = shown_.find(line);
    return found == shown_.end() ? 0 : found->second;
  };
  const QString numbers = QCoreApplication::translate("prism::TWertform", "Level %1, Punkte %2, Bonus %3, Gesamt %4")
                              .arg(at(kResultLevelRow))
                              .arg(at(kResultPointsRow))
                              .arg(at(kResultBonusRow))
                              .arg(at(kResultTotalRow));
  // Rebuilt after every row, so the accessible name always holds all four current values.
  punktewertung_->setAccessibleName(numbers);
  // The window opens with the focus on OK: a screen reader speaks the
  // button's description with it, the one moment the numbers are new.
  okButton_->setAccessibleDescription(QCoreApplication::translate("prism::TWertform", "Gelöst. %1").arg(numbers));
}

}  // namespace prism
