/*
 * The game's main window. Its constructor builds the board panel, the score panel and the solver
 * actions, and hands itself to flow_ as the view that the game rules drive. Clicks, keys and board
 * presses go to flow_. flow_ in turn calls the Show, Hide and Start methods here to repaint the
 * board, the goal and the score digits, to show panels and to run the clock and the watch timer.
 * Each visible change also goes to screen readers as an announcement or as an accessible name.
 * When the screen ratio changes, every picture is rebuilt from the current game state.
 */
#include "game/ui/mainform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/boardtext.h"
#include "game/ui/gamerecords.h"
#include "game/ui/highscoreform.h"
#include "game/ui/hintblink.h"
#include "game/ui/wertform.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/dialogs/helpviewer.h"
#include "shared/dialogs/loadlevelform.h"
#include "shared/graphics/board.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"
#include "shared/language/language.h"
#include "shared/launch/programinfo.h"
#include "shared/widgets/announce.h"
#include "shared/widgets/bevelpanel.h"
#include "shared/widgets/boardview.h"
#include "shared/widgets/imageview.h"
#include "shared/widgets/keys.h"
#include "shared/widgets/placement.h"
#include "shared/widgets/readerkeys.h"
#include "shared/widgets/screenratio.h"
#include "shared/widgets/qtinput.h"

namespace prism {
namespace {

constexpr QSize kClientSize(697, 478);
// The window's outer size as designed, standing in for the real frame where
// no window manager frames the window.
constexpr QSize kOuterSize(705, 505);
const QColor kDarkGrey(128, 128, 128);

// Strong focus lets both Tab and a click give the button focus.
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

// The part of the score panel one number is drawn into.
QRect NumberField(int row) { return {kNumberFieldLeft, row, kNumberFieldWidth, kDigitHeight}; }

}  // namespace

namespace game {

// The build steps depend on one another: BuildSolverActions uses the board and the Help button,
// and AddLevelOverview and AddWindowKeys need the board and the OK button. So the panels are built
// first.
TMainform::TMainform(GameState& state, const Pictures& pictures)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      pictures_(&pictures),
      flow_(state, *this),
      hintergrund_(MakeHintergrund(pictures.ratio)),
      zahlen_(pictures.zahlen) {
  setWindowTitle("Prismatika");
  setFixedSize(kClientSize);
  FillBackground(this, Qt::black);
  setFont(ClassicFont("MS Sans Serif", 8, FontUnit::Points, false));

  infoBoxDlg_.ProgramName = "Prismatika";
  infoBoxDlg_.Version = kGameProgram.version;

  // The clock ticks once a second into the rules, while StartClock and StopClock run.
  uhr_.setInterval(1000);
  connect(&uhr_, &QTimer::timeout, this, [this] { flow_.UhrTimer(); });

  BuildBoardPanel();
  BuildScorePanel();
  BuildSolverActions();
  setTabOrder(newLevel_, showLevel_);
  setTabOrder(showLevel_, nextChance_);
  setTabOrder(nextChance_, infoButton_);
  setTabOrder(infoButton_, hilfeButton_);
  setTabOrder(hilfeButton_, beenden_);
  // The goal comes last, so that Shift+Tab from the first button still
  // leads to the board.
  setTabOrder(beenden_, ziel_);
  EnterPressesFocusedButton(this);
  // The board comes first in the tab order, but the window opens with the
  // focus on the first button, as it always has.
  newLevel_->setFocus();
  AddLevelOverview();
  AddReadingKeys();
  AddWindowKeys();
  GuardScreenReaderKeys();
  FollowScreenRatio(this, pictures.ratio, [this](double ratio) { Recompose(ratio); });
}

// On a screen of another ratio every picture is composed again from that
// ratio's set, showing the same game; a blinking hint stops, as its frame
// was drawn for the old pixels.
void TMainform::Recompose(double ratio) {
  // pictures_ points at the set loaded for the new ratio, and every later paint draws from it.
  pictures_ = &LoadPictures(PictureSet::Game, ratio);
  hintergrund_ = MakeHintergrund(ratio);
  zahlen_ = pictures_->zahlen;
  // Forget rather than Stop: the square it saved belongs to the old picture, which is about to be
  // replaced.
  if (hintBlink_) hintBlink_->Forget();
  const int side = BoardGeometryFor(ratio).side;
  // The board picture is made again at the side the new ratio's geometry gives, then painted from
  // the layout and the move state.
  spielfeld_->setImage(ScreenPicture(QImage(side, side, QImage::Format_RGB32), ratio));
  prism::SpielfeldPaint(spielfeld_->image(), hintergrund_, *pictures_, state_.workRecord.start, state_.moveState);
  ziel_->setImage(MakeEmptyZiel(ratio));
  prism::ShowZiel(ziel_->image(), *pictures_, state_.workRecord.goal);
  auswertung_->setImage(LoadPicture(WordPicture(QStringLiteral("Auswertung.bmp")), ratio));
  // The fresh score picture has no numbers, so each number shown so far is drawn again from
  // shownNumbers_.
  for (const auto& [row, number] : shownNumbers_) DrawNumber(auswertung_->image(), zahlen_, kMainPatchTop, number, row);
}

// For a player who cannot see the goal picture: Z reads the goal row by
// row, A the cells still differing from it.
void TMainform::AddReadingKeys() {
  // The text is built from the goal at the moment the key is pressed, so it always matches the
  // current level.
  AddWindowKey(this, QKeySequence(Qt::Key_Z), [this] {
    Announce(spielfeld_, QString::fromStdString(GoalText(state_.workRecord.goal)));
  });
  AddWindowKey(this, QKeySequence(Qt::Key_A), [this] {
    Announce(spielfeld_, QString::fromStdString(DifferenceText(state_.workRecord.start, state_.workRecord.goal)));
  });
}

// F1, Ctrl+Q, and Enter for the OK of the out-of-points panel. Enter is
// made on the panel's button, so it is off while the panel is hidden and
// keeps its meaning on the board and the buttons.
void TMainform::AddWindowKeys() {
  AddHelpAndQuitKeys(this, hilfeButton_);
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    // The shortcut belongs to the OK button; animateClick shows the press and sends the same
    // clicked signal as a mouse click.
    auto* key = new QShortcut(QKeySequence(enter), okButton_);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, okButton_, [this] { okButton_->animateClick(); });
  }
}

// The records and their overview: key U anywhere in the window, and the
// board's context menu.
void TMainform::AddLevelOverview() {
  // The records object gets the flow and this window; the overview opens through the action below.
  records_ = new GameRecords(flow_, this);
  auto* overview = new QAction(GameRecords::tr("Levelübersicht"), this);
  overview->setShortcut(Qt::Key_U);
  connect(overview, &QAction::triggered, records_, &GameRecords::ShowOverview);
  AddBoardAction(overview);
}

// A new function's key works anywhere in the window, and the board's context
// menu offers it. The board is disabled once the game is over, and a disabled
// widget gets no context menu: its panel offers the same entries then.
void TMainform::AddBoardAction(QAction* action) {
  // The window context lets the key work wherever the focus is in this window. The action is added
  // to the window for the key, and to both board widgets for their menus.
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  for (QWidget* owner : {static_cast<QWidget*>(spielfeld_), static_cast<QWidget*>(spielfeldpanel_)}) {
    owner->setContextMenuPolicy(Qt::ActionsContextMenu);
    owner->addAction(action);
  }
}

void TMainform::BuildBoardPanel() {
  spielfeldpanel_ = new BevelPanel(this, {kSilver, 1, 1});
  spielfeldpanel_->setGeometry(10, 10, 460, 460);

  // The board view gets the move state and a getter for the current layout, so every read goes to
  // state_ as it is at that moment.
  spielfeld_ = new BoardView(spielfeldpanel_, QImage(450, 450, QImage::Format_RGB32), state_.moveState,
                             [this]() -> const Layout& { return state_.workRecord.start; });
  spielfeld_->move(5, 5);
  spielfeld_->setPressHandler([this](Qt::MouseButton button, int x, int y) { SpielfeldMouseDown(button, x, y); });
  // Presses count only while the rules allow the board and the next-attempt panel is not up.
  spielfeld_->setInputGate([this] { return flow_.SpielfeldEnabled() && !flow_.NextVersuchPanelShown(); });
  // Adds the current points to what a screen reader hears after a press on the board.
  spielfeld_->setPressReport([this] {
    return QCoreApplication::translate("prism::game::TMainform", ". Punkte %1").arg(state_.points);
  });

  gameOver_ = new QLabel(RuleText(kGameOverText), spielfeldpanel_);
  gameOver_->setGeometry(69, 121, 323, 218);
  gameOver_->setWordWrap(true);
  gameOver_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  gameOver_->setFont(ClassicFont("Times New Roman", 96, FontUnit::Pixels, true));
  // The game-over text lies over the board and lets mouse events pass through.
  gameOver_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetTextColour(gameOver_, Qt::white);
  gameOver_->hide();

  // The next-attempt panel sits inside the board panel and stays hidden until
  // ShowNextVersuchPanel.
  nextVersuchPanel_ = new BevelPanel(spielfeldpanel_, {kSilver, 3, 0});
  nextVersuchPanel_->setGeometry(120, 175, 220, 110);
  kommentar_ = MakeLabel(nextVersuchPanel_, {8, 16, 205, 30}, QColor(64, 128, 128));
  kommentar_->setText(RuleText(kFirstAttemptLostText));
  vNummer_ = MakeLabel(nextVersuchPanel_, {7, 48, 205, 17}, QColor(128, 128, 0));
  vNummer_->setText(RuleText(kSecondAttemptText));
  okButton_ = MakeButton(nextVersuchPanel_, Translate("GameWindow", "OK"), {72, 72, 75, 25});
  AddAltKey(okButton_, Qt::Key_O);
  connect(okButton_, &QPushButton::clicked, this, [this] { flow_.OKButtonClick(); });
  nextVersuchPanel_->hide();
}

void TMainform::BuildScorePanel() {
  auto* panel = new BevelPanel(this, {kDarkGrey, 1, 1});
  panel->setGeometry(478, 10, 210, 460);

  // The goal starts as an empty picture; ShowZiel draws the goal into it.
  ziel_ = new ImageView(panel, MakeEmptyZiel(pictures_->ratio));
  ziel_->move(15, 13);
  ziel_->setAccessibleName(QCoreApplication::translate("prism::game::TMainform", "Zielbild"));
  // Tab reaches the goal too, where a screen reader reads its description.
  ziel_->setFocusPolicy(Qt::TabFocus);

  newLevel_ = MakeButton(panel, Translate("GameWindow", "&Neues Spiel"), {15, 211, 85, 25});
  showLevel_ = MakeButton(panel, Translate("GameWindow", "&Bestenliste"), {110, 211, 85, 25});
  nextChance_ = MakeButton(panel, Translate("GameWindow", "Neuer &Versuch"), {62, 243, 85, 25});
  infoButton_ = MakeButton(panel, Translate("GameWindow", "&Info"), {15, 275, 50, 25});
  hilfeButton_ = MakeButton(panel, Translate("GameWindow", "&Hilfe"), {80, 275, 50, 25});
  beenden_ = MakeButton(panel, Translate("GameWindow", "&Ende"), {145, 275, 50, 25});
  connect(newLevel_, &QPushButton::clicked, this, [this] { flow_.NewLevelClick(false); });
  connect(showLevel_, &QPushButton::clicked, this, [this] { flow_.HighscoreClick(); });
  connect(nextChance_, &QPushButton::clicked, this, [this] { flow_.NextChanceClick(); });
  connect(infoButton_, &QPushButton::clicked, this, [this] { InfoButtonClick(); });
  connect(hilfeButton_, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });
  connect(beenden_, &QPushButton::clicked, this, [this] { flow_.BeendenClick(); });

  auswertung_ = new ImageView(panel, LoadPicture(WordPicture(QStringLiteral("Auswertung.bmp")), pictures_->ratio));
  auswertung_->move(15, 312);
  // The score picture's accessible name is where a screen reader finds the numbers; ShowZiffer
  // keeps it up to date.
  auswertung_->setAccessibleName(ScoreText());
}

// Keys and the board's context menu for the hint and the demonstration; both
// stay out of sight until asked for.
void TMainform::BuildSolverActions() {
  hintAction_ = new QAction(Translate("GameWindow", "Tipp"), this);
  hintAction_->setShortcut(QKeySequence(Qt::Key_T));
  connect(hintAction_, &QAction::triggered, this, [this] { flow_.HintClick(); });
  watchAction_ = new QAction(Translate("GameWindow", "Lösung ansehen"), this);
  watchAction_->setShortcut(QKeySequence(Qt::Key_L));
  connect(watchAction_, &QAction::triggered, this, [this] { flow_.WatchSolutionClick(); });
  AddBoardAction(hintAction_);
  AddBoardAction(watchAction_);

  // The blinker belongs to the board view and draws straight into its picture.
  hintBlink_ = new HintBlink(spielfeld_);
  solverMessage_ = new QLabel(spielfeldpanel_);
  solverMessage_->setGeometry(50, 412, 360, 40);
  solverMessage_->setWordWrap(true);
  solverMessage_->setAlignment(Qt::AlignCenter);
  solverMessage_->setFont(ClassicFont("MS Sans Serif", 8, FontUnit::Points, true));
  solverMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
  FillBackground(solverMessage_, kDarkGrey);
  SetTextColour(solverMessage_, Qt::white);
  solverMessage_->hide();

  // One demonstration step every 500 ms; StartWatch may start the timer with a longer interval.
  watchTimer_.setInterval(500);
  connect(&watchTimer_, &QTimer::timeout, this, [this] { flow_.WatchStep(); });
  // Help is the one button that does not pass through the rules.
  connect(hilfeButton_, &QPushButton::clicked, this, [this] { flow_.StopWatching(); });
  // The flow gets a pointer to this window's own solve service.
  flow_.SetSolver(&solveService_);
}

// The dialogs are handed over after construction; the level form comes as a function that is
// called on each use, and any of them may be empty.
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
  // Centred only on the first show; later shows keep the place the window was moved to.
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
  // The position is taken before EnterModal, and the info box is bracketed by EnterModal and
  // LeaveModal.
  flow_.EnterModal();
  infoBoxDlg_.ShowInfoBoxAt(at);
  flow_.LeaveModal();
}

void TMainform::HilfeButtonClick() {
  const bool firstShowing = !helpPlaced_;
  HelpViewer* viewer = ShowHelp(this, "prism.hlp", Translate("GameWindow", "Prismatika - Hilfe"));
  // The help viewer is centred over the window only the first time it opens.
  if (firstShowing) {
    helpPlaced_ = true;
    CentreOver(viewer, this);
  }
}

void TMainform::ShowZiffer(std::int32_t number, std::uint16_t row) {
  DrawNumber(auswertung_->image(), zahlen_, kMainPatchTop, number, row);
  // Each number shown is kept by row, so Recompose can draw it again on a new picture.
  shownNumbers_[row] = number;
  // Only the field changed: the clock ticks through here every second.
  auswertung_->update(pictures_->ratio == 1.0 ? NumberField(row) : NumberField(row).adjusted(-1, -1, 1, 1));
  // The numbers exist only as pixels; a screen reader reads them from here.
  const QString text = ScoreText();
  // The name is set only when the text changes, as setting it sends a name-change event to screen
  // readers.
  if (text != auswertung_->accessibleName()) auswertung_->setAccessibleName(text);
}

QString TMainform::ScoreText() const {
  return QCoreApplication::translate("prism::game::TMainform", "Level %1, Versuch %2, Punkte %3, Gesamt %4")
      .arg(state_.currentLevel)
      .arg(state_.attempt)
      .arg(state_.points)
      .arg(state_.totalScore);
}

void TMainform::ShowZiel() {
  prism::ShowZiel(ziel_->image(), *pictures_, state_.workRecord.goal);
  ziel_->update();
  ziel_->setAccessibleDescription(QString::fromStdString(GoalText(state_.workRecord.goal)));
  // Marks the start as not yet told, so the next SpielfeldPaint announces the score for the new
  // goal.
  startUntold_ = true;
}

void TMainform::SpielfeldPaint() {
  // The whole board is painted afresh, so a blinking frame is dropped without putting anything
  // back.
  if (hintBlink_) hintBlink_->Forget();
  prism::SpielfeldPaint(spielfeld_->image(), hintergrund_, *pictures_, state_.workRecord.start, state_.moveState);
  spielfeld_->update();
  spielfeld_->Describe();
  // A new attempt also counts as not told, so each attempt is announced once.
  if (state_.attempt != toldAttempt_) startUntold_ = true;
  // The announcement waits until the window is visible; until then startUntold_ stays set.
  if (startUntold_ && isVisible()) {
    startUntold_ = false;
    toldAttempt_ = state_.attempt;
    // The text is built when it is spoken, so it carries the score at that moment.
    AnnounceLater(spielfeld_, [this] { return ScoreText(); });
  }
}

void TMainform::ShowStone(CellIndex cell) {
  prism::ShowStone(spielfeld_->image(), *pictures_, state_.workRecord.start, cell);
  // A single stone changes, so only its cell is repainted.
  spielfeld_->UpdateCell(cell);
  spielfeld_->Describe();
}

void TMainform::ShowRing() {
  prism::ShowRing(spielfeld_->image(), *pictures_, state_.moveState);
  // Both ring cells are repainted.
  spielfeld_->UpdateCell(state_.moveState.ringPlus);
  spielfeld_->UpdateCell(state_.moveState.ringMinus);
  spielfeld_->Describe();
}

void TMainform::SetNextChanceEnabled(bool enabled) { nextChance_->setEnabled(enabled); }
void TMainform::SetSpielfeldEnabled(bool enabled) { spielfeld_->setEnabled(enabled); }

void TMainform::ShowNextVersuchPanel(const std::string& kommentar, const std::string& vnummer) {
  kommentar_->setText(RuleText(kommentar));
  vNummer_->setText(RuleText(vnummer));
  nextVersuchPanel_->show();
  nextVersuchPanel_->raise();
  // The announcement goes to the OK button, where Enter answers the panel.
  Announce(okButton_, kommentar_->text() + QStringLiteral(" ") + vNummer_->text());
}

void TMainform::HideNextVersuchPanel() { nextVersuchPanel_->hide(); }

void TMainform::ShowGameOver(const std::string& text) {
  gameOver_->setText(RuleText(text));
  gameOver_->show();
  gameOver_->raise();
  Announce(this, gameOver_->text());
}

void TMainform::HideGameOver() { gameOver_->hide(); }

void TMainform::StartClock() { uhr_.start(); }
void TMainform::StopClock() { uhr_.stop(); }
bool TMainform::ClockRunning() const { return uhr_.isActive(); }

// The frame geometry includes the window frame, so the position is the outer top-left corner.
ScreenPoint TMainform::WindowPosition() const { return ToScreenPoint(frameGeometry().topLeft()); }

// OuterSize gets the designed outer size as the value to use where no frame is known.
ScreenSize TMainform::WindowSize() const { return ToScreenSize(OuterSize(this, kOuterSize)); }

std::optional<std::uint16_t> TMainform::ShowLevelDialog(std::uint16_t upperBound) {
  // With no level form set, the answer is no level.
  return levelForm_ ? levelForm_().ChooseLevel(upperBound) : std::nullopt;
}

void TMainform::ShowResultWindow() {
  if (wertform_) wertform_->exec();
}

void TMainform::ShowHighScoreWindow() {
  if (highScoreForm_) highScoreForm_->ShowModal();
}

void TMainform::Close() { close(); }

void TMainform::ShowHint(CellIndex stone, CellIndex ring) {
  hintBlink_->Start(stone, ring);
  // The text of a visible solver message comes first, because ShowSolverMessage does not announce
  // found hints: for example the moves line, then "Klick auf …" with the stone's place.
  QString text = solverMessage_->isVisible() ? solverMessage_->text() + QStringLiteral(" ") : QString();
  text += QCoreApplication::translate("prism::game::TMainform", "Klick auf %1").arg(QString::fromStdString(PlaceText(stone)));
  // A ring of 0 means the hint has no ring, and the ring part is left out.
  if (ring != 0) text += QCoreApplication::translate("prism::game::TMainform", ", dann Ring auf %1").arg(QString::fromStdString(PlaceText(ring)));
  Announce(spielfeld_, text);
}

void TMainform::HideHint() { hintBlink_->Stop(); }

bool TMainform::HintBlinking() const { return hintBlink_->Active(); }

void TMainform::ShowSolverMessage(SolverMessage message, int moves) {
  const QString count = QString::number(moves);
  QString line;
  switch (message) {
    case SolverMessage::None:
      // None only hides the line and announces nothing.
      solverMessage_->hide();
      return;
    case SolverMessage::HintSearching:
      line = Translate("GameWindow", "Tipp wird gesucht …");
      break;
    case SolverMessage::HintMoves:
      // Exactly one move gets its own singular sentence; any other count fills in the number.
      line = moves == 1 ? Translate("GameWindow", "Tipp: nur noch ein Zug bis zum Ziel.") : Translate("GameWindow", "Tipp: noch %1 Züge bis zum Ziel.").arg(count);
      break;
    case SolverMessage::HintNotProven:
      line = Translate("GameWindow", "Tipp nicht bewiesen: der beste gefundene Weg hat %1 Züge.").arg(count);
      break;
    case SolverMessage::HintNoSolution:
      line = Translate("GameWindow", "Tipp nicht bewiesen: in der Zeit wurde kein Weg gefunden.");
      break;
    case SolverMessage::Unsolvable:
      line = Translate("GameWindow", "Von hier aus ist das Ziel nicht zu erreichen.");
      break;
    case SolverMessage::WatchSearching:
      line = Translate("GameWindow", "Lösung wird gesucht …");
      break;
    case SolverMessage::WatchMoves:
      line = Translate("GameWindow", "Die kürzeste Lösung: %1 Züge.").arg(count);
      break;
    case SolverMessage::WatchNotProven:
      line = Translate("GameWindow", "Lösung mit %1 Zügen, nicht bewiesen die kürzeste.").arg(count);
      break;
    case SolverMessage::WatchNoSolution:
      line = Translate("GameWindow", "Lösung nicht bewiesen: in der Zeit wurde keine gefunden.");
      break;
  }
  solverMessage_->setText(line);
  solverMessage_->show();
  solverMessage_->raise();
  // A found hint is told with its cell by ShowHint.
  if (message != SolverMessage::HintMoves && message != SolverMessage::HintNotProven) Announce(spielfeld_, line);
}

void TMainform::SolverOffersChanged() {
  // Does nothing until BuildSolverActions has made the actions; after that, each action is enabled
  // only while the rules offer it.
  if (!hintAction_) return;
  hintAction_->setEnabled(flow_.HintAvailable());
  watchAction_->setEnabled(flow_.WatchAvailable());
}

void TMainform::StartWatch() {
  // A screen reader needs about two seconds to speak a step; at the sighted
  // pace each step would cut off the last.
  watchTimer_.start(QAccessible::isActive() ? 2000 : 500);
}
void TMainform::TellWatchStep(const std::string& text) { Announce(spielfeld_, QString::fromStdString(text)); }
// Stopping the timer ends the steps; what is shown and announced stays as it was.
void TMainform::StopWatch() { watchTimer_.stop(); }

}  // namespace game
}  // namespace prism
