/*
 * Turns the built-in character pictures into goal layouts and builds the ordered pool of goals,
 * with no two alike, that the level generator works through. ParseDesign reads a picture cell by
 * cell through KindOf. MirroredLeftRight and TurnedUpsideDown both go through Transformed, which
 * moves each stone to its reflected cell and swaps its kind through a table so its arrow points
 * the right way afterwards. DesignedGoals parses every picture, adds its three reflected variants,
 * orders all candidates by a computed place and drops any layout equal to one already taken. A
 * single picture that fails to parse stops the whole pool.
 */
#include "designs.h"

#include <algorithm>
#include <cstring>

namespace prism::levelgen {
namespace {

// Kinds: 1 <-> 2 up/down  3 up  4 down  5 left  6 right
//        7 down-right/up-left  8 down-left/up-right
//        9 up-left  A down-right  B up-right  C down-left
constexpr LevelDesign kDesigns[] = {
    {"Quadrat", {".........",
                 ".........",
                 ".........",
                 "...646...",
                 "...464...",
                 "...646...",
                 ".........",
                 ".........",
                 "........."}},
    {"Säule", {".........",
               "....3....",
               "...434...",
               "...343...",
               "...434...",
               "...343...",
               "...434...",
               "....4....",
               "........."}},
    {"Raute", {".........",
               "....3....",
               "...646...",
               "..53635..",
               ".6464646.",
               "..53635..",
               "...646...",
               "....4....",
               "........."}},
    {"Rahmen", {".........",
                ".6565656.",
                ".4.....3.",
                ".3.....4.",
                ".4.....3.",
                ".3.....4.",
                ".4.....3.",
                ".5656565.",
                "........."}},
    {"H", {".........",
           ".34...43.",
           ".43...34.",
           ".34...43.",
           ".6565656.",
           ".34...43.",
           ".43...34.",
           ".34...43.",
           "........."}},
    {"Treppe", {".........",
                ".65......",
                ".3465....",
                "...3465..",
                ".....3465",
                ".......34",
                ".56......",
                ".4356....",
                "...4356.."}},
    {"T", {".........",
           ".6516516.",
           ".5615615.",
           "...434...",
           "...313...",
           "...434...",
           "...313...",
           "...434...",
           "........."}},
    {"Herz", {".........",
              ".22...22.",
              "2652.2562",
              "565656565",
              "434343434",
              ".1656561.",
              "..56165..",
              "...434...",
              "....2...."}},
    {"Kreuz", {"...212...",
               "...434...",
               "...343...",
               "212656212",
               "434515434",
               "212656212",
               "...343...",
               "...434...",
               "...212..."}},
    {"E", {".........",
           ".2165165.",
           ".4.......",
           ".3.......",
           ".2165612.",
           ".4.......",
           ".3.......",
           ".1656512.",
           "........."}},
    {"Fenster", {"656151656",
                 "3...4...3",
                 "4...3...4",
                 "2...2...2",
                 "561656165",
                 "2...2...2",
                 "4...3...4",
                 "3...4...3",
                 "656151656"}},
    {"Pfeil", {"....2....",
               "...434...",
               "..56165..",
               ".6513156.",
               "216561652",
               "...434...",
               "...343...",
               "...212...",
               "........."}},
    {"X", {"A.......C",
           ".9A...BC.",
           "..9A.BC..",
           "...969...",
           "....3....",
           "...B6C...",
           "..CB.A9..",
           ".BC...A9.",
           "B.......9"}},
    {"Sanduhr", {"656565656",
                 ".A56565C.",
                 "..B434C..",
                 "...A3C...",
                 "....2....",
                 "...B4A...",
                 "..9343A..",
                 ".9A565CB.",
                 "565656565"}},
    {"Stern", {"....3....",
               ".A..4..C.",
               "..9A3CB..",
               "..B656C..",
               "34565653.",
               "..9A4CB..",
               "..BC3A9..",
               ".B..4..9.",
               "....3...."}},
    {"Z", {".........",
           ".6565656.",
           ".4343CB..",
           ".....BC..",
           "....CB...",
           "...BC....",
           "..CB3434.",
           ".5656565.",
           "........."}},
    {"Blume", {"...343...",
               "..A434C..",
               ".B6565C9.",
               "34A121C43",
               "436121634",
               "34B121943",
               ".9656569.",
               "..B434A..",
               "...343..."}},
    {"Diagonalen", {"A9A9A9A9A",
                    "9A9A9A9A9",
                    ".........",
                    "BCBCBCBCB",
                    "CBCBCBCBC",
                    ".........",
                    "656565656",
                    "434343434",
                    "........."}},
    {"K", {".........",
           ".34...CB.",
           ".43..CB..",
           ".34.CB...",
           ".4365....",
           ".34.A9...",
           ".43..A9..",
           ".34...A9.",
           "........."}},
    {"Spirale", {"656565656",
                 "4.......3",
                 "3.A9A9C.4",
                 "4.B...B.3",
                 "3.C.6.C.4",
                 "4.B.3.B.3",
                 "3.A9A9C.4",
                 "4.......3",
                 "565656565"}},
    {"Krone", {"7.......8",
               "87.7.8.78",
               "787878787",
               "656565656",
               "434343434",
               "A9CB2BC9A",
               "656565656",
               ".........",
               "........."}},
    {"Anker", {"....2....",
               "...212...",
               "....2....",
               "..78787..",
               "....4....",
               "7...3...8",
               "87..4..78",
               ".8765678.",
               "..87878.."}},
    {"Tor", {"787878787",
             "878787878",
             "21.....12",
             "12.....12",
             "21.....21",
             "12.....12",
             "AC.....BC",
             "9B.....9A",
             "656...565"}},
    {"Welle", {".........",
               "7...8...7",
               "87.878.78",
               ".878.878.",
               "..8...8..",
               "212121212",
               "A9CBA9CBA",
               "656565656",
               "........."}},
    {"Schmetterling", {"78.....87",
                       "878...878",
                       "7878.8787",
                       "A9CB2BC9A",
                       "....1....",
                       "CBA929ABC",
                       "8787.7878",
                       "878...878",
                       "87.....78"}},
    {"Burg", {"2.2.2.2.2",
              "121212121",
              "343434343",
              "A7.787.8C",
              "97.878.8B",
              "656565656",
              "434...343",
              "343...434",
              "121...121"}},
    {"Gesicht", {"..78787..",
                 ".8.....7.",
                 "8.A9.CB.8",
                 "7.9A.BC.7",
                 "8...2...8",
                 "7.1...1.7",
                 "8..565..8",
                 ".7.....8.",
                 "..87878.."}},
    {"Gitter", {"121212121",
                "3.4.3.4.3",
                "787878787",
                "4.3.4.3.4",
                "A9CBABC9A",
                "3.4.3.4.3",
                "878787878",
                "4.3.4.3.4",
                "212121212"}},
    {"Mond", {"...7878..",
              "..878....",
              ".7A9.....",
              ".8CB.....",
              ".7212....",
              ".8656....",
              ".7A9C87..",
              "..878787.",
              "...7878.."}},
    {"Wabe", {"7878.8787",
              "A9CB.BC9A",
              "6565.6565",
              "4343.3434",
              ".........",
              "1212.2121",
              "8787.7878",
              "CBA9.9ABC",
              "5656.5656"}},
    {"Prisma", {"....7....",
                "...878...",
                "..A9C9A..",
                "..BCBCB..",
                ".6565656.",
                ".4343434.",
                "121212121",
                "878787878",
                "A9CB3BC9A"}},
    {"Mosaik", {"78A9CB787",
                "87BCA9878",
                "656565656",
                "434343434",
                "12A9.9A21",
                "21CB.BC12",
                "787878787",
                "A9CBA9CBA",
                "565656565"}},
};

// Maps one picture character to a kind number, or to -1 for any character outside the picture
// alphabet. For example, '7' gives 7 and 'B' gives 10 + 1 = 11. Only ASCII digits from 1 and
// upper-case A to C count, so '0' or 'b' is refused.
int KindOf(char c) {
  if (c == '.') return 0;
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'C') return 10 + (c - 'A');
  return -1;
}

}  // namespace

// The span views the static table directly, so it stays valid for the whole run and keeps the
// table's order, which DesignedGoals uses to place pictures.
std::span<const LevelDesign> LevelDesigns() { return kDesigns; }

// Stops at the first fault, reading rows top to bottom and cells left to right. A row's length is
// checked with strlen before any of its cells is read, so line[column] never runs past the row's
// end. Row numbers in the message count from 1.
ParsedDesign ParseDesign(const LevelDesign& design) {
  Layout layout;
  for (int row = 0; row < kBoardSide; ++row) {
    const char* line = design.rows[static_cast<std::size_t>(row)];
    if (std::strlen(line) != kBoardSide) {
      return {std::nullopt, "row " + std::to_string(row + 1) + " is not nine cells wide"};
    }
    for (int column = 0; column < kBoardSide; ++column) {
      const int kind = KindOf(line[column]);
      // The check comes before the cast, so a negative value never reaches StoneKind.
      if (kind < 0) return {std::nullopt, std::string("unknown cell '") + line[column] + "'"};
      layout[CellAt(row, column)] = static_cast<StoneKind>(kind);
    }
  }
  return {layout, {}};
}

namespace {

// What each kind becomes in the mirror image, by kind (0 and values above 12 stay).
constexpr std::array<StoneKind, kKindCount + 1> kLeftRight{0, 1, 2, 3, 4, 6, 5, 8, 7, 11, 12, 9, 10};
// The index is the kind before the turn and the value the kind after. Turning upside down swaps up
// and down but keeps left and right: 3 and 4 trade, as do 7 and 8, 9 and 12, and 10 and 11, while
// 1, 2, 5 and 6 stay. The left-right table above mirrors the other axis: 5 and 6 trade, as do 7
// and 8, 9 and 11, and 10 and 12.
constexpr std::array<StoneKind, kKindCount + 1> kUpsideDown{0, 1, 2, 4, 3, 5, 6, 8, 7, 12, 11, 10, 9};

// Writes each source cell to its reflection. With leftRight, column c goes to kBoardSide - 1 - c
// in the same row; otherwise row r goes to kBoardSide - 1 - r in the same column. The cell mapping
// is one to one, so each target is written exactly once. Kinds up to kKindCount go through the
// table, and larger values are copied unchanged. Example: a 5 (left) in column 0, mirrored left to
// right, lands in column kBoardSide - 1 as a 6 (right).
Layout Transformed(const Layout& layout, bool leftRight, const std::array<StoneKind, kKindCount + 1>& kinds) {
  Layout result;
  for (int row = 0; row < kBoardSide; ++row) {
    for (int column = 0; column < kBoardSide; ++column) {
      const StoneKind kind = layout[CellAt(row, column)];
      const CellIndex to = leftRight ? CellAt(row, kBoardSide - 1 - column) : CellAt(kBoardSide - 1 - row, column);
      result[to] = kind <= kKindCount ? kinds[kind] : kind;
    }
  }
  return result;
}

}  // namespace

// The two reflections commute, in cells and in both kind tables, so applying them in either order
// gives the same half turn.
Layout MirroredLeftRight(const Layout& layout) { return Transformed(layout, true, kLeftRight); }
Layout TurnedUpsideDown(const Layout& layout) { return Transformed(layout, false, kUpsideDown); }

// Each candidate's place is 4 * index + variant, with the variant 0 to 3 as the remainder, so no
// two candidates share a place. With a lag of 5, picture 0 sits at 0, its mirror at 4 * 5 + 1 = 21
// (just after picture 5 at 20), its upside-down image at 42 and its turned image at 63. The
// variants of the last pictures come after the final picture.
DesignPool DesignedGoals() {
  // A mirror image comes this many pictures after its picture, an
  // upside-down one twice as many and one turned round three times as many:
  // near enough to share its kinds, far enough not to be met twice in a row.
  constexpr std::size_t kMirrorLag = 5;
  // place only orders the candidates and is dropped once the pool is built.
  struct Candidate {
    std::size_t place;
    DesignedGoal goal;
  };
  std::vector<Candidate> candidates;
  const auto designs = LevelDesigns();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const ParsedDesign parsed = ParseDesign(designs[i]);
    // One faulty picture aborts the whole pool: no goals are returned, and the error is prefixed
    // with that picture's name.
    if (!parsed.layout) return {{}, std::string(designs[i].name) + ": " + parsed.error};
    const std::string name = designs[i].name;
    const Layout& picture = *parsed.layout;
    candidates.push_back({4 * i, {name, picture}});
    candidates.push_back({4 * (i + kMirrorLag) + 1, {name + " gespiegelt", MirroredLeftRight(picture)}});
    candidates.push_back({4 * (i + 2 * kMirrorLag) + 2, {name + " gestürzt", TurnedUpsideDown(picture)}});
    candidates.push_back(
        {4 * (i + 3 * kMirrorLag) + 3, {name + " gedreht", MirroredLeftRight(TurnedUpsideDown(picture))}});
  }
  // All places differ, so no ties arise and the order is fully fixed by place.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.place < b.place; });
  DesignPool pool;
  for (const Candidate& candidate : candidates) {
    // Compares layouts only, not names. A variant equal to an earlier goal, such as the mirror of
    // a picture that is its own mirror image, is dropped, and the one first in place order is
    // kept. The linear scan is quadratic, over at most 128 candidates from the 32 pictures.
    const bool seen = std::any_of(pool.goals.begin(), pool.goals.end(),
                                  [&](const DesignedGoal& g) { return g.goal == candidate.goal.goal; });
    if (!seen) pool.goals.push_back(candidate.goal);
  }
  return pool;
}

}  // namespace prism::levelgen
