/*
 * Shows every level in a fixed ten-column grid, with a small number of grid rows and any leftover
 * cells disabled. Each cell shows the player's best for that level against par and has a spoken
 * text for screen readers. Refresh fills the cells from the level table and the records, and can
 * be called again whenever par results come in. ChooseLevel runs the dialog modally, and Choose
 * turns the current cell back into a level number. For screen readers, a factory installed once
 * replaces the table's usual accessibility with a flat list. That list has one item per level, and
 * each item reads its data from the grid whenever it is asked.
 */
#include "game/ui/leveloverview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/widgets/leafaccessible.h"
#include "shared/widgets/placement.h"

namespace prism {
namespace {

constexpr int kColumns = 10;
constexpr int kCellWidth = 62;
constexpr int kCellHeight = 48;
constexpr int kMargin = 10;

const QColor kSolvedColour(200, 232, 200);
const QColor kAtParColour(255, 226, 128);

// The short par shown in a cell: a proven par as its number, a lower bound as "≥ n", an unsolvable
// level as a dash, and anything else as "?".
QString ParText(const Par& par) {
  switch (par.status) {
    case Par::Status::Proven:
      return QString::number(par.moves);
    case Par::Status::Bound:
      return QStringLiteral("≥ %1").arg(par.moves);
    case Par::Status::Unsolvable:
      return QStringLiteral("–");
    case Par::Status::Open:
      break;
  }
  return QStringLiteral("?");
}

// The same par cases in words, for the screen-reader text.
QString ParWords(const Par& par) {
  switch (par.status) {
    case Par::Status::Proven:
      return TLevelOverview::tr("Par %1").arg(par.moves);
    case Par::Status::Bound:
      return TLevelOverview::tr("Par mindestens %1").arg(par.moves);
    case Par::Status::Unsolvable:
      return TLevelOverview::tr("unlösbar");
    case Par::Status::Open:
      break;
  }
  return TLevelOverview::tr("Par wird noch berechnet");
}

// The grid as a screen reader meets it: a list of the levels, one item each.
// As a table, Orca read the whole row of ten levels on every Up or Down and
// named column headers the grid does not show. The table view's own focus
// and selection events number the cells as a table with its (hidden)
// headers; the grid tells the reader of the current level by its place in
// the list instead.
class LevelGrid : public QTableWidget {
 public:
  LevelGrid(int rows, int columns, int levels, QWidget* parent)
      : QTableWidget(rows, columns, parent), levels_(levels) {}
  int Levels() const { return levels_; }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    // Calls QAbstractItemView's version and skips the table view's own, so that no table-numbered
    // accessibility event goes out.
    QAbstractItemView::currentChanged(current, previous);
    if (!QAccessible::isActive() || !current.isValid()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The child number is the list index that LevelGridAccessible uses: row 2, column 3 gives 23,
    // which is level 24.
    event.setChild(current.row() * kColumns + current.column());
    QAccessible::updateAccessibility(&event);
  }
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    // The current level is the selected one; its focus event says it all.
    QAbstractItemView::selectionChanged(selected, deselected);
  }

 private:
  int levels_;
};

class LevelItemAccessible : public LeafAccessible {
 public:
  // Stands for one level by its index and looks the item up in the grid on every query, so it
  // stays right after the items are refreshed.
  LevelItemAccessible(LevelGrid* grid, int index) : LeafAccessible(grid), index_(index) {}

  bool isValid() const override { return LeafAccessible::isValid() && Item() != nullptr; }
  QRect rect() const override {
    const QTableWidgetItem* item = Item();
    if (!item) return {};
    const QRect box = Grid()->visualItemRect(item);
    // visualItemRect is in viewport coordinates; accessibility expects screen coordinates.
    return {Grid()->viewport()->mapToGlobal(box.topLeft()), box.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    const LevelGrid* grid = Grid();
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // The current cell counts as selected, and it counts as focused only while the grid itself has
    // keyboard focus.
    const bool current = grid && grid->currentItem() == Item();
    state.selected = current;
    state.focused = current && grid->hasFocus();
    return state;
  }

 protected:
  // Reads the text that Refresh stored in the accessible-text role.
  QString Name() const override { return Item()->data(Qt::AccessibleTextRole).toString(); }

 private:
  LevelGrid* Grid() const { return static_cast<LevelGrid*>(Owner()); }
  QTableWidgetItem* Item() const {
    const LevelGrid* grid = Grid();
    // Indices past the last level give no item, so the filler cells never appear as list items.
    if (!grid || index_ < 0 || index_ >= grid->Levels()) return nullptr;
    return grid->item(index_ / kColumns, index_ % kColumns);
  }

  int index_;
};

class LevelGridAccessible : public QAccessibleWidget {
 public:
  explicit LevelGridAccessible(LevelGrid* grid) : QAccessibleWidget(grid, QAccessible::List), grid_(grid) {}
  ~LevelGridAccessible() override {
    for (QAccessible::Id id : ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  // Counts the levels, not rows times columns, so the filler cells are left out of the list.
  int childCount() const override { return grid_->Levels(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Ids are made on demand and 0 marks an index not yet registered; the vector is mutable
    // because child() is const.
    if (ids_.size() < static_cast<std::size_t>(childCount())) ids_.resize(static_cast<std::size_t>(childCount()), 0);
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    // Each index is registered only once, so repeated queries for the same item return the same
    // interface.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new LevelItemAccessible(grid_, index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t index = 0; index < ids_.size(); ++index) {
      if (ids_[index] != 0 && QAccessible::accessibleInterface(ids_[index]) == child) return static_cast<int>(index);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex at = grid_->indexAt(grid_->viewport()->mapFromGlobal(QPoint(x, y)));
    // A point over a filler cell maps to an index of childCount or more, for which child returns
    // null.
    return at.isValid() ? child(at.row() * kColumns + at.column()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!grid_->hasFocus() || grid_->currentRow() < 0) return nullptr;
    return child(grid_->currentRow() * kColumns + grid_->currentColumn());
  }

 private:
  LevelGrid* grid_;
  mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* LevelGridFactory(const QString&, QObject* object) {
  // Answers only for a LevelGrid; for any other object it returns null.
  if (auto* grid = dynamic_cast<LevelGrid*>(object); grid != nullptr) return new LevelGridAccessible(grid);
  return nullptr;
}

}  // namespace

TLevelOverview::TLevelOverview(const LevelTable& levels, const LevelRecords& records, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), levels_(levels), records_(records) {
  setWindowTitle(tr("Levelübersicht"));
  FillBackground(this, kSilver);
  setFont(ClassicFont("MS Sans Serif", 8, FontUnit::Points, false));

  // Rounds up to whole rows: 25 levels give (25 + 9) / 10 = 3 rows; even zero levels get one row.
  const int rows = std::max(1, (levels.count + kColumns - 1) / kColumns);
  // The static local makes the factory install happen once per process, when the first overview is
  // built.
  static const bool listed = [] {
    QAccessible::installFactory(LevelGridFactory);
    return true;
  }();
  static_cast<void>(listed);
  grid_ = new LevelGrid(rows, kColumns, levels.count, this);
  // The view tells a running screen reader about itself while it is still
  // being built, before it is a level grid: what answered then, a table,
  // gives way to the list.
  if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(grid_);
      early != nullptr && early->role() != QAccessible::List) {
    // Dropping the cached interface makes the next query go through the factory, which now sees a
    // LevelGrid.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
  }
  grid_->setAccessibleName(tr("Level"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
  grid_->verticalHeader()->setDefaultSectionSize(kCellHeight);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the grid for the buttons instead of stepping from cell to cell.
  grid_->setTabKeyNavigation(false);
  grid_->setWordWrap(true);
  // The width adds the frame on both sides: with a 2-pixel frame, 10 × 62 + 4 = 624.
  const int gridWidth = kColumns * kCellWidth + 2 * grid_->frameWidth();
  const int gridHeight = rows * kCellHeight + 2 * grid_->frameWidth();
  grid_->setGeometry(kMargin, kMargin, gridWidth, gridHeight);

  int top = kMargin + gridHeight + 8;
  legend_ = new QLabel(tr("★ mit Par gelöst   ✓ gelöst   Zeile 2: Züge / Par   Zeile 3: Punkte"), this);
  legend_->setGeometry(kMargin, top, gridWidth, 16);
  top += 18;
  parLine_ = new QLabel(this);
  parLine_->setGeometry(kMargin, top, gridWidth, 16);
  top += 24;

  play_ = new QPushButton(tr("&Spielen"), this);
  play_->setAccessibleName(tr("Neues Spiel ab dem gewählten Level"));
  // Both buttons line up with the grid's right edge: Close at the edge, and Play 75 + 10 pixels
  // further left.
  play_->setGeometry(kMargin + gridWidth - 2 * 75 - 10, top, 75, 25);
  play_->setDefault(true);
  close_ = new QPushButton(tr("Schließen"), this);
  close_->setAccessibleName(tr("Levelübersicht schließen"));
  close_->setGeometry(kMargin + gridWidth - 75, top, 75, 25);
  setFixedSize(gridWidth + 2 * kMargin, top + 25 + kMargin);

  connect(play_, &QPushButton::clicked, this, &TLevelOverview::Choose);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  // Activating a cell, as with Enter, chooses it just as the Play button does.
  connect(grid_, &QTableWidget::activated, this, &TLevelOverview::Choose);
  setTabOrder(grid_, play_);
  setTabOrder(play_, close_);
  EnterPressesFocusedButton(this);
  // Fills every cell before the first show; 0 means no par search is reported as still running.
  Refresh(0);
}

// Three lines per cell: the level with its mark, moves over par, and points. Level 7 solved at par
// in 14 moves for 350 points gives "7 ★", "14 / 14" and "350". An unsolved level shows a dash for
// moves and an empty last line. When there is no record, an empty Par is shown.
QString TLevelOverview::CellText(std::uint16_t level, const LevelBest* best) {
  QString first = QString::number(level);
  if (best && best->AtPar()) {
    first += QStringLiteral(" ★");
  } else if (best && best->solved) {
    first += QStringLiteral(" ✓");
  }
  const QString par = ParText(best ? best->par : Par{});
  const bool solved = best && best->solved;
  const QString moves = solved ? QString::number(best->fewestMoves) : QStringLiteral("–");
  const QString points = solved ? QString::number(best->bestPoints) : QString();
  return first + '\n' + moves + QStringLiteral(" / ") + par + '\n' + points;
}

// An unsolved level gets only its par words; a solved one also gets its state, its fewest moves
// and its best points.
QString TLevelOverview::AccessibleText(std::uint16_t level, const LevelBest* best) {
  const QString par = ParWords(best ? best->par : Par{});
  if (!best || !best->solved) return tr("Level %1: ungelöst, %2").arg(level).arg(par);
  const QString state = best->AtPar() ? tr("mit Par gelöst") : tr("gelöst");
  return tr("Level %1: %2, %3 Züge, %4, %5 Punkte")
      .arg(level)
      .arg(state)
      .arg(best->fewestMoves)
      .arg(par)
      .arg(best->bestPoints);
}

// Items are made on the first call and reused after that, so the current cell and the selection
// survive a refresh.
void TLevelOverview::Refresh(int parsOpen) {
  for (int level = 1; level <= levels_.count; ++level) {
    const LevelBest* best = records_.Find(levels_[level]);
    const int row = (level - 1) / kColumns, column = (level - 1) % kColumns;
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      // Selectable but not editable.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      grid_->setItem(row, column, item);
    }
    const auto number = static_cast<std::uint16_t>(level);
    item->setText(CellText(number, best));
    item->setData(Qt::AccessibleTextRole, AccessibleText(number, best));
    if (best && best->AtPar()) {
      item->setBackground(kAtParColour);
    } else if (best && best->solved) {
      item->setBackground(kSolvedColour);
    } else {
      // An empty brush takes off any colour left from an earlier refresh.
      item->setBackground(QBrush());
    }
  }
  // The cells past the last level take no part.
  for (int cell = levels_.count; cell < grid_->rowCount() * kColumns; ++cell) {
    if (grid_->item(cell / kColumns, cell % kColumns)) continue;
    auto* empty = new QTableWidgetItem;
    empty->setFlags(Qt::NoItemFlags);
    grid_->setItem(cell / kColumns, cell % kColumns, empty);
  }
  parLine_->setText(parsOpen > 0 ? tr("Par wird im Hintergrund berechnet: noch %1 Level.").arg(parsOpen)
                                 : tr("Par: die wenigsten Züge, mit denen sich ein Level lösen lässt."));
}

std::optional<std::uint16_t> TLevelOverview::ChooseLevel(std::uint16_t current) {
  // Cleared first, so a dialog closed without a choice returns nothing even after an earlier
  // choice.
  chosen_.reset();
  // A current level outside the table leaves the grid's current cell as it was.
  if (current >= 1 && current <= levels_.count) {
    grid_->setCurrentCell((current - 1) / kColumns, (current - 1) % kColumns);
  }
  grid_->setFocus();
  CentreOver(this, parentWidget());
  // Only Choose accepts the dialog, and it sets chosen_ first, so an accepted run always has a
  // level.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return chosen_;
}

void TLevelOverview::Choose() {
  const int level = grid_->currentRow() * kColumns + grid_->currentColumn() + 1;
  // With no current cell the row is -1 and the sum means nothing, so that case is turned away
  // first; a filler cell fails the upper bound.
  if (grid_->currentRow() < 0 || level < 1 || level > levels_.count) return;
  chosen_ = static_cast<std::uint16_t>(level);
  accept();
}

}  // namespace prism
