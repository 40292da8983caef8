#include "shared/widgets/boardaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

#include "shared/widgets/boardview.h"

namespace prism {
namespace {

class CellAccessible : public QAccessibleInterface {
 public:
  CellAccessible(BoardView* board, CellIndex cell) : board_(board), cell_(cell) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && board_ ? board_->CellDescription(cell_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!board_) return {};
    return {board_->mapToGlobal(QPoint(CellLeft(cell_), CellTop(cell_))), QSize(kCellPixels, kCellPixels)};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = board_ && board_->hasFocus() && board_->Cursor().Shown() && board_->Cursor().Cell() == cell_;
    state.disabled = board_ && !board_->isEnabled();
    return state;
  }

 private:
  QPointer<BoardView> board_;
  CellIndex cell_;
};

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Client), board_(board) {}
  ~BoardAccessible() override {
    for (QAccessible::Id id : ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return kCellCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCellCount) return nullptr;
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
    return cell ? child(*cell - 1) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!board_->hasFocus() || !board_->Cursor().Shown()) return nullptr;
    return child(board_->Cursor().Cell() - 1);
  }
  // The name tells the cell already; the description saying it again made
  // the reader speak it twice.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
  }

 private:
  BoardView* board_;
  mutable std::array<QAccessible::Id, kCellCount> ids_{};
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  if (auto* board = dynamic_cast<BoardView*>(object); board != nullptr && object->isWidgetType()) {
    return new BoardAccessible(board);
  }
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}

void FocusCell(BoardView* board, CellIndex cell) {
  if (cell < 1 || cell > kCellCount) return;
  QAccessibleEvent event(board, QAccessible::Focus);
  event.setChild(cell - 1);
  QAccessible::updateAccessibility(&event);
}

}  // namespace prism
