#include "game/ui/mainform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "game/ui/highscoreform.h"
#include "game/ui/wertform.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/dialogs/helpviewer.h"
#include "shared/dialogs/loadlevelform.h"
#include "shared/graphics/board.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"
#include "shared/launch/programinfo.h"
#include "shared/widgets/bevelpanel.h"
#include "shared/widgets/boardview.h"
#include "shared/widgets/imageview.h"
#include "shared/widgets/keys.h"
#include "shared/widgets/placement.h"
#include "shared/widgets/qtinput.h"

namespace prism {
namespace {

constexpr QSize kClientSize(697, 478);
// The window's outer size as designed, standing in for the real frame where
// no window manager frames the window.
constexpr QSize kOuterSize(705, 505);
const QColor kDarkGrey(128, 128, 128);

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QLabel* MakeLabel(QWidget* parent, QRect geometry, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(ClassicFont("MS Sans Serif", 8, FontUnit::Points, true));
  SetTextColour(label, colour);
  return label;
}

QString Tr(const char* text) { return QCoreApplication::translate("prism::game::TMainform", text); }

// The part of the score panel one number is drawn into.
QRect NumberField(int row) { return {kNumberFieldLeft, row, kNumberFieldWidth, kDigitHeight}; }

}  // namespace

namespace game {

TMainform::TMainform(GameState& state, const Pictures& pictures)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      pictures_(pictures),
      flow_(state, *this),
      hintergrund_(MakeHintergrund()),
      zahlen_(pictures.zahlen) {
  setWindowTitle("Prismatika");
  setFixedSize(kClientSize);
  FillBackground(this, Qt::black);
  setFont(ClassicFont("MS Sans Serif", 8, FontUnit::Points, false));

  infoBoxDlg_.ProgramName = "Prismatika";
  infoBoxDlg_.Version = kGameProgram.version;

  uhr_.setInterval(1000);
  connect(&uhr_, &QTimer::timeout, this, [this] { flow_.UhrTimer(); });

  BuildBoardPanel();
  BuildScorePanel();
  setTabOrder(newLevel_, showLevel_);
  setTabOrder(showLevel_, nextChance_);
  setTabOrder(nextChance_, infoButton_);
  setTabOrder(infoButton_, hilfeButton_);
  setTabOrder(hilfeButton_, beenden_);
  EnterPressesFocusedButton(this);
  // The board comes first in the tab order, but the window opens with the
  // focus on the first button, as it always has.
  newLevel_->setFocus();
}

void TMainform::BuildBoardPanel() {
  spielfeldpanel_ = new BevelPanel(this, {kSilver, 1, 1});
  spielfeldpanel_->setGeometry(10, 10, 460, 460);

  spielfeld_ = new BoardView(spielfeldpanel_, QImage(450, 450, QImage::Format_RGB32), state_.moveState,
                             [this]() -> const Layout& { return state_.workRecord.start; });
  spielfeld_->move(5, 5);
  spielfeld_->setPressHandler([this](Qt::MouseButton button, int x, int y) { SpielfeldMouseDown(button, x, y); });
  spielfeld_->setInputGate([this] { return flow_.SpielfeldEnabled() && !flow_.NextVersuchPanelShown(); });

  gameOver_ = new QLabel("GAME OVER", spielfeldpanel_);
  gameOver_->setGeometry(69, 121, 323, 218);
  gameOver_->setWordWrap(true);
  gameOver_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  gameOver_->setFont(ClassicFont("Times New Roman", 96, FontUnit::Pixels, true));
  gameOver_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetTextColour(gameOver_, Qt::white);
  gameOver_->hide();

  nextVersuchPanel_ = new BevelPanel(spielfeldpanel_, {kSilver, 3, 0});
  nextVersuchPanel_->setGeometry(120, 175, 220, 110);
  kommentar_ = MakeLabel(nextVersuchPanel_, {8, 16, 205, 30}, QColor(64, 128, 128));
  kommentar_->setText(kFirstAttemptLostText);
  vNummer_ = MakeLabel(nextVersuchPanel_, {7, 48, 205, 17}, QColor(128, 128, 0));
  vNummer_->setText(kSecondAttemptText);
  okButton_ = MakeButton(nextVersuchPanel_, "OK", {72, 72, 75, 25});
  AddAltKey(okButton_, Qt::Key_O);
  connect(okButton_, &QPushButton::clicked, this, [this] { flow_.OKButtonClick(); });
  nextVersuchPanel_->hide();
}

void TMainform::BuildScorePanel() {
  auto* panel = new BevelPanel(this, {kDarkGrey, 1, 1});
  panel->setGeometry(478, 10, 210, 460);

  ziel_ = new ImageView(panel, MakeEmptyZiel());
  ziel_->move(15, 13);
  ziel_->setAccessibleName(Tr("Zielbild"));

  newLevel_ = MakeButton(panel, "&Neues Spiel", {15, 211, 85, 25});
  showLevel_ = MakeButton(panel, "&Bestenliste", {110, 211, 85, 25});
  nextChance_ = MakeButton(panel, "Neuer &Versuch", {62, 243, 85, 25});
  infoButton_ = MakeButton(panel, "&Info", {15, 275, 50, 25});
  hilfeButton_ = MakeButton(panel, "&Hilfe", {80, 275, 50, 25});
  beenden_ = MakeButton(panel, "&Ende", {145, 275, 50, 25});
  connect(newLevel_, &QPushButton::clicked, this, [this] { flow_.NewLevelClick(false); });
  connect(showLevel_, &QPushButton::clicked, this, [this] { flow_.HighscoreClick(); });
  connect(nextChance_, &QPushButton::clicked, this, [this] { flow_.NextChanceClick(); });
  connect(infoButton_, &QPushButton::clicked, this, [this] { InfoButtonClick(); });
  connect(hilfeButton_, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });
  connect(beenden_, &QPushButton::clicked, this, [this] { flow_.BeendenClick(); });

  auswertung_ = new ImageView(panel, LoadPicture(QStringLiteral("Auswertung.bmp")));
  auswertung_->move(15, 312);
  auswertung_->setAccessibleName(ScoreText());
}

void TMainform::SetWindows(std::function<TLoadLevelForm&()> levelForm, THighScoreForm* highScoreForm,
                           TWertform* wertform) {
  levelForm_ = std::move(levelForm);
  highScoreForm_ = highScoreForm;
  wertform_ = wertform;
}

const QImage& TMainform::BoardImage() const { return spielfeld_->image(); }
const QImage& TMainform::ZielImage() const { return ziel_->image(); }
const QImage& TMainform::AuswertungImage() const { return auswertung_->image(); }
QWidget* TMainform::NextVersuchPanel() const { return nextVersuchPanel_; }

void TMainform::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    CentreOnScreen(this, kOuterSize);
  }
  QWidget::showEvent(event);
}

void TMainform::SpielfeldMouseDown(Qt::MouseButton button, int x, int y) {
  flow_.SpielfeldMouseDown(ToMouseButton(button), x, y);
}

QPoint TMainform::InfoBoxPosition() const { return ToQPoint(flow_.InfoBoxPosition()); }

void TMainform::InfoButtonClick() {
  const QPoint at = InfoBoxPosition();
  flow_.EnterModal();
  infoBoxDlg_.ShowInfoBoxAt(at);
  flow_.LeaveModal();
}

void TMainform::HilfeButtonClick() {
  const bool firstShowing = !helpPlaced_;
  HelpViewer* viewer = ShowHelp(this, "prism.hlp", "Prismatika - Hilfe");
  if (firstShowing) {
    helpPlaced_ = true;
    CentreOver(viewer, this);
  }
}

void TMainform::ShowZiffer(std::int32_t number, std::uint16_t row) {
  DrawNumber(auswertung_->image(), zahlen_, kMainPatchTop, number, row);
  // Only the field changed: the clock ticks through here every second.
  auswertung_->update(NumberField(row));
  // The numbers exist only as pixels; a screen reader reads them from here.
  const QString text = ScoreText();
  if (text != auswertung_->accessibleName()) auswertung_->setAccessibleName(text);
}

QString TMainform::ScoreText() const {
  return Tr("Level %1, Versuch %2, Punkte %3, Gesamt %4")
      .arg(state_.currentLevel)
      .arg(state_.attempt)
      .arg(state_.points)
      .arg(state_.totalScore);
}

void TMainform::ShowZiel() {
  prism::ShowZiel(ziel_->image(), pictures_, state_.workRecord.goal);
  ziel_->update();
  ziel_->setAccessibleDescription(BoardView::LayoutText(state_.workRecord.goal));
}

void TMainform::SpielfeldPaint() {
  prism::SpielfeldPaint(spielfeld_->image(), hintergrund_, pictures_, state_.workRecord.start, state_.moveState);
  spielfeld_->update();
  spielfeld_->Describe();
}

void TMainform::ShowStone(CellIndex cell) {
  prism::ShowStone(spielfeld_->image(), pictures_, state_.workRecord.start, cell);
  spielfeld_->update(CellArea(cell));
  spielfeld_->Describe();
}

void TMainform::ShowRing() {
  prism::ShowRing(spielfeld_->image(), pictures_, state_.moveState);
  spielfeld_->update(CellArea(state_.moveState.ringPlus));
  spielfeld_->update(CellArea(state_.moveState.ringMinus));
  spielfeld_->Describe();
}

void TMainform::SetNextChanceEnabled(bool enabled) { nextChance_->setEnabled(enabled); }
void TMainform::SetSpielfeldEnabled(bool enabled) { spielfeld_->setEnabled(enabled); }

void TMainform::ShowNextVersuchPanel(const std::string& kommentar, const std::string& vnummer) {
  kommentar_->setText(QString::fromStdString(kommentar));
  vNummer_->setText(QString::fromStdString(vnummer));
  nextVersuchPanel_->show();
  nextVersuchPanel_->raise();
}

void TMainform::HideNextVersuchPanel() { nextVersuchPanel_->hide(); }

void TMainform::ShowGameOver(const std::string& text) {
  gameOver_->setText(QString::fromStdString(text));
  gameOver_->show();
  gameOver_->raise();
}

void TMainform::HideGameOver() { gameOver_->hide(); }

void TMainform::StartClock() { uhr_.start(); }
void TMainform::StopClock() { uhr_.stop(); }
bool TMainform::ClockRunning() const { return uhr_.isActive(); }

ScreenPoint TMainform::WindowPosition() const { return ToScreenPoint(frameGeometry().topLeft()); }

ScreenSize TMainform::WindowSize() const { return ToScreenSize(OuterSize(this, kOuterSize)); }

std::optional<std::uint16_t> TMainform::ShowLevelDialog(std::uint16_t upperBound) {
  return levelForm_ ? levelForm_().ChooseLevel(upperBound) : std::nullopt;
}

void TMainform::ShowResultWindow() {
  if (wertform_) wertform_->exec();
}

void TMainform::ShowHighScoreWindow() {
  if (highScoreForm_) highScoreForm_->ShowModal();
}

void TMainform::Close() { close(); }

}  // namespace game
}  // namespace prism
