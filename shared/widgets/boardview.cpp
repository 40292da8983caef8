#include "boardview.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>

#include "core/boardtext.h"
#include "shared/widgets/announce.h"
#include "shared/widgets/boardaccessible.h"
#include "shared/graphics/board.h"

namespace prism {
namespace {

QRect CellRect(CellIndex cell) { return {CellLeft(cell), CellTop(cell), kCellPixels, kCellPixels}; }

// A frame of dark, light and dark lines inside the cell's edge: whatever the
// stone, ring or background beneath, one of the lines stands out from it.
void DrawCursorFrame(QPainter& painter, CellIndex cell) {
  struct Line {
    int inset;
    int width;
    QColor colour;
  };
  static const Line kLines[] = {{0, 1, Qt::black}, {1, 2, Qt::white}, {3, 1, Qt::black}};
  const QRect square = CellRect(cell);
  for (const Line& line : kLines) {
    const QRect r = square.adjusted(line.inset, line.inset, -line.inset, -line.inset);
    painter.fillRect(r.left(), r.top(), r.width(), line.width, line.colour);
    painter.fillRect(r.left(), r.bottom() - line.width + 1, r.width(), line.width, line.colour);
    painter.fillRect(r.left(), r.top(), line.width, r.height(), line.colour);
    painter.fillRect(r.right() - line.width + 1, r.top(), line.width, r.height(), line.colour);
  }
}

// The cursor's lines on a board composed for a denser screen: each as many
// device pixels wide as the ratio rounds to.
std::vector<FrameLine> DenseCursorLines() {
  return {{0, 1, Qt::black}, {1, 2, Qt::white}, {3, 1, Qt::black}};
}

}  // namespace

BoardView::BoardView(QWidget* parent, QImage image, const MoveState& moves, LayoutSource layout)
    : ImageView(parent, std::move(image)), moves_(moves), layout_(std::move(layout)) {
  // Reached by Tab only: a mouse press leaves the focus where it was, so the
  // mouse player's buttons look as they always did.
  setFocusPolicy(Qt::TabFocus);
  InstallBoardAccessibility();
  setTitle(QCoreApplication::translate("prism::BoardView", "Spielfeld"));
}

void BoardView::setTitle(const QString& title) {
  title_ = title;
  Describe();
}

void BoardView::Describe() {
  const QString cellText = CellDescription(cursor_.Cell());
  const QString name = title_ + QStringLiteral(", ") + cellText;
  // Each change is an event to the screen reader; the clock's ticks repaint
  // nothing here, but the rules report unchanged cells often.
  if (name != accessibleName()) setAccessibleName(name);
  if (cellText != accessibleDescription()) setAccessibleDescription(cellText);
}

QString BoardView::CellDescription(CellIndex cell) const {
  return layout_ ? QString::fromStdString(CellText(cell, layout_(), moves_)) : QString();
}

bool BoardView::InputOpen() const { return isEnabled() && (!inputGate_ || inputGate_()); }

void BoardView::Repaint(const CursorChange& change) {
  if (change.left != 0) UpdateCell(change.left);
  if (change.entered != 0) UpdateCell(change.entered);
}

void BoardView::PressCursorCell(Qt::MouseButton button) {
  Repaint(cursor_.Show());
  const CellIndex cell = cursor_.Cell();
  const ScreenPoint at = CellPressPoint(cell);
  const int told = AnnouncementCount();
  Press(button, at.left, at.top);
  Describe();
  if (AnnouncementCount() == told && hasFocus()) {
    Announce(this, CellDescription(cursor_.Cell()) + (pressReport_ ? pressReport_() : QString()));
  }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  if (!InputOpen()) {
    event->ignore();
    return;
  }
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const auto step = [this](CursorStep direction) {
    Repaint(cursor_.Step(direction));
    Describe();
    FocusCell(this, cursor_.Cell());
  };
  switch (event->key()) {
    case Qt::Key_Up: step(CursorStep::Up); return;
    case Qt::Key_Down: step(CursorStep::Down); return;
    case Qt::Key_Left: step(CursorStep::Left); return;
    case Qt::Key_Right: step(CursorStep::Right); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (modifiers == Qt::NoModifier) {
        PressCursorCell(Qt::LeftButton);
        return;
      }
      break;
    case Qt::Key_Space:
      if (modifiers == Qt::NoModifier) {
        PressCursorCell(Qt::LeftButton);
        return;
      }
      if (modifiers == Qt::ShiftModifier && rightButtonKeys_) {
        PressCursorCell(Qt::RightButton);
        return;
      }
      break;
    case Qt::Key_Delete:
      if (modifiers == Qt::NoModifier && rightButtonKeys_) {
        PressCursorCell(Qt::RightButton);
        return;
      }
      break;
    default: break;
  }
  ImageView::keyPressEvent(event);
}

void BoardView::changeEvent(QEvent* event) {
  // A board the rules have closed (game over) shows no cursor over its end.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) Repaint(cursor_.Hide());
  ImageView::changeEvent(event);
}

void BoardView::focusInEvent(QFocusEvent* event) {
  ImageView::focusInEvent(event);
  // Back from a button or a dialog with the cursor shown: the reader hears
  // the board's name with the cell, and goes on from the cell.
  if (cursor_.Shown()) FocusCell(this, cursor_.Cell());
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  Repaint(cursor_.Hide());
  ImageView::mousePressEvent(event);
}

void BoardView::paintEvent(QPaintEvent* event) {
  ImageView::paintEvent(event);
  if (!cursor_.Shown() || !event->rect().intersects(CellRect(cursor_.Cell()).adjusted(-1, -1, 1, 1))) return;
  QPainter painter(this);
  const double ratio = image().devicePixelRatio();
  if (ratio == 1.0) {
    DrawCursorFrame(painter, cursor_.Cell());
    return;
  }
  DrawDenseFrame(painter, BoardGeometryFor(ratio), cursor_.Cell(), DenseCursorLines());
}

void BoardView::UpdateCell(CellIndex cell) {
  if (cell < 1 || cell > kCellCount) return;
  const double ratio = image().devicePixelRatio();
  if (ratio == 1.0) {
    update(CellRect(cell));
    return;
  }
  // Every screen pixel of the cell's device square, which need not fall on
  // whole 1x pixels.
  const QRect device = BoardGeometryFor(ratio).DeviceCellArea(cell);
  update(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio)
             .toAlignedRect()
             .adjusted(-1, -1, 1, 1));
}

QPoint BoardView::PressPoint(QPointF position) const {
  return BoardPointAt(position, image().devicePixelRatio());
}

}  // namespace prism
