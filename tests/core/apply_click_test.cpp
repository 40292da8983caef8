/*
 * Checks ApplyClick, which moves the stone in a clicked cell by swapping it with an occupied
 * neighbour and records the selection in MoveState. The cases treat cells 1 to 81 as nine rows of
 * nine. One-way kinds step in a fixed direction, Forward, or the opposite one, Reverse, and the
 * board's edges stop them. Two-way kinds with both neighbours occupied first offer those two rings
 * as a choice, then move to whichever ring is clicked next.
 */
#include <gtest/gtest.h>

#include "core/moves.h"

namespace prism {
namespace {

constexpr StoneKind kFiller = 4;  // any stone: the candidate's kind does not matter

// Cells not listed keep Layout's default, which these tests treat as empty; a cell listed twice
// keeps its later kind.
Layout Board(std::initializer_list<std::pair<CellIndex, StoneKind>> stones) {
  Layout layout;
  for (auto [cell, kind] : stones) layout[cell] = kind;
  return layout;
}

struct EdgeCase {
  const char* name;
  StoneKind kind;
  CellIndex cell;
  MoveDirection direction;
  CellIndex target;  // 0: the stone must not move
};

class SingleDirectionMove : public testing::TestWithParam<EdgeCase> {};

// Every neighbour is occupied, so only the kind and the board's edges decide.
TEST_P(SingleDirectionMove, MovesOnlyWhereTheBoardAllows) {
  const EdgeCase& c = GetParam();
  Layout layout;
  layout.cells.fill(kFiller);
  layout[c.cell] = c.kind;
  MoveState state;
  const MoveOutcome outcome = ApplyClick(layout, state, c.direction, c.cell);
  // 0 serves as "no move" because cells start at 1.
  if (c.target == 0) {
    EXPECT_EQ(outcome.result, MoveResult::NoMove);
    EXPECT_EQ(layout[c.cell], c.kind);
  } else {
    ASSERT_EQ(outcome.result, MoveResult::Moved);
    // The outcome's offset is relative to the clicked cell: DownInside gives 68 + 9 = 77.
    EXPECT_EQ(c.cell + outcome.offset, c.target);
    EXPECT_EQ(layout[c.target], c.kind);
    EXPECT_EQ(layout[c.cell], kFiller);
  }
  // Moved or not, the clicked cell becomes the selection, and no choice is left pending.
  EXPECT_EQ(state.selectedCell, c.cell);
  EXPECT_FALSE(state.choicePending);
}

constexpr auto F = MoveDirection::Forward;
constexpr auto R = MoveDirection::Reverse;

// Forward steps are +1 for kind 6, −1 for 5, +9 for 4, −9 for 3, +10 for 10, +8 for 12, −8 for 11
// and −10 for 9; Reverse steps the other way. Wrap cases start in an edge column, where the step
// would land in the next row, as 63 + 10 = 73 would.
INSTANTIATE_TEST_SUITE_P(Edges, SingleDirectionMove, testing::Values(
    EdgeCase{"RightAtRightEdge", 6, 18, F, 0}, EdgeCase{"RightInside", 6, 17, F, 18},
    EdgeCase{"RightReverseAtLeftEdge", 6, 10, R, 0}, EdgeCase{"RightReverse", 6, 11, R, 10},
    EdgeCase{"LeftAtLeftEdge", 5, 10, F, 0}, EdgeCase{"LeftInside", 5, 11, F, 10},
    EdgeCase{"LeftReverseAtRightEdge", 5, 18, R, 0},
    EdgeCase{"DownAtBottom", 4, 77, F, 0}, EdgeCase{"DownInside", 4, 68, F, 77},
    EdgeCase{"DownReverseAtTop", 4, 5, R, 0},
    EdgeCase{"UpAtTop", 3, 5, F, 0}, EdgeCase{"UpInside", 3, 14, F, 5},
    EdgeCase{"UpReverseAtBottom", 3, 77, R, 0}, EdgeCase{"UpReverseFromTopRow", 3, 5, R, 14},
    EdgeCase{"DownRightWouldWrap", 10, 63, F, 0}, EdgeCase{"DownRightToCorner", 10, 71, F, 81},
    EdgeCase{"DownRightOffBoard", 10, 72, F, 0}, EdgeCase{"DownRightBottomRow", 10, 75, F, 0},
    EdgeCase{"DownRightReverse", 10, 81, R, 71}, EdgeCase{"DownRightReverseTopLeft", 10, 1, R, 0},
    EdgeCase{"DownLeftWouldWrap", 12, 64, F, 0}, EdgeCase{"DownLeftInside", 12, 65, F, 73},
    EdgeCase{"DownLeftReverseTopRight", 12, 9, R, 0},
    EdgeCase{"UpRightWouldWrap", 11, 9, F, 0}, EdgeCase{"UpRightInside", 11, 73, F, 65},
    EdgeCase{"UpRightLeftColumn", 11, 19, F, 11}, EdgeCase{"UpRightRightColumn", 11, 27, F, 0},
    EdgeCase{"UpLeftTopLeftCorner", 9, 1, F, 0}, EdgeCase{"UpLeftLeftColumn", 9, 19, F, 0},
    EdgeCase{"UpLeftInside", 9, 81, F, 71}, EdgeCase{"UpLeftReverseBottomRight", 9, 81, R, 0}),
    [](const testing::TestParamInfo<EdgeCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ApplyClick, EmptyNeighbourIsNoCandidate) {
  // The lone stone's neighbour is empty, so nothing can swap with it.
  Layout layout = Board({{41, 6}});
  MoveState state;
  EXPECT_EQ(ApplyClick(layout, state, F, 41).result, MoveResult::NoMove);
  EXPECT_EQ(layout, Board({{41, 6}}));
}

TEST(ApplyClick, EmptyCellAndForeignValuesDoNothing) {
  // 0 is the empty value, while 13 and 200 are no known kind; neither moves even with every
  // neighbour occupied.
  for (StoneKind kind : {StoneKind{0}, StoneKind{13}, StoneKind{200}}) {
    Layout layout;
    layout.cells.fill(kFiller);
    layout[41] = kind;
    const Layout before = layout;
    MoveState state;
    EXPECT_EQ(ApplyClick(layout, state, F, 41).result, MoveResult::NoMove) << int(kind);
    EXPECT_EQ(layout, before);
  }
}

TEST(ApplyClick, ForeignValueCountsAsOccupied) {
  // Kind 6 swaps rightwards with 42 although 42 holds an unknown value.
  Layout layout = Board({{41, 6}, {42, 13}});
  MoveState state;
  ASSERT_EQ(ApplyClick(layout, state, F, 41).result, MoveResult::Moved);
  EXPECT_EQ(layout, Board({{41, 13}, {42, 6}}));
}

TEST(ApplyClick, EqualStonesSwappedStillCountAsMove) {
  // Swapping equal kinds leaves the layout as it was, yet still reports Moved with offset 1.
  Layout layout = Board({{41, 6}, {42, 6}});
  MoveState state;
  const MoveOutcome outcome = ApplyClick(layout, state, F, 41);
  EXPECT_EQ(outcome.result, MoveResult::Moved);
  EXPECT_EQ(outcome.offset, 1);
  EXPECT_EQ(layout, Board({{41, 6}, {42, 6}}));
}

TEST(ApplyClick, TwoWayStoneWithOneCandidateMovesAtOnce) {
  // Kind 1 looks at 42 and 40, and only 40 is occupied, so it swaps at once; the redraw list gives
  // the clicked cell, then the destination.
  Layout layout = Board({{41, 1}, {40, kFiller}});
  MoveState state;
  const MoveOutcome outcome = ApplyClick(layout, state, F, 41);
  ASSERT_EQ(outcome.result, MoveResult::Moved);
  EXPECT_EQ(outcome.offset, -1);
  EXPECT_EQ(outcome.CellsToRedraw(), (std::vector<CellIndex>{41, 40}));
  // Fields are the selection, the two rings and the pending flag; after a move the rings clear.
  EXPECT_EQ(state, (MoveState{41, 0, 0, false}));
}

struct RingCase {
  StoneKind kind;
  CellIndex plus, minus;
};

class RingChoice : public testing::TestWithParam<RingCase> {};

TEST_P(RingChoice, OfferIgnoreAndTakeEitherRing) {
  const RingCase c = GetParam();
  for (const bool takePlus : {true, false}) {
    for (const MoveDirection direction : {F, R}) {
      // The rings hold kinds 3 and 5 so the test can tell which one came back to 41; 30 holds a
      // stone that is not a ring.
      Layout layout = Board({{41, c.kind}, {c.plus, 3}, {c.minus, 5}, {30, 6}});
      MoveState state;
      ASSERT_EQ(ApplyClick(layout, state, direction, 41).result, MoveResult::ChoiceOffered);
      EXPECT_EQ(state, (MoveState{41, c.plus, c.minus, true}));

      // While the choice is pending every other cell is ignored, the stone itself included.
      const Layout offered = layout;
      for (CellIndex other : {41, 30, 1, 81}) {
        EXPECT_EQ(ApplyClick(layout, state, direction, other).result, MoveResult::NoMove);
        EXPECT_EQ(state, (MoveState{41, c.plus, c.minus, true}));
      }
      EXPECT_EQ(layout, offered);

      // Either button takes the choice: both directions offer the same rings.
      const MoveDirection other = direction == F ? R : F;
      const CellIndex taken = takePlus ? c.plus : c.minus;
      const CellIndex released = takePlus ? c.minus : c.plus;
      // The opposite button takes the choice, to show the direction no longer matters.
      const MoveOutcome outcome = ApplyClick(layout, state, other, taken);
      ASSERT_EQ(outcome.result, MoveResult::Moved);
      EXPECT_EQ(outcome.offset, taken - 41);
      // Three cells are redrawn: the released ring, so its offer is no longer drawn, then the
      // start, then the taken ring.
      EXPECT_EQ(outcome.CellsToRedraw(), (std::vector<CellIndex>{released, 41, taken}));
      EXPECT_EQ(state, (MoveState{41, 0, 0, false}));
      EXPECT_EQ(layout[taken], c.kind);
      EXPECT_EQ(layout[41], takePlus ? 3 : 5);
    }
  }
}

// Rings sit around the centre cell 41: ±1 for kind 1, ±9 for 2, ±10 for 7 and ±8 for 8.
INSTANTIATE_TEST_SUITE_P(TwoWayKinds, RingChoice, testing::Values(
    RingCase{1, 42, 40}, RingCase{2, 50, 32}, RingCase{7, 51, 31}, RingCase{8, 49, 33}),
    [](const testing::TestParamInfo<RingCase>& caseInfo) { return "Kind" + std::to_string(caseInfo.param.kind); });

// Once the choice has been settled by the move to 40, clicking the empty cell 2 moves nothing but
// selects 2, and no rings remain.
TEST(ApplyClick, NoMoveOutsideAChoiceMovesTheSelectionAndClearsRings) {
  Layout layout = Board({{41, 1}, {42, 3}, {40, 5}});
  MoveState state;
  ASSERT_EQ(ApplyClick(layout, state, F, 41).result, MoveResult::ChoiceOffered);
  ASSERT_EQ(ApplyClick(layout, state, F, 40).result, MoveResult::Moved);
  EXPECT_EQ(ApplyClick(layout, state, F, 2).result, MoveResult::NoMove);
  EXPECT_EQ(state, (MoveState{2, 0, 0, false}));
}

// Reverse for kind 3 on the top row steps down from 5 to 14, and Forward from 14 steps back up,
// restoring the layout.
TEST(ApplyClick, ReverseUpFromTopRowIsUndoneForward) {
  Layout layout = Board({{5, 3}, {14, kFiller}});
  MoveState state;
  ASSERT_EQ(ApplyClick(layout, state, R, 5).result, MoveResult::Moved);
  EXPECT_EQ(layout, Board({{5, kFiller}, {14, 3}}));
  ASSERT_EQ(ApplyClick(layout, state, F, 14).result, MoveResult::Moved);
  EXPECT_EQ(layout, Board({{5, 3}, {14, kFiller}}));
}

}  // namespace
}  // namespace prism
