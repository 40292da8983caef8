/*
 * Blinks a frame over a hint's cells in the board picture, one phase per timer tick. Start builds
 * the list of phases, draws the first at once and starts the timer. Each tick, Unframe restores
 * the square framed last and Frame draws the next one, until the list runs out. Frame keeps the
 * pixels it covers in saved_ and notes the cell in framed_, and Unframe paints them back, so the
 * two always work as a pair around framed_.
 */
#include "game/ui/hintblink.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shared/graphics/board.h"
#include "shared/widgets/imageview.h"

namespace prism {

const QColor HintBlink::kStoneColour(255, 255, 0);
const QColor HintBlink::kRingColour(0, 255, 255);

HintBlink::HintBlink(ImageView* board) : QObject(board), board_(board) {
  timer_.setInterval(kPhaseMs);
  connect(&timer_, &QTimer::timeout, this, [this] { NextPhase(); });
}

void HintBlink::Start(CellIndex stone, CellIndex ring) {
  Stop();
  stone_ = stone;
  phases_.clear();
  for (const CellIndex cell : {stone, ring}) {
    if (cell == 0) continue;
    // Each nonzero cell gives three frames, each followed by an empty phase: a stone and a ring
    // make 12 phases, a stone alone makes 6, and two zeros make none.
    for (int blink = 0; blink < 3; ++blink) phases_.insert(phases_.end(), {cell, 0});
  }
  phase_ = 0;
  if (phases_.empty()) return;
  Frame(phases_.front(), kStoneColour);
  timer_.start();
}

void HintBlink::Stop() {
  Unframe();
  timer_.stop();
}

void HintBlink::Forget() {
  framed_ = 0;
  timer_.stop();
}

void HintBlink::NextPhase() {
  Unframe();
  // The last phase is always an empty one, so the board is already restored when the list runs
  // out.
  if (++phase_ >= phases_.size()) {
    timer_.stop();
    return;
  }
  const CellIndex cell = phases_[phase_];
  if (cell != 0) Frame(cell, cell == stone_ ? kStoneColour : kRingColour);
}

namespace {

// On a board composed for a denser screen the frame is drawn in its device
// pixels, its width and inset times the ratio rounded.
QRect DenseArea(const QImage& board, CellIndex cell) {
  return BoardGeometryFor(board.devicePixelRatio()).DeviceCellArea(cell);
}

// Rounds outward, so a device rectangle at odd pixels is repainted whole: (3,3,90,90) at ratio 2
// becomes (1,1,46,46).
QRect LogicalArea(const QRect& device, double ratio) {
  return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio)
      .toAlignedRect();
}

}  // namespace

void HintBlink::Frame(CellIndex cell, const QColor& colour) {
  const double ratio = board_->image().devicePixelRatio();
  if (ratio != 1.0) {
    const QRect area = DenseArea(board_->image(), cell);
    if (area.isEmpty()) return;
    saved_ = board_->image().copy(area);
    saved_.setDevicePixelRatio(1.0);
    framed_ = cell;
    // The pen width and the inset grow with the rounded ratio, and are at least 1: ratio 1.5
    // rounds to 2, giving an 8-pixel pen inset by 4 device pixels, so the stroke stays inside the
    // cell.
    const int k = std::max(1, static_cast<int>(std::lround(ratio)));
    QPainter painter(&board_->image());
    painter.scale(1.0 / ratio, 1.0 / ratio);
    painter.setPen(QPen(colour, 4 * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(2 * k, 2 * k, -2 * k, -2 * k));
    painter.end();
    board_->update(LogicalArea(area, ratio));
    return;
  }
  const QRect area = CellArea(cell);
  if (area.isEmpty()) return;
  saved_ = board_->image().copy(area);
  framed_ = cell;
  QPainter painter(&board_->image());
  painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(area.adjusted(2, 2, -2, -2));
  painter.end();
  board_->update(area);
}

void HintBlink::Unframe() {
  if (framed_ == 0) return;
  if (const double ratio = board_->image().devicePixelRatio(); ratio != 1.0) {
    const QRect area = DenseArea(board_->image(), framed_);
    QPainter painter(&board_->image());
    painter.scale(1.0 / ratio, 1.0 / ratio);
    // Source mode writes the saved pixels exactly, instead of blending them over the frame.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), saved_);
    painter.end();
    framed_ = 0;
    board_->update(LogicalArea(area, ratio));
    return;
  }
  const QRect area = CellArea(framed_);
  QPainter painter(&board_->image());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(area.topLeft(), saved_);
  painter.end();
  framed_ = 0;
  board_->update(area);
}

}  // namespace prism
