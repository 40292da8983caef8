/*
 * Checks board painting against drawing done by hand: each expected image starts from a 32-bit
 * copy of the background and calls DrawKeyed at CellCorner for every stone kind from 1 to 12, then
 * for the rings. The fixture loads the shared pictures and both forms of the background once per
 * test. The tests also cover the background decoded ahead of time, which is handed over only once,
 * the cell geometry, single-cell updates that ignore invalid cells, the small goal picture and the
 * editor grid.
 */
#include <gtest/gtest.h>

#include "shared/graphics/board.h"

#include <atomic>

namespace prism {
namespace {

class BoardPaintTest : public ::testing::Test {
 protected:
  // LoadPictures returns the same object on each call, as the prepared-ahead test checks by
  // address.
  const Pictures& pictures = LoadPictures();
  const QImage background = DecodeBackground();
  const QImage background32 = MakeHintergrund();
};

TEST_F(BoardPaintTest, EmptyLayoutShowsTheBackground) {
  QImage board;
  // The target starts as a null image; the result must still equal the 32-bit background exactly.
  SpielfeldPaint(board, background, pictures, Layout{}, MoveState{});
  EXPECT_EQ(board, background32);
}

TEST_F(BoardPaintTest, EveryCellShowsItsStoneAndRingsComeLast) {
  Layout layout;
  // cell % 14 cycles through 0 to 13, so empty cells and kind 13 appear too, and the expected
  // image draws neither.
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) layout[cell] = static_cast<StoneKind>(cell % 14);
  MoveState state;
  // Cell 42 is column 5, row 4, giving corner (245,205); cell 40 is column 3, row 4, giving
  // (165,205). Both rings are drawn after every stone.
  state.ringPlus = 42;
  state.ringMinus = 40;
  QImage board(450, 450, QImage::Format_RGB32);
  SpielfeldPaint(board, background32, pictures, layout, state);

  QImage expected = background32;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    const StoneKind kind = layout[cell];
    if (kind >= 1 && kind <= 12)
      DrawKeyed(expected, CellCorner(cell).x(), CellCorner(cell).y(), pictures.stones[kind]);
  }
  DrawKeyed(expected, 45 + 40 * 5, 45 + 40 * 4, pictures.ring);
  DrawKeyed(expected, 45 + 40 * 3, 45 + 40 * 4, pictures.ring);
  EXPECT_EQ(board, expected);

  // The 24-bit background gives the same board as its 32-bit copy.
  QImage fromRgb888(450, 450, QImage::Format_RGB32);
  SpielfeldPaint(fromRgb888, background, pictures, layout, state);
  EXPECT_EQ(fromRgb888, board);
}

// Stones with holes, rows without any opaque pixel and runs touching the
// cell's edges: the board drawn row by row still equals stone-by-stone drawing.
TEST_F(BoardPaintTest, StonesWithHolesAndEmptyRowsComposeLikeKeyedDrawing) {
  Pictures holed = pictures;
  QImage stone(40, 40, QImage::Format_RGB32);
  const QRgb key = qRgb(0, 0, 255);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool opaque = y % 7 != 3 && (x < 3 || (x >= 10 && x < 12) || (x >= 20 && x < 37) || x == 39);
      // Row 39 is forced to the key so that the bottom-left pixel, which sets the key, is blue.
      // Rows where y % 7 == 3 have no opaque pixel, and the runs at x 0-2 and x 39 touch both
      // edges of the cell.
      stone.setPixel(x, y, opaque && y != 39 ? qRgb(x * 6, y * 6, 17) : key);
    }
  holed.keyedStones[5] = KeyedSprite(stone);
  Layout layout;
  // Every third cell gets the holed kind 5; the rest cycle through 0 to 12.
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) layout[cell] = static_cast<StoneKind>(cell % 3 == 0 ? 5 : cell % 13);
  QImage board(450, 450, QImage::Format_RGB32);
  // PaintBoardStones draws from keyedStones, so the reference uses the per-pixel DrawKeyed on the
  // same sprite's image.
  PaintBoardStones(board, background32, holed, layout);

  QImage expected = background32;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
    const StoneKind kind = layout[cell];
    if (kind >= 1 && kind <= 12) DrawKeyed(expected, CellCorner(cell).x(), CellCorner(cell).y(), holed.keyedStones[kind].image());
  }
  EXPECT_EQ(board, expected);
}

TEST_F(BoardPaintTest, HintergrundHoldsTheDecodedBackground) {
  EXPECT_EQ(background32.format(), QImage::Format_RGB32);
  EXPECT_EQ(background32, background.convertToFormat(QImage::Format_RGB32));
}

// What the second thread decoded is the background as decoded on the spot,
// handed over once, after the thread's other work; later boards decode their own.
TEST_F(BoardPaintTest, BackgroundPreparedAheadIsTakenOnce) {
  // Atomic because the callback may run on the thread that prepares the pictures.
  std::atomic<bool> alsoDone = false;
  PreparePicturesAhead(PictureSet::All, [&alsoDone] { alsoDone = true; });
  EXPECT_EQ(&LoadPictures(), &pictures);
  const QImage prepared = TakeBackgroundPreparedAhead();
  EXPECT_TRUE(alsoDone) << "taking the background waits for the rest of the work ahead";
  ASSERT_FALSE(prepared.isNull());
  EXPECT_EQ(prepared.format(), QImage::Format_RGB32);
  EXPECT_EQ(prepared, background32);
  // A second take finds nothing: the prepared background is handed over only once.
  EXPECT_TRUE(TakeBackgroundPreparedAhead().isNull());

  PreparePicturesAhead(PictureSet::All);
  EXPECT_EQ(MakeHintergrund(), background32);
  // MakeHintergrund took the prepared copy, so the next call below decodes a new one and must give
  // the same pixels.
  EXPECT_TRUE(TakeBackgroundPreparedAhead().isNull()) << "MakeHintergrund took it";
  EXPECT_EQ(MakeHintergrund(), background32);
}

TEST_F(BoardPaintTest, CellCornersFollowTheBoardGeometry) {
  // The corner is 45 + 40 * column and 45 + 40 * row, with nine cells per row: cell 73 is column
  // 0, row 8, giving (45,365).
  EXPECT_EQ(CellCorner(1), QPoint(45, 45));
  EXPECT_EQ(CellCorner(9), QPoint(365, 45));
  EXPECT_EQ(CellCorner(73), QPoint(45, 365));
  EXPECT_EQ(CellCorner(81), QPoint(365, 365));
}

TEST_F(BoardPaintTest, ShowStoneIgnoresEmptyUnknownAndOffBoardCells) {
  Layout layout;
  // Kinds 13 and 255 are not drawn; cell 4 is empty; 0, 82 and -3 are off the board.
  layout[5] = 13;
  layout[6] = 255;
  QImage board = background32;
  for (CellIndex cell : {0, 4, 5, 6, 82, -3}) ShowStone(board, pictures, layout, cell);
  EXPECT_EQ(board, background32);
  MoveState state;
  state.ringPlus = 0;
  state.ringMinus = 82;
  ShowRing(board, pictures, state);
  EXPECT_EQ(board, background32);
}

TEST_F(BoardPaintTest, ShowStoneDrawsOverWhatTheCellShows) {
  Layout layout;
  layout[41] = 9;
  QImage board = background32;
  // The stone's corner pixel is the key, so the fill colour shows there, while (20,5) takes the
  // stone's pixel.
  board.fill(qRgb(1, 2, 3));
  ShowStone(board, pictures, layout, 41);
  const QPoint c = CellCorner(41);
  EXPECT_EQ(board.pixel(c.x(), c.y()), qRgb(1, 2, 3));
  EXPECT_EQ(board.pixel(c.x() + 20, c.y() + 5), pictures.stones[9].pixel(20, 5));
}

TEST_F(BoardPaintTest, GoalPictureCopiesSmallStonesAndLeavesEmptyCellsBlack) {
  Layout goal;
  goal[1] = 1;
  goal[11] = 12;
  goal[81] = 7;
  goal[40] = 13;
  QImage ziel;
  ShowZiel(ziel, pictures, goal);
  ASSERT_EQ(ziel.size(), QSize(180, 180));
  // The 240-pixel Klein strip holds kind k at x = 20 * (k - 1): kind 12 in cell 11 (column 1, row
  // 1) comes from x 220.
  EXPECT_EQ(ziel.copy(0, 0, 20, 20), pictures.klein.copy(0, 0, 20, 20));
  EXPECT_EQ(ziel.copy(20, 20, 20, 20), pictures.klein.copy(220, 0, 20, 20));
  EXPECT_EQ(ziel.copy(160, 160, 20, 20), pictures.klein.copy(120, 0, 20, 20));
  QImage black(20, 20, QImage::Format_RGB32);
  black.fill(qRgb(0, 0, 0));
  EXPECT_EQ(ziel.copy(20, 0, 20, 20), black);
  // Cell 40 (column 3, row 4) holds kind 13 and stays black.
  EXPECT_EQ(ziel.copy(60, 80, 20, 20), black);

  // The same image is reused: an empty goal must clear what was drawn before.
  ShowZiel(ziel, pictures, Layout{});
  QImage allBlack(180, 180, QImage::Format_RGB32);
  allBlack.fill(qRgb(0, 0, 0));
  EXPECT_EQ(ziel, allBlack);
}

TEST_F(BoardPaintTest, EditorGridCoversPixels45To404) {
  QImage grid = background32;
  DrawGrid(grid);
  const QRgb white = qRgb(255, 255, 255);
  for (int i = 0; i <= 9; ++i) {
    // Lines lie at 45, 85, ..., 405; each spans 45 to 404.
    const int line = 45 + 40 * i;
    EXPECT_EQ(grid.pixel(line, 45), white);
    EXPECT_EQ(grid.pixel(line, 404), white);
    EXPECT_EQ(grid.pixel(45, line), white);
    EXPECT_EQ(grid.pixel(404, line), white);
    // Nothing is drawn at 44, just before the first line.
    EXPECT_EQ(grid.pixel(line, 44), background32.pixel(line, 44));
    EXPECT_EQ(grid.pixel(44, line), background32.pixel(44, line));
  }
  // Other pixel formats get the same grid.
  QImage grid24 = background;
  DrawGrid(grid24);
  EXPECT_EQ(grid24.convertToFormat(QImage::Format_RGB32), grid);
  // Each line stops short of its end point.
  EXPECT_EQ(grid.pixel(405, 405), background32.pixel(405, 405));
  EXPECT_EQ(grid.pixel(65, 65), background32.pixel(65, 65));
}

}  // namespace
}  // namespace prism
