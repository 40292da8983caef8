/*
 * Drives the whole game window with mouse presses and compares its pixels with images rendered
 * directly by the same painting and number-drawing routines. The tests cover the board, the score
 * panel, the goal picture, the result window and the out-of-points panel. Each test starts the
 * game through the fixture and acts on the board, then checks both the game state and the drawn
 * pictures.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game_fixture.h"
#include "shared/graphics/board.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

constexpr StoneKind kRight = 6, kDown = 4, kHorizontal = 1;

// Needs two moves: the right-pointing stone walks from 41 to 43.
LevelRecord TwoMoveLevel() {
  // MakeLevel takes the goal first, then the start. A first press on 41 swaps the stones at 41 and
  // 42, as the click test expects.
  return MakeLevel({{41, kDown}, {42, kDown}, {43, kRight}}, {{41, kRight}, {42, kDown}, {43, kDown}});
}

// The two-way stone at 41 offers rings on 40 and 42; taking 40 solves it.
LevelRecord RingLevel() {
  return MakeLevel({{40, kHorizontal}, {41, kDown}, {42, kDown}}, {{40, kDown}, {41, kHorizontal}, {42, kDown}});
}

// Renders the expected 450x450 board with the same routine and pictures, so the comparison is
// pixel for pixel.
QImage ExpectedBoard(const Layout& layout, const MoveState& moveState) {
  QImage board(450, 450, QImage::Format_RGB32);
  SpielfeldPaint(board, MakeHintergrund(), LoadPictures(), layout, moveState);
  return board;
}

// Cuts out the 80x14 box at x 95 where a panel shows one number at the given row.
QImage Field(const QImage& panel, int row) { return panel.copy(95, row, 80, 14); }

// Draws the number onto an RGB32 copy of the clean panel picture. In these tests patchTop is 85
// for the side panel and 90 for the result picture.
QImage ExpectedField(const QImage& panelPicture, int patchTop, std::int32_t number, int row) {
  QImage panel = panelPicture.convertToFormat(QImage::Format_RGB32);
  QImage strip = LoadPictures().zahlen;
  DrawNumber(panel, strip, patchTop, number, row);
  return Field(panel, row);
}

class BoardTest : public GameTest {};

TEST_F(BoardTest, StartsOnLevelOneWithTheClockStopped) {
  Start({TwoMoveLevel(), RingLevel()});
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(TwoMoveLevel().start, {}));
  EXPECT_FALSE(Mainform().Uhr().isActive());
  // Rows 11, 68 and 109 hold level, points and total; at the start they show 1, 1200 and 0.
  EXPECT_EQ(Field(Mainform().AuswertungImage(), 11), ExpectedField(LoadPictures().auswertung, 85, 1, 11));
  EXPECT_EQ(Field(Mainform().AuswertungImage(), 68), ExpectedField(LoadPictures().auswertung, 85, 1200, 68));
  EXPECT_EQ(Field(Mainform().AuswertungImage(), 109), ExpectedField(LoadPictures().auswertung, 85, 0, 109));
}

TEST_F(BoardTest, ClickMovesTheStoneAndTheBoardAndScoreShowIt) {
  Start({TwoMoveLevel(), RingLevel()});
  const QImage pointsBefore = Field(Mainform().AuswertungImage(), 68);
  Click(41);
  Layout expected = TwoMoveLevel().start;
  std::swap(expected[41], expected[42]);
  EXPECT_EQ(state.workRecord.start, expected);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(expected, state.moveState));
  EXPECT_TRUE(Mainform().Uhr().isActive());
  // One move costs 5 points, so 1200 becomes 1195.
  EXPECT_EQ(state.points, 1195);
  EXPECT_NE(Field(Mainform().AuswertungImage(), 68), pointsBefore);
  EXPECT_EQ(Field(Mainform().AuswertungImage(), 68), ExpectedField(LoadPictures().auswertung, 85, 1195, 68));
}

TEST_F(BoardTest, OnlyTheLeftButtonActs) {
  Start({TwoMoveLevel()});
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    Click(41, button);
    EXPECT_FALSE(Mainform().Uhr().isActive());
    EXPECT_EQ(state.workRecord.start, TwoMoveLevel().start);
  }
}

TEST_F(BoardTest, PressOnTheFrameStartsTheClockAndDoesNothingElse) {
  Start({TwoMoveLevel()});
  const QImage before = Mainform().BoardImage();
  // x 20 lies left of the first cell, which begins at x 45, so this press lands on the frame.
  ClickAt({20, 200});
  EXPECT_TRUE(Mainform().Uhr().isActive());
  EXPECT_EQ(state.points, 1200);
  EXPECT_EQ(Mainform().BoardImage(), before);
}

TEST_F(BoardTest, RingsAppearAndTheSecondClickTakesOneAndWinsTheLevel) {
  Start({RingLevel(), TwoMoveLevel()});
  Click(41);
  EXPECT_TRUE(state.moveState.choicePending);
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(RingLevel().start, state.moveState));
  EXPECT_EQ(state.points, 1200);  // an offer costs nothing

  // The move costs 5 and wins: the result window shows 1, 1195, 500 and 1695.
  QImage result;
  QPoint resultCorner;
  // The result window is modal, so its handler must be in place before the click that opens it.
  // The handler copies the picture and the window corner, then presses OK so the click can return.
  OnNextModal([&](QWidget* modal) {
    auto* wertform = dynamic_cast<TWertform*>(modal);
    ASSERT_NE(wertform, nullptr);
    result = wertform->PunktewertungImage();
    resultCorner = wertform->pos();
    QTest::mouseClick(wertform->OKButton(), Qt::LeftButton);
  });
  Click(40);
  ASSERT_FALSE(result.isNull()) << "no result window";
  const QImage& picture = LoadPictures().punktewertung;
  EXPECT_EQ(Field(result, 11), ExpectedField(picture, 90, 1, 11));
  EXPECT_EQ(Field(result, 46), ExpectedField(picture, 90, 1195, 46));
  EXPECT_EQ(Field(result, 73), ExpectedField(picture, 90, 500, 73));
  EXPECT_EQ(Field(result, 109), ExpectedField(picture, 90, 1695, 109));
  // This is the same (135,145) offset that the result-window rules add to the anchor.
  EXPECT_EQ(resultCorner - Mainform().frameGeometry().topLeft(), QPoint(135, 145));

  // Level 2 is set up, the clock stopped, the total on the panel.
  EXPECT_EQ(state.totalScore, 1695);
  EXPECT_EQ(state.currentLevel, 2);
  EXPECT_FALSE(Mainform().Uhr().isActive());
  EXPECT_EQ(Mainform().BoardImage(), ExpectedBoard(TwoMoveLevel().start, {}));
  EXPECT_EQ(Field(Mainform().AuswertungImage(), 109), ExpectedField(LoadPictures().auswertung, 85, 1695, 109));
}

TEST_F(BoardTest, GoalPictureShowsTheSmallStonesOnBlack) {
  Start({TwoMoveLevel()});
  QImage expected(180, 180, QImage::Format_RGB32);
  ShowZiel(expected, LoadPictures(), TwoMoveLevel().goal);
  EXPECT_EQ(Mainform().ZielImage(), expected);
  // No stone covers (5,5), so the black background shows there.
  EXPECT_EQ(Mainform().ZielImage().pixel(5, 5), qRgb(0, 0, 0));
}

TEST_F(BoardTest, OutOfPointsShowsThePanelAndItsButtonStartsTheNextAttempt) {
  Start({TwoMoveLevel()});
  ClickAt({20, 20});
  // At 5 points per tick, 240 ticks take 1200 points to exactly 0. The panel appears only on the
  // following tick.
  for (int tick = 1; tick <= 240; ++tick) Mainform().Flow().UhrTimer();
  EXPECT_EQ(state.points, 0);
  EXPECT_TRUE(Mainform().NextVersuchPanel()->isHidden());
  Mainform().Flow().UhrTimer();
  EXPECT_FALSE(Mainform().NextVersuchPanel()->isHidden());
  EXPECT_EQ(Mainform().Kommentar()->text(), "Leider sind Deine Punkte aufge- braucht.");
  EXPECT_EQ(Mainform().VNummer()->text(), "Auf zum Versuch Nummer 2.");
  EXPECT_FALSE(Mainform().NextChance()->isEnabled());
  EXPECT_FALSE(Mainform().Uhr().isActive());

  // OK starts attempt 2 with the points back at 1200 and the next-chance button enabled again.
  QTest::mouseClick(Mainform().OKButton(), Qt::LeftButton);
  EXPECT_TRUE(Mainform().NextVersuchPanel()->isHidden());
  EXPECT_EQ(state.attempt, 2);
  EXPECT_EQ(state.points, 1200);
  EXPECT_TRUE(Mainform().NextChance()->isEnabled());
}

}  // namespace
}  // namespace prism::testing_support
