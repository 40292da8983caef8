#include "imageview.h"

#include <QMouseEvent>
#include <QPainter>

namespace prism {

ImageView::ImageView(QWidget* parent, QImage image) : QWidget(parent), image_(std::move(image)) {
  // A picture with see-through pixels lets its parent's ground show there.
  setAttribute(Qt::WA_OpaquePaintEvent, !image_.hasAlphaChannel());
  resize(image_.size());
}

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area, image_, area);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  if (!pressHandler_) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  pressHandler_(event->button(), at.x(), at.y());
}

bool ImageView::Press(Qt::MouseButton button, int x, int y) {
  if (!pressHandler_) return false;
  pressHandler_(button, x, y);
  return true;
}

}  // namespace prism
