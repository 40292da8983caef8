/*
 * Shows the board to accessibility tools as a client with one child per cell. A factory, installed
 * once, gives each BoardView widget a BoardAccessible. Cell interfaces are made on first request,
 * registered, and their ids cached until the board's interface is destroyed. Each cell reads its
 * name, place and focus from the board at the time it is asked. FocusCell sends a focus event that
 * names the cell as its child.
 */
#include "shared/widgets/boardaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>

#include "shared/widgets/boardview.h"
#include "shared/widgets/leafaccessible.h"

namespace prism {
namespace {

class CellAccessible : public LeafAccessible {
 public:
  CellAccessible(BoardView* board, CellIndex cell) : LeafAccessible(board), cell_(cell) {}

  QRect rect() const override {
    const BoardView* board = Board();
    if (!board) return {};
    return {board->mapToGlobal(QPoint(CellLeft(cell_), CellTop(cell_))), QSize(kCellPixels, kCellPixels)};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    const BoardView* board = Board();
    QAccessible::State state;
    state.focusable = true;
    // Focused only when the board has focus and its shown cursor is on this cell.
    state.focused = board && board->hasFocus() && board->Cursor().Shown() && board->Cursor().Cell() == cell_;
    state.disabled = board && !board->isEnabled();
    return state;
  }

 protected:
  // Built anew on every request, so the name follows the board as it stands.
  QString Name() const override { return Board()->CellDescription(cell_); }

 private:
  BoardView* Board() const { return static_cast<BoardView*>(Owner()); }

  CellIndex cell_;
};

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Client), board_(board) {}
  ~BoardAccessible() override {
    for (QAccessible::Id id : ids_) {
      // An id of 0 marks a cell whose interface was never made.
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return kCellCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCellCount) return nullptr;
    // Child indexes are 0-based and cells 1-based: index 0 is cell 1, and index 80 is cell 81.
    if (ids_[index] == 0) ids_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(board_, index + 1));
    return QAccessible::accessibleInterface(ids_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < kCellCount; ++index) {
      if (ids_[index] != 0 && QAccessible::accessibleInterface(ids_[index]) == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = board_->mapFromGlobal(QPoint(x, y));
    const auto cell = CellAtPoint(at.x(), at.y());
    // A point outside every cell has no child.
    return cell ? child(*cell - 1) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!board_->hasFocus() || !board_->Cursor().Shown()) return nullptr;
    // There is no focus child while the board lacks focus or the cursor is hidden.
    return child(board_->Cursor().Cell() - 1);
  }
  // The name tells the cell already; the description saying it again made
  // the reader speak it twice.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
  }

 private:
  BoardView* board_;
  // Mutable because the const child() fills the cache on demand.
  mutable std::array<QAccessible::Id, kCellCount> ids_{};
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  // Any other object gets nullptr, leaving it to Qt's other factories.
  if (auto* board = dynamic_cast<BoardView*>(object); board != nullptr && object->isWidgetType()) {
    return new BoardAccessible(board);
  }
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // The static initialiser runs once, so each BoardView constructor can call this without adding
  // the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}

void FocusCell(BoardView* board, CellIndex cell) {
  // Cells outside 1 to kCellCount are ignored; cell 5 becomes child 4.
  if (cell < 1 || cell > kCellCount) return;
  QAccessibleEvent event(board, QAccessible::Focus);
  event.setChild(cell - 1);
  QAccessible::updateAccessibility(&event);
}

}  // namespace prism
