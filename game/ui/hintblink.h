#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <vector>

#include "core/board.h"

namespace prism {

class ImageView;

// Blinks a frame on the hint's cells in the board picture: three times on
// the stone to click, then three times on the ring to take. The square under
// the frame is kept and put back as it was, and only that square is
// repainted, so the board never shows a trace of the hint afterwards.
class HintBlink : public QObject {
 public:
  static constexpr int kPhaseMs = 300;
  static const QColor kStoneColour;
  static const QColor kRingColour;

  explicit HintBlink(ImageView* board);

  void Start(CellIndex stone, CellIndex ring);
  // Puts the board back and ends the blink.
  void Stop();
  // Ends the blink without putting anything back: the whole board was just
  // painted afresh.
  void Forget();
  bool Active() const { return timer_.isActive() || framed_ != 0; }

 private:
  void NextPhase();
  void Frame(CellIndex cell, const QColor& colour);
  void Unframe();

  ImageView* board_;
  QTimer timer_;
  std::vector<CellIndex> phases_;  // the cell framed in each phase, 0 for none
  std::size_t phase_ = 0;
  CellIndex stone_ = 0;
  CellIndex framed_ = 0;
  QImage saved_;
};

}  // namespace prism
