#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "scoped_language.h"
#include "shared/widgets/boardview.h"

namespace prism::testing_support {
namespace {

constexpr StoneKind kVertical = 2, kUp = 3, kDown = 4, kRight = 6;

class SpokenTest : public GameTest {
 protected:
  BoardView* Board() { return Mainform().Spielfeld(); }
  void Key(Qt::Key key) { QTest::keyClick(Board(), key); }
};

TEST_F(SpokenTest, TheCellUnderTheCursorIsAnAccessibleChildOfTheBoard) {
  Start({MakeLevel({{32, kUp}, {41, kDown}}, {{32, kDown}, {41, kUp}})});
  Board()->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Up);
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->childCount(), kCellCount);
  QAccessibleInterface* cell = board->child(40);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "Zeile 5, Spalte 5: Stein mit Pfeil nach oben");
  EXPECT_TRUE(cell->state().focused);
  EXPECT_FALSE(board->child(0)->state().focused);
  EXPECT_EQ(board->indexOfChild(cell), 40);
  EXPECT_EQ(board->focusChild(), cell);
  EXPECT_EQ(cell->parent(), board);
}

struct TextCase {
  std::string name;
  QString german;
  QString english;
  std::function<QString()> make;
};

Layout LayoutOf(std::initializer_list<std::pair<CellIndex, StoneKind>> stones) {
  Layout layout{};
  for (const auto& [cell, kind] : stones) layout[cell] = kind;
  return layout;
}

class SpokenTextTest : public ::testing::TestWithParam<Language> {};

TEST_P(SpokenTextTest, CellsRingChoiceGoalRowsAndDifferencesInTheProgramsLanguage) {
  ScopedLanguage scoped(GetParam());
  const bool german = GetParam() == Language::German;
  MoveState ring{};
  ring.ringPlus = 32;
  ring.ringMinus = 50;
  const std::vector<TextCase> cases = {
      {"cell", "Zeile 5, Spalte 5: Stein mit Doppelpfeil nach oben und unten",
       "Row 5, column 5: Stone with a double arrow up and down",
       [] { return BoardView::CellText(41, LayoutOf({{41, kVertical}}), MoveState{}); }},
      {"ring choice", "Zeile 4, Spalte 5: Stein mit Pfeil nach unten, mit Ring. Wahl offen: Zeile 4, Spalte 5 oder Zeile 6, Spalte 5",
       "Row 4, column 5: Stone with an arrow down, with a ring. Choice open: Row 4, column 5 or Row 6, column 5",
       [&] { return BoardView::CellText(32, LayoutOf({{32, kDown}, {41, kVertical}, {50, kUp}}), ring); }},
      {"goal rows", "Ziel, 3 Steine. Zeile 1: Spalte 1 Stein mit Pfeil nach oben, Spalte 9 Stein mit Pfeil nach rechts. Zeile 9: Spalte 1 Stein mit Pfeil nach unten",
       "Goal, 3 stones. Row 1: column 1 Stone with an arrow up, column 9 Stone with an arrow right. Row 9: column 1 Stone with an arrow down",
       [] { return BoardView::GoalText(LayoutOf({{1, kUp}, {9, kRight}, {73, kDown}})); }},
      {"one stone", "Ziel, ein Stein. Zeile 1: Spalte 2 Stein mit Pfeil nach oben",
       "Goal, one stone. Row 1: column 2 Stone with an arrow up",
       [] { return BoardView::GoalText(LayoutOf({{2, kUp}})); }},
      {"empty goal", "Ziel: leer", "Goal: empty", [] { return BoardView::GoalText(Layout{}); }},
      {"one difference", "Ein Feld anders als im Ziel: Zeile 1, Spalte 1: leer, im Ziel Stein mit Pfeil nach oben",
       "One cell differs from the goal: Row 1, column 1: empty, in the goal Stone with an arrow up",
       [] { return BoardView::DifferenceText(Layout{}, LayoutOf({{1, kUp}})); }},
      {"no difference", "Alle Felder wie im Ziel", "All cells as in the goal",
       [] { return BoardView::DifferenceText(LayoutOf({{1, kUp}}), LayoutOf({{1, kUp}})); }},
  };
  for (const TextCase& c : cases) EXPECT_EQ(c.make(), german ? c.german : c.english) << c.name;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SpokenTextTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace prism::testing_support
