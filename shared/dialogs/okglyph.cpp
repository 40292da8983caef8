#include "okglyph.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "shared/graphics/iconimage.h"

namespace prism {

QIcon OkGlyph() {
  // Drawn when a button first shows it, not when the button is made: the
  // round stroke pulls in code a window that is never shown does not need.
  return IconFromPictures({{QSize(18, 18), [] {
                              QImage glyph(18, 18, QImage::Format_ARGB32_Premultiplied);
                              glyph.fill(Qt::transparent);
                              QPainter painter(&glyph);
                              painter.setRenderHint(QPainter::Antialiasing);
                              QPainterPath tick;
                              tick.moveTo(2.5, 9.5);
                              tick.lineTo(7.0, 14.5);
                              tick.lineTo(15.5, 3.5);
                              painter.setPen(QPen(QColor(0, 128, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                              painter.drawPath(tick);
                              return glyph;
                            }}});
}

}  // namespace prism
