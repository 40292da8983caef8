/*
 * Builds the editor's main window and serves as the view of flow_: every button click, key and
 * board press is passed to flow_, which calls back into the Show, Set and Ask methods here to
 * repaint the board, the goal picture and the palette or to ask the author. The board image is
 * composed from hintergrund_, the empty grid, with stones and a mode label drawn over it; the goal
 * picture in ziel_ is built from cells of the small stone strip in the picture set. What is
 * painted is read from the shared EditorState. The check and level-set windows are made on their
 * first key and share the level keys; when the screen ratio changes, Recompose rebuilds every
 * picture.
 */
#include "editor/ui/mainform.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "core/boardtext.h"
#include "editor/ui/checkform.h"
#include "editor/ui/levelsetform.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/dialogs/helpviewer.h"
#include "shared/dialogs/loadlevelform.h"
#include "shared/dialogs/messagebox.h"
#include "shared/graphics/board.h"
#include "shared/graphics/keyed.h"
#include "shared/graphics/pictures.h"
#include "shared/language/language.h"
#include "shared/launch/programinfo.h"
#include "shared/trace/startuptrace.h"
#include "shared/widgets/announce.h"
#include "shared/widgets/bevelpanel.h"
#include "shared/widgets/boardview.h"
#include "shared/widgets/imageview.h"
#include "shared/widgets/keys.h"
#include "shared/widgets/screenratio.h"
#include "shared/widgets/placement.h"
#include "shared/widgets/readerkeys.h"
#include "shared/widgets/qtinput.h"

namespace prism::editor {
namespace {

// Fixed inner size; the window cannot be resized.
constexpr QSize kClientSize(697, 478);
// The window's outer size as designed, standing in for the real frame where
// no window manager frames the window.
constexpr QSize kOuterSize(700, 505);
const QColor kGrey(128, 128, 128);
// Corner of the mode label in 1x pixels, scaled when drawn: at ratio 1.5 it lands at (38, 8), as
// lround(37.5) = 38 and lround(7.5) = 8.
constexpr QPoint kModeLabelCorner(25, 5);

// A cell's square in the goal picture.
QRect ZielCellArea(CellIndex cell) {
  // In unscaled pixels: column times kKleinCellPixels across, row times it down.
  return {kKleinCellPixels * ColumnOf(cell), kKleinCellPixels * RowOf(cell), kKleinCellPixels, kKleinCellPixels};
}

// The part of the goal picture to repaint after a cell changed: at a ratio
// other than 1 a small cell need not end on a whole 1x pixel.
QRect ZielUpdateArea(CellIndex cell, double ratio) {
  // One pixel more on each side covers a cell edge that falls between pixels once scaled.
  return ratio == 1.0 ? ZielCellArea(cell) : ZielCellArea(cell).adjusted(-1, -1, 1, 1);
}

}  // namespace

// The grid is drawn and both panels are built before flow_.FormCreate, so any view call it makes
// finds the widgets in place.
TMainform::TMainform(EditorState& state, const Pictures& pictures, bool startedFromCdRom)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      pictures_(&pictures),
      flow_(state, *this),
      hintergrund_(MakeHintergrund(pictures.ratio)) {
  setWindowTitle("Prismatika Editor");
  setFixedSize(kClientSize);
  FillBackground(this, Qt::black);
  setFont(ClassicFont("MS Sans Serif", 11, FontUnit::Pixels, false));
  infoBoxDlg_.ProgramName = "Prismatika Editor";
  infoBoxDlg_.Version = kEditorProgram.version;

  DrawGrid(hintergrund_);
  BuildBoardPanel();
  BuildSidePanel();
  flow_.FormCreate(startedFromCdRom);
  InstallCheckKey();
  // The board comes first in the tab order, but the window opens with the
  // focus on the first button it can use, as it always has.
  for (QWidget* next = spielfeld_->nextInFocusChain(); next != spielfeld_; next = next->nextInFocusChain()) {
    if (qobject_cast<QPushButton*>(next) && next->isEnabled()) {
      next->setFocus();
      break;
    }
  }
  // Recompose runs whenever the window's screen ratio changes.
  FollowScreenRatio(this, pictures.ratio, [this](double ratio) { Recompose(ratio); });
  StartupMilestone("level file read");
}

// On a screen of another ratio every picture is composed again from that
// ratio's set, showing the same level in the same mode.
void TMainform::Recompose(double ratio) {
  // pictures_ is a pointer so that it can be pointed at the new ratio's set here.
  pictures_ = &LoadPictures(PictureSet::Editor, ratio);
  hintergrund_ = MakeHintergrund(ratio);
  DrawGrid(hintergrund_);
  // Palette slots are numbered from 0 and kinds from 1, so kind k sits in palette_[k - 1].
  for (StoneKind kind = 1; kind <= kKindCount; ++kind)
    palette_[kind - 1]->setImage(ScreenPicture(KeyToAlpha(pictures_->stones[kind]), ratio));
  ring_->setImage(ScreenPicture(KeyToAlpha(pictures_->ring), ratio));
  const int side = BoardGeometryFor(ratio).side;
  // A fresh board image of the new side; SpielfeldPaint fills it, but it draws no ring, so the
  // test ring is drawn again after it.
  spielfeld_->setImage(ScreenPicture(QImage(side, side, QImage::Format_RGB32), ratio));
  SpielfeldPaint();
  if (state_.editMode == EditMode::Test) prism::ShowRing(spielfeld_->image(), *pictures_, state_.moveState);
  // The goal picture is made empty at the new ratio and then filled with the current goal.
  ziel_->setImage(MakeEmptyZiel(ratio));
  prism::ShowZiel(ziel_->image(), *pictures_, state_.workRecord.goal);
}

TMainform::~TMainform() = default;

// P anywhere in the window opens the check window, made on first use; D
// presses its "Lösung vorführen" (or "Vorführung beenden"), opening the
// window first where needed, so the author never has to leave this window.
void TMainform::InstallCheckKey() {
  // Only called after open, so checkForm_ exists by then.
  const auto demonstrate = [this] { checkForm_->DemonstrateButton()->click(); };
  const auto open = [this, demonstrate] {
    if (!checkForm_) {
      checkForm_ = std::make_unique<TCheckForm>(flow_, this);
      // It takes the focus when it opens, and a scramble is made there.
      ShareLevelKeys(checkForm_.get());
    }
    checkForm_->Open();
  };
  AddWindowKey(this, QKeySequence(Qt::Key_P), open);
  // D is put into levelKeys_, so it works from the tool windows as well; P and V work only here.
  // The tool windows are made on a key press, after every entry of levelKeys_ has been added, so
  // they get them all.
  levelKeys_.append(AddWindowKey(this, QKeySequence(Qt::Key_D), [open, demonstrate] {
    open();
    demonstrate();
  }));
  // V: the level-set window, made on first use.
  AddWindowKey(this, QKeySequence(Qt::Key_V), [this] {
    if (!levelSetForm_) {
      levelSetForm_ = std::make_unique<TLevelSetForm>(flow_, *pictures_, this);
      ShareLevelKeys(levelSetForm_.get());
    }
    levelSetForm_->Open();
  });
}

void TMainform::BuildBoardPanel() {
  // The 450-pixel board sits 5 pixels inside the 460-pixel bevelled panel.
  spielfeldpanel_ = new BevelPanel(this, {kSilver, 0, 1});
  spielfeldpanel_->setGeometry(10, 10, 460, 460);
  // The board asks for the shown layout on each use, so it follows state changes without a copy.
  spielfeld_ = new BoardView(spielfeldpanel_, QImage(450, 450, QImage::Format_RGB32), state_.moveState,
                             [this]() -> const Layout& { return state_.ShownLayout(); });
  spielfeld_->move(5, 5);
  spielfeld_->setPressHandler([this](Qt::MouseButton button, int x, int y) { SpielfeldMouseDown(button, x, y); });
  // Presses reach the flow only while the board panel is enabled and editing is not locked.
  spielfeld_->setInputGate(
      [this] { return flow_.Enabled(EditorControl::Spielfeldpanel) && !state_.editingLocked; });
  spielfeld_->setRightButtonKeys(true);
}

void TMainform::BuildSidePanel() {
  auto* panel = new BevelPanel(this, {kGrey, 0, 1});
  panel->setGeometry(478, 10, 210, 460);

  ziel_ = new ImageView(panel, MakeEmptyZiel(pictures_->ratio));
  ziel_->move(15, 13);
  ziel_->setAccessibleName(QCoreApplication::translate("prism::editor::TMainform", "Zielbild"));

  for (StoneKind kind = 1; kind <= kKindCount; ++kind) {
    auto* stone = new ImageView(panel, ScreenPicture(KeyToAlpha(pictures_->stones[kind]), pictures_->ratio));
    const ScreenPoint corner = PaletteCorner(kind);
    stone->move(corner.left, corner.top);
    // Only the left button chooses; other buttons on a stone are ignored.
    stone->setPressHandler([this, kind](Qt::MouseButton button, int, int) {
      if (button == Qt::LeftButton) flow_.FarbeAuswahlClick(kind);
    });
    // Tab walks the palette too, and Space there chooses the stone.
    stone->setFocusPolicy(Qt::TabFocus);
    // WidgetShortcut: Space chooses a stone only while that stone has the focus.
    auto* choose = new QShortcut(QKeySequence(Qt::Key_Space), stone);
    choose->setContext(Qt::WidgetShortcut);
    connect(choose, &QShortcut::activated, this, [this, kind] { flow_.FarbeAuswahlClick(kind); });
    palette_[kind - 1] = stone;
  }
  // The selection mark lies over the selected stone and takes its clicks.
  ring_ = new ImageView(panel, ScreenPicture(KeyToAlpha(pictures_->ring), pictures_->ratio));
  // The rules start every run with the first stone selected.
  const ScreenPoint ringCorner = PaletteCorner(1);
  ring_->move(ringCorner.left, ringCorner.top);
  // A click on the ring passes kind 0, not the kind of the stone under it.
  ring_->setPressHandler([this](Qt::MouseButton button, int, int) {
    if (button == Qt::LeftButton) flow_.FarbeAuswahlClick(0);
  });
  // Made after the stones, and raised so it stays above them.
  ring_->raise();
  NamePalette();

  levelNr_ = new QLabel(QString::fromStdString(state_.levelLabel), panel);
  levelNr_->setGeometry(104, 432, 88, 16);
  levelNr_->setFont(ClassicFont("MS Sans Serif", 13, FontUnit::Pixels, false));
  SetTextColour(levelNr_, Qt::white);

  const auto makeButton = [panel](const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, panel);
    button->setGeometry(geometry);
    return button;
  };
  // Returns the slot in controls_ by reference, so the lines below fill it.
  auto control = [this](EditorControl which) -> QPushButton*& { return controls_[static_cast<std::size_t>(which)]; };
  // The buttons stand in one column at x 104, 32 pixels apart from 208 down to 400, with Info and
  // Hilfe side by side at the bottom.
  control(EditorControl::NewLevel) = makeButton(Translate("EditorWindow", "Neuer Level"), {104, 208, 90, 25});
  control(EditorControl::ShowLevel) = makeButton(Translate("EditorWindow", "Level laden"), {104, 240, 90, 25});
  control(EditorControl::SaveLevel) = makeButton(Translate("EditorWindow", "Level speichern"), {104, 272, 90, 25});
  control(EditorControl::StartZielButton) = makeButton(RuleText(state_.startZielCaption), {104, 304, 90, 25});
  control(EditorControl::BackButton) = makeButton(Translate("EditorWindow", "Zurücksetzen"), {104, 336, 90, 25});
  control(EditorControl::LevelTest) = makeButton(RuleText(state_.levelTestCaption), {104, 368, 90, 25});
  infoButton_ = makeButton(Translate("EditorWindow", "Info"), {104, 400, 40, 25});
  hilfeButton_ = makeButton(Translate("EditorWindow", "Hilfe"), {154, 400, 40, 25});

  connect(Control(EditorControl::NewLevel), &QPushButton::clicked, this, [this] { flow_.NewLevelClick(); });
  connect(Control(EditorControl::ShowLevel), &QPushButton::clicked, this, [this] { flow_.ShowLevelClick(); });
  connect(Control(EditorControl::SaveLevel), &QPushButton::clicked, this, [this] { flow_.SaveLevelClick(); });
  connect(Control(EditorControl::StartZielButton), &QPushButton::clicked, this,
          [this] { flow_.StartZielButtonClick(); });
  connect(Control(EditorControl::BackButton), &QPushButton::clicked, this, [this] { flow_.BackButtonClick(); });
  connect(Control(EditorControl::LevelTest), &QPushButton::clicked, this, [this] { flow_.LevelTestClick(); });
  connect(infoButton_, &QPushButton::clicked, this, [this] { InfoButtonClick(); });
  connect(hilfeButton_, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });

  // The tab order is New, Save, Start/Goal, Load, Reset, Test, Info, Help, which differs from the
  // order on screen.
  setTabOrder(Control(EditorControl::NewLevel), Control(EditorControl::SaveLevel));
  setTabOrder(Control(EditorControl::SaveLevel), Control(EditorControl::StartZielButton));
  setTabOrder(Control(EditorControl::StartZielButton), Control(EditorControl::ShowLevel));
  setTabOrder(Control(EditorControl::ShowLevel), Control(EditorControl::BackButton));
  setTabOrder(Control(EditorControl::BackButton), Control(EditorControl::LevelTest));
  setTabOrder(Control(EditorControl::LevelTest), infoButton_);
  setTabOrder(infoButton_, hilfeButton_);
  EnterPressesFocusedButton(this);

  // The captions carry no accelerator mark, so the keys come on their own.
  AddAltKey(Control(EditorControl::NewLevel), Qt::Key_N);
  AddAltKey(Control(EditorControl::ShowLevel), Qt::Key_L);
  AddAltKey(Control(EditorControl::SaveLevel), Qt::Key_S);
  AddAltKey(Control(EditorControl::StartZielButton), Qt::Key_B);
  AddAltKey(Control(EditorControl::BackButton), Qt::Key_Z);
  AddAltKey(Control(EditorControl::LevelTest), Qt::Key_T);
  AddAltKey(infoButton_, Qt::Key_I);
  AddAltKey(hilfeButton_, Qt::Key_H);
  AddWindowKeys();
  GuardScreenReaderKeys();
}

void TMainform::AddWindowKeys() {
  AddHelpAndQuitKeys(this, hilfeButton_);
  // The palette: the digit row chooses a kind, as a click on its stone does.
  static constexpr Qt::Key kPaletteKeys[kKindCount] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                                                       Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8,
                                                       Qt::Key_9, Qt::Key_0, Qt::Key_ssharp, Qt::Key_acute};
  for (StoneKind kind = 1; kind <= kKindCount; ++kind) {
    AddWindowKey(this, QKeySequence(kPaletteKeys[kind - 1]), [this, kind] { flow_.FarbeAuswahlClick(kind); });
  }
  // Page Up and Page Down step through the kinds and stop at the first and last without wrapping.
  AddWindowKey(this, QKeySequence(Qt::Key_PageUp), [this] {
    if (state_.selectedKind > 1) flow_.FarbeAuswahlClick(static_cast<StoneKind>(state_.selectedKind - 1));
  });
  AddWindowKey(this, QKeySequence(Qt::Key_PageDown), [this] {
    if (state_.selectedKind < kKindCount) flow_.FarbeAuswahlClick(static_cast<StoneKind>(state_.selectedKind + 1));
  });
  // Undo and both redo keys go into levelKeys_, so they work in the tool windows too.
  levelKeys_.append(AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { flow_.UndoClick(); }));
  levelKeys_.append(AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { flow_.RedoClick(); }));
  levelKeys_.append(AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { flow_.RedoClick(); }));
  // The level as text travels through the system's clipboard, as any text does.
  AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
    // Nothing is copied when the flow returns no text.
    if (const std::optional<std::string> text = flow_.CopyLevelText()) {
      QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    }
  });
  AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_V),
               [this] { flow_.PasteLevelText(QGuiApplication::clipboard()->text().toStdString()); });
}

// A window shortcut of an action is live in every window the action is added
// to, so the same actions serve all of the editor's windows.
void TMainform::ShareLevelKeys(QWidget* toolWindow) const { toolWindow->addActions(levelKeys_); }

// Each stone's name gives its number and kind, and the selected one says so, for screen readers.
void TMainform::NamePalette() {
  for (StoneKind kind = 1; kind <= kKindCount; ++kind) {
    QString name = QCoreApplication::translate("prism::editor::TMainform", "Farbe %1: %2").arg(kind).arg(QString::fromStdString(KindText(kind)));
    if (kind == state_.selectedKind) name += QCoreApplication::translate("prism::editor::TMainform", ", gewählt");
    palette_[kind - 1]->setAccessibleName(name);
  }
  ring_->setAccessibleName(QCoreApplication::translate("prism::editor::TMainform", "Gewählte Farbe %1").arg(state_.selectedKind));
}

// Test mode, and any other value, reads as "Level testen".
QString TMainform::ModeText() const {
  switch (state_.editMode) {
    case EditMode::Goal: return QCoreApplication::translate("prism::editor::TMainform", "Zielbild bearbeiten");
    case EditMode::Start: return QCoreApplication::translate("prism::editor::TMainform", "Startbild bearbeiten");
    case EditMode::Test: break;
  }
  return QCoreApplication::translate("prism::editor::TMainform", "Level testen");
}

// The board panel has no button, so it yields nullptr; SetControlEnabled checks for that.
QPushButton* TMainform::Control(EditorControl control) const {
  return control == EditorControl::Spielfeldpanel ? nullptr : controls_[static_cast<std::size_t>(control)];
}

const QImage& TMainform::BoardImage() const { return spielfeld_->image(); }
const QImage& TMainform::ZielImage() const { return ziel_->image(); }

// The window is centred only the first time it is shown, and flow_.FormShow runs only for a new
// showing.
void TMainform::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    CentreOnScreen(this, kOuterSize);
  }
  QWidget::showEvent(event);
  if (IsNewShowing(event)) flow_.FormShow();
}

void TMainform::closeEvent(QCloseEvent* event) {
  // A false answer from the flow keeps the window open.
  if (flow_.FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainform::SpielfeldMouseDown(Qt::MouseButton button, int x, int y) {
  flow_.SpielfeldMouseDown(ToMouseButton(button), x, y);
}

QPoint TMainform::InfoBoxPosition() const { return ToQPoint(flow_.InfoBoxPosition()); }

void TMainform::InfoButtonClick() {
  infoBoxDlg_.ShowInfoBoxAt(InfoBoxPosition());
}

void TMainform::HilfeButtonClick() {
  HelpViewer* viewer = ShowHelp(this, "pedit.hlp", Translate("EditorWindow", "Prismatika Editor - Hilfe"));
  // The help viewer is centred over this window only the first time; later it keeps where the
  // author left it.
  if (!helpPlaced_) {
    helpPlaced_ = true;
    CentreOver(viewer, this);
  }
}

// Test mode, and any other value, uses the test label.
const KeyedSprite& TMainform::ModeLabel() const {
  switch (state_.editMode) {
    case EditMode::Goal: return pictures_->keyedZielImage;
    case EditMode::Start: return pictures_->keyedStartImage;
    case EditMode::Test: break;
  }
  return pictures_->keyedTestImage;
}

// Repaints the whole board from the background, then lays the mode label over it at its scaled
// corner.
void TMainform::SpielfeldPaint() {
  PaintBoardStones(spielfeld_->image(), hintergrund_, *pictures_, state_.ShownLayout());
  const double ratio = pictures_->ratio;
  DrawKeyed(spielfeld_->image(), static_cast<int>(std::lround(kModeLabelCorner.x() * ratio)),
            static_cast<int>(std::lround(kModeLabelCorner.y() * ratio)), ModeLabel());
  spielfeld_->update();
  // The mode label is a picture on the board; the board's name says it.
  spielfeld_->setTitle(QCoreApplication::translate("prism::editor::TMainform", "Spielfeld (%1)").arg(ModeText()));
}

// Redraws one stone and repaints only its cell; Describe renews the board's accessible text.
void TMainform::ShowStone(CellIndex cell) {
  prism::ShowStone(spielfeld_->image(), *pictures_, state_.ShownLayout(), cell);
  spielfeld_->UpdateCell(cell);
  spielfeld_->Describe();
}

// The ring spans two cells, ringPlus and ringMinus, and only those two are repainted.
void TMainform::ShowRing() {
  prism::ShowRing(spielfeld_->image(), *pictures_, state_.moveState);
  spielfeld_->UpdateCell(state_.moveState.ringPlus);
  spielfeld_->UpdateCell(state_.moveState.ringMinus);
  spielfeld_->Describe();
}

void TMainform::ShowZiel() {
  prism::ShowZiel(ziel_->image(), *pictures_, state_.workRecord.goal);
  ziel_->update();
  ziel_->setAccessibleDescription(QString::fromStdString(GoalText(state_.workRecord.goal)));
}

// Kinds outside 1..kKindCount are ignored; the stone goes onto the board and its small picture
// into the goal, copied from the strip at klein * (kind - 1), so kind 3 comes from 2 * klein
// across.
void TMainform::PaintGoalCell(CellIndex cell, StoneKind kind) {
  if (kind < 1 || kind > kKindCount) return;
  const BoardGeometry g = BoardGeometryFor(pictures_->ratio);
  const int klein = ScaledLength(kKleinCellPixels, pictures_->ratio);
  DrawKeyed(spielfeld_->image(), g.CellLeft(cell), g.CellTop(cell), pictures_->keyedStones[kind]);
  CopyRect(ziel_->image(), klein * ColumnOf(cell), klein * RowOf(cell), pictures_->klein, klein * (kind - 1), 0, klein,
           klein);
  spielfeld_->UpdateCell(cell);
  ziel_->update(ZielUpdateArea(cell, pictures_->ratio));
  spielfeld_->Describe();
  ziel_->setAccessibleDescription(QString::fromStdString(GoalText(state_.workRecord.goal)));
}

// The board cell is restored from the background and the goal cell filled black, and each repaints
// only that cell.
void TMainform::ClearGoalCell(CellIndex cell) {
  const BoardGeometry g = BoardGeometryFor(pictures_->ratio);
  const int klein = ScaledLength(kKleinCellPixels, pictures_->ratio);
  CopyRect(spielfeld_->image(), g.CellLeft(cell), g.CellTop(cell), hintergrund_, g.CellLeft(cell), g.CellTop(cell),
           g.cell, g.cell);
  QImage& ziel = ziel_->image();
  const int left = klein * ColumnOf(cell), top = klein * RowOf(cell);
  for (int y = top; y < top + klein; ++y) {
    auto* row = reinterpret_cast<QRgb*>(ziel.scanLine(y));
    std::fill(row + left, row + left + klein, qRgb(0, 0, 0));
  }
  spielfeld_->UpdateCell(cell);
  ziel_->update(ZielUpdateArea(cell, pictures_->ratio));
  spielfeld_->Describe();
  ziel_->setAccessibleDescription(QString::fromStdString(GoalText(state_.workRecord.goal)));
}

// Moves the ring over the chosen stone and renames the palette to match.
void TMainform::MoveSelectionRing(int left, int top) {
  ring_->move(left, top);
  NamePalette();
  // A choice by key is heard; the one the rules make at start is not.
  if (isActiveWindow()) Announce(palette_[state_.selectedKind - 1], palette_[state_.selectedKind - 1]->accessibleName());
}

void TMainform::SetControlEnabled(EditorControl control, bool enabled) {
  if (control == EditorControl::Spielfeldpanel) {
    spielfeldpanel_->setEnabled(enabled);
  } else if (QPushButton* button = Control(control)) {
    button->setEnabled(enabled);
  }
}

void TMainform::SetStartZielCaption(const std::string& caption) {
  Control(EditorControl::StartZielButton)->setText(RuleText(caption));
}

void TMainform::SetLevelTestCaption(const std::string& caption) {
  Control(EditorControl::LevelTest)->setText(RuleText(caption));
}

void TMainform::SetLevelLabel(const std::string& text) {
  levelNr_->setText(QString::fromStdString(text));
  levelNr_->setAccessibleName(levelNr_->text());
}

// Position of the frame's corner, not of the inner area.
ScreenPoint TMainform::WindowPosition() const { return ToScreenPoint(frameGeometry().topLeft()); }

// OuterSize gives the real outer size, with kOuterSize where no frame exists.
ScreenSize TMainform::WindowSize() const { return ToScreenSize(OuterSize(this, kOuterSize)); }

void TMainform::ShowError(const std::string& text, std::optional<ScreenPoint> position) {
  ShowMessageBox(this, MessageKind::Error, RuleText(text), ToQPoint(position));
}

void TMainform::ShowWarning(const std::string& text, std::optional<ScreenPoint> position) {
  ShowMessageBox(this, MessageKind::Warning, RuleText(text), ToQPoint(position));
}

void TMainform::ShowInformation(const std::string& text, std::optional<ScreenPoint> position) {
  ShowMessageBox(this, MessageKind::Information, RuleText(text), ToQPoint(position));
}

void TMainform::ShowIoError(const std::string& file, const std::string& reason,
                            std::optional<ScreenPoint> position) {
  prism::ShowIoError(this, QString::fromStdString(file), QString::fromStdString(reason), ToQPoint(position));
}

// No is the default; Abort, and any other answer such as closing the box, count as Cancel.
SaveAnswer TMainform::AskSave(const std::string& text, std::optional<ScreenPoint> position) {
  switch (ShowMessageBox(this, MessageKind::Confirmation, RuleText(text), ToQPoint(position),
                         MbYes | MbNo | MbAbort, MbNo)) {
    case MbYes: return SaveAnswer::Yes;
    case MbNo: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
  }
}

std::optional<std::uint16_t> TMainform::ShowLevelDialog(std::uint16_t upperBound) {
  // Without a level dialog set in levelForm_, no level is chosen.
  return levelForm_ ? levelForm_().ChooseLevel(upperBound) : std::nullopt;
}

}  // namespace prism::editor
