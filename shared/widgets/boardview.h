#pragma once

#include <QString>
#include <functional>

#include "core/boardcursor.h"
#include "core/moves.h"
#include "shared/widgets/imageview.h"

namespace prism {

// The board of both programs: the picture its window draws into, played by
// the mouse as before and also by the keyboard through a cursor. A key press
// on the cursor reaches the window's press handler as the same button at the
// cell's pixel, so keys go through the very rules a click does.
//
// Keys while the board has the focus: arrows move the cursor, Space and
// Enter press the cell with the left button and, where the window asks for
// it, Delete and Shift+Space with the right one. For a screen reader the
// board's accessible name tells the cell under the cursor and what lies
// there, and follows every cursor step and every change the window reports
// through Describe().
class BoardView : public ImageView {
 public:
  using LayoutSource = std::function<const Layout&()>;

  BoardView(QWidget* parent, QImage image, const MoveState& moves, LayoutSource layout);

  // Whether the rules hear a press now; while they don't, keys do nothing
  // either (the window's own disabling is honoured as well).
  void setInputGate(std::function<bool()> open) { inputGate_ = std::move(open); }
  // Delete and Shift+Space as the right button.
  void setRightButtonKeys(bool on) { rightButtonKeys_ = on; }
  // What the board is for, spoken before the cell ("Spielfeld").
  void setTitle(const QString& title);
  // Said after the cell when a key press has moved stones (", Punkte 1195"),
  // unless the press was told otherwise (a solved level, a new attempt).
  void setPressReport(std::function<QString()> report) { pressReport_ = std::move(report); }

  const BoardCursor& Cursor() const { return cursor_; }

  // Repaints one cell (1..81) after the window drew into it, with every
  // screen pixel the cell covers at a ratio other than 1.
  void UpdateCell(CellIndex cell);

  // The stones or rings changed: the spoken cell follows.
  void Describe();
  // The cell as a screen reader speaks it, from the board as it stands.
  QString CellDescription(CellIndex cell) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QPoint PressPoint(QPointF position) const override;

 private:
  bool InputOpen() const;
  void Repaint(const CursorChange& change);
  void PressCursorCell(Qt::MouseButton button);

  const MoveState& moves_;
  LayoutSource layout_;
  std::function<bool()> inputGate_;
  bool rightButtonKeys_ = false;
  QString title_;
  std::function<QString()> pressReport_;
  BoardCursor cursor_;
};

}  // namespace prism
