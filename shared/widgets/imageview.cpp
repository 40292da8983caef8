#include "imageview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace prism {

ImageView::ImageView(QWidget* parent, QImage image) : QWidget(parent), image_(std::move(image)) {
  // A picture with see-through pixels lets its parent's ground show there.
  setAttribute(Qt::WA_OpaquePaintEvent, !image_.hasAlphaChannel());
  // A picture drawn for a denser screen covers its 1x size.
  const qreal ratio = image_.devicePixelRatio();
  resize(ratio == 1.0 ? image_.size() : (QSizeF(image_.size()) / ratio).toSize());
}

void ImageView::setImage(QImage image) {
  image_ = std::move(image);
  setAttribute(Qt::WA_OpaquePaintEvent, !image_.hasAlphaChannel());
  update();
}

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const qreal ratio = image_.devicePixelRatio();
  if (ratio == 1.0) {
    painter.drawImage(area, image_, area);
    return;
  }
  // The picture's own pixels onto the screen's, one to one.
  painter.drawImage(QRectF(area), image_,
                    QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  if (!pressHandler_) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint at = PressPoint(event->position());
  pressHandler_(event->button(), at.x(), at.y());
}

QPoint ImageView::PressPoint(QPointF position) const {
  const qreal ratio = image_.devicePixelRatio();
  return ratio == 1.0 ? position.toPoint() : QPoint(qFloor(position.x()), qFloor(position.y()));
}

bool ImageView::Press(Qt::MouseButton button, int x, int y) {
  if (!pressHandler_) return false;
  pressHandler_(button, x, y);
  return true;
}

}  // namespace prism
