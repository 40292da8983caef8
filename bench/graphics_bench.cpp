// Board painting measured against a plain copy of the board's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "shared/graphics/board.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"

namespace prism {
namespace {

// Fills every cell from 1 to kCellCount with kinds that cycle 1 to 12: cell 1 gets 1, cell 12 gets
// 12, and cell 13 gets (12 % 12) + 1 = 1 again. No cell is kEmpty, so each paint has a stone to
// draw in every cell.
Layout FullLayout() {
  Layout layout;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) layout[cell] = static_cast<StoneKind>((cell - 1) % 12 + 1);
  return layout;
}

// Sets both ring cells, 42 and 40, on an otherwise default MoveState. RepaintFrom passes this
// state to every paint together with the full layout.
MoveState TwoRings() {
  MoveState state;
  state.ringPlus = 42;
  state.ringMinus = 40;
  return state;
}

// The JPEG bytes are read once, before the loop, so only DecodeJpeg is timed. The span is a view
// into jpeg's buffer, which lives for the whole function. DoNotOptimize keeps each decoded result
// from being thrown away.
void BM_DecodeBackgroundJpeg(benchmark::State& state) {
  const QByteArray jpeg = AssetBytes(QStringLiteral("Original.jpg"));
  const auto bytes = std::as_bytes(std::span(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
  for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(bytes, kBackgroundSize));
}
BENCHMARK(BM_DecodeBackgroundJpeg);

// Shared body of the two repaint benches: the pictures, layout, rings and target board are built
// before the loop, so each iteration times only SpielfeldPaint into the same board. DoNotOptimize
// on the pixels and ClobberMemory make the writes count as observed, so the paint cannot be
// dropped.
void RepaintFrom(benchmark::State& state, const QImage& hintergrund) {
  const Pictures& pictures = LoadPictures();
  const Layout layout = FullLayout();
  const MoveState rings = TwoRings();
  // RGB32 stores 4 bytes per pixel, the same size BM_MemcpyBoardFloor copies. The board is
  // allocated once, so allocation is not part of the timing.
  QImage board(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  for (auto _ : state) {
    SpielfeldPaint(board, hintergrund, pictures, layout, rings);
    benchmark::DoNotOptimize(board.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_FullBoardRepaint(benchmark::State& state) {
  RepaintFrom(state, MakeHintergrund());
}
BENCHMARK(BM_FullBoardRepaint);

// The same with the background kept as decoded (24-bit), converted on every paint.
void BM_FullBoardRepaintFrom24Bit(benchmark::State& state) { RepaintFrom(state, DecodeBackground()); }
BENCHMARK(BM_FullBoardRepaintFrom24Bit);

// The editor's board: its gridded background, the stones and the mode label.
void BM_FullEditorRepaint(benchmark::State& state) {
  const Pictures& pictures = LoadPictures();
  // The grid is drawn onto the background once, outside the loop, so only the stones and the label
  // are timed.
  QImage hintergrund = MakeHintergrund();
  DrawGrid(hintergrund);
  const Layout layout = FullLayout();
  QImage board(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  for (auto _ : state) {
    PaintBoardStones(board, hintergrund, pictures, layout);
    // Drawn after the stones on the same board, so the label lies on top of them.
    DrawKeyed(board, 25, 5, pictures.keyedStartImage);
    benchmark::DoNotOptimize(board.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullEditorRepaint);

// Start-up work: the background decoded into its final 32-bit bitmap, and the grid.
void BM_MakeHintergrund(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeHintergrund());
}
BENCHMARK(BM_MakeHintergrund);

void BM_DrawGrid(benchmark::State& state) {
  // The background is built once, so every iteration after the first draws the grid over an
  // already gridded image. ClobberMemory keeps these repeated writes from being elided.
  QImage hintergrund = MakeHintergrund();
  for (auto _ : state) {
    DrawGrid(hintergrund);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawGrid);

void BM_DrawNumber(benchmark::State& state) {
  QImage panel = LoadPictures().auswertung;
  QImage strip = LoadPictures().zahlen;
  for (auto _ : state) {
    // Each iteration draws the same value at the same patch, so every pass does identical work.
    DrawNumber(panel, strip, kMainPatchTop, 123456, 109);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawNumber);

// The floor: copying the board's bytes once, nothing drawn.
void BM_MemcpyBoardFloor(benchmark::State& state) {
  // Four bytes a pixel, matching the RGB32 board; a side of 450 pixels would give 450 * 450 * 4 =
  // 810,000 bytes.
  const std::size_t size = std::size_t{kBoardPixels} * kBoardPixels * 4;
  // The source is filled with 1s and both buffers are allocated before the loop, so only memcpy is
  // timed.
  std::vector<unsigned char> from(size, 1), to(size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), size);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBoardFloor);

}  // namespace
}  // namespace prism
