#include "okglyph.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "shared/graphics/iconimage.h"
#include "shared/graphics/pictures.h"

namespace prism {
namespace {

constexpr int kSide = 18;

// The tick described on the 18-pixel square, drawn at `side` pixels: on a
// denser screen the same stroke with as many more pixels, not the 18-pixel
// picture enlarged.
QImage DrawTick(int side) {
  QImage glyph(side, side, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  if (side != kSide) painter.scale(side / double(kSide), side / double(kSide));
  QPainterPath tick;
  tick.moveTo(2.5, 9.5);
  tick.lineTo(7.0, 14.5);
  tick.lineTo(15.5, 3.5);
  painter.setPen(QPen(QColor(0, 128, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  return glyph;
}

}  // namespace

QIcon OkGlyph() {
  // Drawn when a button first shows it, not when the button is made: the
  // round stroke pulls in code a window that is never shown does not need.
  QList<IconPicture> pictures{{QSize(kSide, kSide), [] { return DrawTick(kSide); }}};
  for (const double scale : kDenseScales) {
    const int side = ScaledLength(kSide, scale);
    pictures.append({QSize(side, side), MadeOnce([side] { return DrawTick(side); }), QIcon::Normal, true});
  }
  return IconFromPictures(std::move(pictures));
}

}  // namespace prism
