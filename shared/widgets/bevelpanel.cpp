/*
 * Paints classic bevelled panels and lines in a fixed white highlight and grey shadow. BevelPanel
 * fills its ground, then draws the raised rings and then the lowered rings, both on one rectangle
 * that shrinks by a pixel per ring, so the lowered bevel sits inside the raised one. Bevel draws a
 * two-pixel line or a double frame and lets mouse events pass through.
 */
#include "bevelpanel.h"

#include <QPainter>

namespace prism {
namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// Draws `width` nested rectangles, light on the top and left for a raised edge.
void DrawEdge(QPainter& painter, QRect& rect, int width, bool raised) {
  const QColor& topLeft = raised ? kHighlight : kShadow;
  const QColor& bottomRight = raised ? kShadow : kHighlight;
  for (int i = 0; i < width; ++i) {
    painter.setPen(topLeft);
    // The top and left lines stop one pixel short, so the bottom and right lines own the far
    // corners. On a rect from 0 to 9 with width 2, the rings span 0–9 and then 1–8.
    painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    rect.adjust(1, 1, -1, -1);
  }
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent, const Style& style) : QWidget(parent), style_(style) {
  // The fill covers every pixel, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), style_.ground);
  QRect edge = rect();
  DrawEdge(painter, edge, style_.outerRaised, true);
  DrawEdge(painter, edge, style_.innerLowered, false);
}

Bevel::Bevel(QWidget* parent, Shape shape, bool raised) : QWidget(parent), shape_(shape), raised_(raised) {
  // Clicks reach the widgets beneath the line or frame.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A lowered frame or line is a dark line with a light one just inside it.
  const QColor first = raised_ ? kHighlight : kShadow;
  const QColor second = raised_ ? kShadow : kHighlight;
  if (shape_ == Shape::TopLine) {
    painter.setPen(first);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(second);
    painter.drawLine(0, 1, width() - 1, 1);
    return;
  }
  painter.setPen(first);
  // A one-pixel pen draws w−2 wide over w−1 pixels. With a width of 10, the first frame spans 0–8
  // and the second 1–9, together filling the widget.
  painter.drawRect(0, 0, width() - 2, height() - 2);
  painter.setPen(second);
  painter.drawRect(1, 1, width() - 2, height() - 2);
}

}  // namespace prism
