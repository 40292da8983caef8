#include "okglyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace prism {

QIcon OkGlyph() {
  QPixmap pixmap(18, 18);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(2.5, 9.5);
  tick.lineTo(7.0, 14.5);
  tick.lineTo(15.5, 3.5);
  painter.setPen(QPen(QColor(0, 128, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace prism
