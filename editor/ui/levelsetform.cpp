/*
 * Builds and runs the level-set window: a table of the file's levels with a column of buttons
 * beside it, all driven through the LevelSet in set_. Clicks, double clicks and keys become
 * LevelSet calls, and LevelSet answers through the LevelSetView methods here (ShowLevels,
 * AskDelete and the message methods) to refill the table or ask the author. Levels are numbered
 * from 1 while table rows count from 0, so each crossing between the two adds or subtracts one.
 * set_ is opened in Open and closed in closeEvent.
 */
#include "editor/ui/levelsetform.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/dialogs/messagebox.h"
#include "shared/graphics/board.h"
#include "shared/language/language.h"
#include "shared/widgets/placement.h"

namespace prism::editor {
namespace {

// Side of a goal thumbnail in pixels; rows are kPictureSide + 4 = 49 high and the picture column
// kPictureSide + 8 = 53 wide, so the icon never touches the grid lines.
constexpr int kPictureSide = 45;
// The columns are as wide as their widest text, "nicht bewiesen" in the
// last, so that the list never needs to scroll sideways, and the window is
// narrow enough to stand beside the centred main window on a screen 1280
// pixels wide.
constexpr int kColumnWidths[] = {30, kPictureSide + 8, 80};
// Space around the list and the window edge, and kGap between list and buttons.
constexpr int kMargin = 8;
constexpr int kGap = 6;
// The window's height follows from it: 8 + 404 + 8 = 420.
constexpr int kListHeight = 404;
// Buttons stand 32 pixels apart, so 25 high leaves a 7-pixel gap between them.
constexpr QSize kButtonSize(78, 25);

}  // namespace

// set_ gets service_ for its searches and this form as its view; service_ is declared before set_,
// so it is built first and destroyed after it.
TLevelSetForm::TLevelSetForm(EditorFlow& editorFlow, const Pictures& pictures, QWidget* mainWindow)
    : QWidget(mainWindow, kFixedDialogFlags),
      mainWindow_(mainWindow),
      pictures_(pictures),
      set_(editorFlow, service_, *this) {
  setWindowTitle(tr("Levelsammlung"));
  FillBackground(this, kSilver);
  setFont(ClassicFont("MS Sans Serif", 11, FontUnit::Pixels, false));

  // Three columns: level number, goal picture, minimum; ShowLevels adds the rows.
  list_ = new QTableWidget(0, 3, this);
  list_->setObjectName(QStringLiteral("Levels"));
  list_->setHorizontalHeaderLabels({tr("Nr."), tr("Ziel"), tr("Züge")});
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(kPictureSide + 4);
  // Reserved even for a short file, so the columns keep their width.
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The list is exactly as wide as its contents: both frame edges, the always-present scroll bar
  // and the columns, 30 + 53 + 80 = 163 pixels of them.
  int listWidth = 2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
  for (int column = 0; column < 3; ++column) {
    list_->setColumnWidth(column, kColumnWidths[column]);
    listWidth += kColumnWidths[column];
  }
  list_->setGeometry(kMargin, kMargin, listWidth, kListHeight);
  list_->setIconSize(QSize(kPictureSide, kPictureSide));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setAccessibleName(tr("Level der Sammlung"));
  // A double click on row 4 opens level 5.
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { set_.OpenLevel(row + 1); });
  // Every move of the current row re-checks which buttons apply to it.
  connect(list_, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });

  // Both arrays are indexed by the Button enum, so their order must match it.
  const QString captions[kButtonCount] = {tr("Nach oben"),   tr("Nach unten"), tr("Löschen"),
                                          tr("Verdoppeln"),  tr("Sortieren"),  tr("Importieren…"),
                                          tr("Exportieren…"), tr("Öffnen")};
  const QString names[kButtonCount] = {tr("Level nach oben schieben (Alt+Pfeil hoch)"),
                                       tr("Level nach unten schieben (Alt+Pfeil runter)"),
                                       tr("Level löschen"),
                                       tr("Level verdoppeln"),
                                       tr("Nach kürzester Lösung sortieren"),
                                       tr("Level aus einer anderen Datei importieren"),
                                       tr("Gewählte Level in eine neue Datei exportieren"),
                                       tr("Level zum Bearbeiten öffnen")};
  for (int i = 0; i < kButtonCount; ++i) {
    auto* button = new QPushButton(captions[i], this);
    // Each button sits 32 pixels below the last, with 12 more from Sort on and another 12 from
    // Open on, grouping edits, file actions and opening; Sort (i = 4) gets top 8 + 128 + 12 = 148,
    // Open (i = 7) gets 8 + 224 + 24 = 256.
    button->setGeometry(kMargin + listWidth + kGap, kMargin + 32 * i + (i >= Sort ? 12 : 0) + (i >= OpenButton ? 12 : 0),
                        kButtonSize.width(), kButtonSize.height());
    button->setAccessibleName(names[i]);
    buttons_.push_back(button);
  }
  // The offset keeps the selection on the same level after the action: after moving level 5 up it
  // selects 4; after duplicating level 5 it selects 6; after a delete it stays on 5, now the next
  // level.
  connect(buttons_[Up], &QPushButton::clicked, this, [this] { Act(&LevelSet::MoveUp, -1); });
  connect(buttons_[Down], &QPushButton::clicked, this, [this] { Act(&LevelSet::MoveDown, +1); });
  connect(buttons_[Delete], &QPushButton::clicked, this, [this] { Act(&LevelSet::Delete, 0); });
  connect(buttons_[Duplicate], &QPushButton::clicked, this, [this] { Act(&LevelSet::Duplicate, +1); });
  connect(buttons_[Sort], &QPushButton::clicked, this, [this] {
    // Sort bypasses Act, so the selection keeps its row, not its level.
    set_.SortByMinimum();
  });
  connect(buttons_[Import], &QPushButton::clicked, this, [this] { ImportClick(); });
  connect(buttons_[Export], &QPushButton::clicked, this, [this] { ExportClick(); });
  connect(buttons_[OpenButton], &QPushButton::clicked, this, [this] { set_.OpenLevel(CurrentLevel()); });
  // The list would take the arrows for itself, so its keys are read before it.
  list_->installEventFilter(this);
  EnterPressesFocusedButton(this);
  // The window is list plus gap plus button column plus margins wide, and the list plus margins
  // high.
  setFixedSize(kMargin + listWidth + kGap + kButtonSize.width() + kMargin, kMargin + kListHeight + kMargin);
}

// An open window only comes to the front, so a second call neither re-places it nor opens the set
// again.
void TLevelSetForm::Open() {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  PlaceBeside(this, mainWindow_);
  show();
  set_.Open();
  // Where the rows are already there and none is current, the first level is chosen so the keys
  // have something to act on.
  if (list_->rowCount() > 0 && list_->currentRow() < 0) SelectLevel(1);
  list_->setFocus();
}

// currentRow is -1 with no current row, giving 0.
int TLevelSetForm::CurrentLevel() const { return list_->currentRow() + 1; }

void TLevelSetForm::SelectLevel(int level) {
  // Out-of-range numbers are ignored, so Act may pass level + offset beyond either end, for
  // example after deleting the last level.
  if (level < 1 || level > list_->rowCount()) return;
  list_->setCurrentCell(level - 1, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A proven minimum shows its move count; a value outside the enum gives empty text.
QString TLevelSetForm::MinimumText(const LevelMinimum& minimum) const {
  switch (minimum.state) {
    case LevelMinimum::State::Pending: return QStringLiteral("…");
    case LevelMinimum::State::Proven: return QString::number(minimum.moves);
    case LevelMinimum::State::Unsolvable: return tr("unlösbar");
    case LevelMinimum::State::NotProven: return tr("nicht bewiesen");
  }
  return {};
}

// The whole table is rewritten on each call; setRowCount keeps the items of surviving rows, so
// items are made only for new rows, judged by column 0.
void TLevelSetForm::ShowLevels() {
  const int count = set_.Count();
  list_->setRowCount(count);
  for (int level = 1; level <= count; ++level) {
    const int row = level - 1;
    const LevelRecord& record = set_.Level(level);
    if (!list_->item(row, 0)) {
      for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        list_->setItem(row, column, item);
      }
    }
    list_->item(row, 0)->setText(QString::number(level));
    // The picture is drawn again only when the goal in this row changed,
    // as the minima come in one by one.
    QTableWidgetItem* picture = list_->item(row, 1);
    // The goal's cell bytes serve as the key stored under UserRole; an equal key means the
    // thumbnail is still right and its drawing and scaling are skipped.
    const QByteArray goal(reinterpret_cast<const char*>(record.goal.cells.data()), kCellCount);
    if (picture->data(Qt::UserRole).toByteArray() != goal) {
      QImage ziel = MakeEmptyZiel();
      ShowZiel(ziel, pictures_, record.goal);
      picture->setIcon(QIcon(QPixmap::fromImage(
          ziel.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
      picture->setData(Qt::UserRole, goal);
    }
    picture->setData(Qt::AccessibleTextRole, tr("Ziel von Level %1").arg(level));
    list_->item(row, 2)->setText(MinimumText(set_.Minimum(level)));
  }
  // Where nothing is chosen yet, the list starts at the level under edit.
  if (count > 0 && (list_->currentRow() < 0 || list_->currentRow() >= count)) {
    SelectLevel(std::clamp(set_.LevelUnderEdit(), 1, count));
  }
  UpdateButtons();
}

// CanChange gates every change to the set; Export and Open only need a chosen level, so they stay
// usable while changes are barred.
void TLevelSetForm::UpdateButtons() {
  const bool change = set_.CanChange();
  const int level = CurrentLevel();
  const int count = set_.Count();
  const bool chosen = level >= 1 && level <= count;
  buttons_[Up]->setEnabled(change && chosen && level > 1);
  buttons_[Down]->setEnabled(change && chosen && level < count);
  buttons_[Delete]->setEnabled(change && chosen);
  // Duplicating needs a free place: with Room() at 10 and 10 levels, the button is off.
  buttons_[Duplicate]->setEnabled(change && chosen && count < set_.Room());
  buttons_[Sort]->setEnabled(change && count > 1);
  buttons_[Import]->setEnabled(change);
  buttons_[Export]->setEnabled(chosen);
  buttons_[OpenButton]->setEnabled(chosen);
}

// Runs a LevelSet member on the current level and moves the selection by followOffset only when
// the action reports success; with no current level nothing happens.
void TLevelSetForm::Act(bool (LevelSet::*action)(int), int followOffset) {
  const int level = CurrentLevel();
  if (level < 1) return;
  if ((set_.*action)(level)) SelectLevel(level + followOffset);
}

void TLevelSetForm::ImportClick() {
  // Repeats the check that enables the Import button before asking for a file.
  if (!set_.CanChange()) return;
  const QString file = QFileDialog::getOpenFileName(this, tr("Level importieren"), QString(),
                                                    tr("Leveldateien (*.dat);;Alle Dateien (*)"));
  // An empty name means the dialog was cancelled.
  if (!file.isEmpty()) set_.Import(file.toStdString());
}

// Exports the selected rows as level numbers, or the current level when none is selected.
void TLevelSetForm::ExportClick() {
  std::vector<int> levels;
  for (const QModelIndex& index : list_->selectionModel()->selectedRows()) levels.push_back(index.row() + 1);
  if (levels.empty() && CurrentLevel() >= 1) levels.push_back(CurrentLevel());
  if (levels.empty()) return;
  // Sorted so the levels go out in set order whatever order they were selected in.
  std::sort(levels.begin(), levels.end());
  const QString file = QFileDialog::getSaveFileName(this, tr("Level exportieren"), QString(),
                                                    tr("Leveldateien (*.dat);;Alle Dateien (*)"));
  if (file.isEmpty()) return;
  if (set_.Export(levels, file.toStdString())) {
    ShowInformation(Filled(Translated(QT_TRANSLATE_NOOP("prism", "%1 Level exportiert.")), {std::to_string(levels.size())}));
  }
}

bool TLevelSetForm::AskDelete(const std::string& text) {
  // No is the default answer, so a stray Enter does not delete.
  return ShowMessageBox(this, MessageKind::Confirmation, RuleText(text), std::nullopt, MbYes | MbNo, MbNo) == MbYes;
}

void TLevelSetForm::ShowIoError(const std::string& file, const std::string& reason) {
  prism::ShowIoError(this, QString::fromStdString(file), QString::fromStdString(reason), std::nullopt);
}

void TLevelSetForm::ShowError(const std::string& text) {
  ShowMessageBox(this, MessageKind::Error, RuleText(text), std::nullopt);
}

void TLevelSetForm::ShowInformation(const std::string& text) {
  ShowMessageBox(this, MessageKind::Information, RuleText(text), std::nullopt);
}

void TLevelSetForm::closeEvent(QCloseEvent* event) {
  // The set is closed before the window closes.
  set_.Close();
  QWidget::closeEvent(event);
}

// Only Alt+Up and Alt+Down are taken; plain arrows return false and go on to the list.
bool TLevelSetForm::HandleKey(const QKeyEvent* event) {
  const bool alt = event->modifiers() & Qt::AltModifier;
  switch (event->key()) {
    case Qt::Key_Up:
      if (!alt) return false;
      Act(&LevelSet::MoveUp, -1);
      return true;
    case Qt::Key_Down:
      if (!alt) return false;
      Act(&LevelSet::MoveDown, +1);
      return true;
    default: return false;
  }
}

bool TLevelSetForm::eventFilter(QObject* watched, QEvent* event) {
  // Seen before the list, so Return, Enter and Delete act on levels instead of moving or editing
  // in the table; other keys reach the list unchanged.
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key)) return true;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: set_.OpenLevel(CurrentLevel()); return true;
      case Qt::Key_Delete: Act(&LevelSet::Delete, 0); return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TLevelSetForm::keyPressEvent(QKeyEvent* event) {
  // Escape goes through close(), so closeEvent still closes the set.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (HandleKey(event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace prism::editor
