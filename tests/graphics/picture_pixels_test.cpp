// Pixel properties the drawing code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "asset_support.h"
#include "shared/graphics/iconimage.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

// Opaque pure red with alpha 0xff. Tests compare it directly against QImage::pixel results, so a
// pixel matches only if its alpha is full as well.
constexpr QRgb kRed = 0xffff0000u;
// The number of key pixels a 40 x 40 stone must have; the tests check it against the size of
// KeyPixels' result.
constexpr int kCornerCount = 343;

// Shorthand for the default picture set, so every test in this file reads its pictures from the
// same set.
const Pictures& P() { return LoadPictures(); }

// Indexed by stone kind. NearestKind searches only entries 1 to 12, so entry 0, black, can never
// be chosen.
constexpr std::array<Colour, 13> kFaces = {{{0, 0, 0},
                                            {255, 150, 76},
                                            {78, 150, 152},
                                            {0, 124, 253},
                                            {0, 187, 0},
                                            {156, 150, 229},
                                            {156, 150, 0},
                                            {156, 75, 76},
                                            {255, 150, 152},
                                            {207, 0, 203},
                                            {218, 55, 56},
                                            {142, 12, 255},
                                            {207, 100, 0}}};

// The face colour closest to the median colour of the pixels at a given
// distance band from the centre of a disc; identifies the kind drawn.
int NearestKind(const QImage& image, int left, int side, double from, double to) {
  // The channels are kept apart so that each gets its own median.
  std::vector<int> r, g, b;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // The distance from the pixel's centre to the disc's centre. For example, with side 40,
      // pixel (20,20) gives hypot(0.5, 0.5), about 0.71.
      const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
      if (d < from || d > to) continue;
      const QRgb p = image.pixel(left + x, y);
      // Near-black pixels (channel sum under 40) are skipped, so the black mark and dark shading
      // do not pull the median toward black.
      if (qRed(p) + qGreen(p) + qBlue(p) < 40) continue;
      r.push_back(qRed(p));
      g.push_back(qGreen(p));
      b.push_back(qBlue(p));
    }
  // nth_element reorders the vector and leaves the middle element in place. For an even count,
  // v.size() / 2 picks the upper of the two middle values.
  auto median = [](std::vector<int>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  // Each channel's median is taken on its own, so the combined colour need not be a colour that
  // any single pixel has.
  const QRgb typical = qRgb(median(r), median(g), median(b));
  // The search starts from kind 1. Because the comparison is a strict less-than, a tie keeps the
  // lower kind.
  int best = 1;
  for (int k = 2; k <= 12; ++k)
    if (ColourDistance(typical, kFaces[static_cast<std::size_t>(k)]) < ColourDistance(typical, kFaces[static_cast<std::size_t>(best)])) best = k;
  return best;
}

TEST(Stones, ShareExactly343RedCornerPixelsOutsideTheDisc) {
  // Stone 1's key pixels serve as the reference mask. Each entry is a flat index y * 40 + x.
  const std::vector<int> corners = KeyPixels(P().stones[1]);
  ASSERT_EQ(corners.size(), static_cast<std::size_t>(kCornerCount));
  // The index is decoded back into x and y; for example, 41 gives (1, 1). With the disc's radius
  // at 20, a key pixel must lie more than 19.5 from the centre.
  for (int pixel : corners) EXPECT_GT(DistanceFromCentre(pixel % 40, pixel / 40), 19.5) << pixel;
  for (int kind = 1; kind <= 12; ++kind) {
    const QImage& stone = P().stones[static_cast<std::size_t>(kind)];
    ASSERT_EQ(stone.size(), QSize(40, 40));
    EXPECT_EQ(KeyColour(stone), kRed) << "kind " << kind;
    // Comparing the whole vector requires the same key pixels, in the same order, for every kind.
    EXPECT_EQ(KeyPixels(stone), corners) << "kind " << kind;
  }
}

// Checks that row 0, row 39, column 0 and column 39 each hold at least one pixel that is not the
// key.
TEST(Stones, DiscTouchesAllFourEdges) {
  const QImage& stone = P().stones[1];
  for (int i : {0, 39}) {
    bool row = false, column = false;
    for (int j = 0; j < 40; ++j) {
      // In one pass, i serves as the row for the row flag and as the column for the column flag.
      row |= stone.pixel(j, i) != kRed;
      column |= stone.pixel(i, j) != kRed;
    }
    EXPECT_TRUE(row && column) << "edge " << i;
  }
}

TEST(Stones, ShowTheirFaceColourAndABlackMark) {
  for (int kind = 1; kind <= 12; ++kind) {
    const QImage& stone = P().stones[static_cast<std::size_t>(kind)];
    // The band from 9 to 13.5 pixels out samples the face colour between the mark and the rim.
    EXPECT_EQ(NearestKind(stone, 0, 40, 9.0, 13.5), kind);
    int black = 0;
    // Only exact black counts, and only within the central 20 x 20 square.
    for (int y = 10; y < 30; ++y)
      for (int x = 10; x < 30; ++x) black += stone.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GE(black, 20) << "kind " << kind;
  }
}

TEST(Stones, AreLitFromTheUpperLeft) {
  for (int kind = 1; kind <= 12; ++kind) {
    const QImage& stone = P().stones[static_cast<std::size_t>(kind)];
    // Brightness as the channel sum, from 0 to 765.
    auto brightness = [&](int x, int y) {
      const QRgb p = stone.pixel(x, y);
      return qRed(p) + qGreen(p) + qBlue(p);
    };
    // Rim pixels on the diagonal, two pixels in from the edge.
    EXPECT_GT(brightness(7, 7), brightness(32, 32)) << "kind " << kind;
  }
}

// Which way each mark points. An isosceles triangle's black mass sits toward
// its base, away from its tip; a right-angled one's toward its right angle.
TEST(Stones, MarksPointTheWayTheStoneMoves) {
  // dx and dy give the direction of movement in image coordinates, where y grows downward, so dy
  // -1 means up. massSide +1 means the mass lies toward the direction.
  struct Lean {
    int kind, dx, dy, massSide;  // massSide -1: mass away from the direction
  };
  // Kinds 3 to 6 point straight and carry massSide -1. Kinds 9 to 12 point diagonally and carry
  // +1.
  for (const Lean lean : {Lean{3, 0, -1, -1}, Lean{4, 0, 1, -1}, Lean{5, -1, 0, -1}, Lean{6, 1, 0, -1},
                          Lean{9, -1, -1, 1}, Lean{10, 1, 1, 1}, Lean{11, 1, -1, 1}, Lean{12, -1, 1, 1}}) {
    const QImage& stone = P().stones[static_cast<std::size_t>(lean.kind)];
    double sx = 0, sy = 0, n = 0;
    int minX = 40, maxX = 0, minY = 40, maxY = 0;
    for (int y = 10; y < 30; ++y)
      for (int x = 10; x < 30; ++x)
        if (stone.pixel(x, y) == qRgb(0, 0, 0)) {
          // Sums the pixel centres so the centroid can be taken in the same half-pixel frame as
          // the bounding box.
          sx += x + 0.5, sy += y + 0.5, ++n;
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    ASSERT_GT(n, 0);
    // The centroid's offset from the middle of the bounding box. Max is an inclusive index, so the
    // box ends at maxX + 1. For example, with x from 14 to 25 the middle is 20.0, and a centroid
    // at 19.2 gives cx = -0.8.
    const double cx = sx / n - (minX + maxX + 1) / 2.0, cy = sy / n - (minY + maxY + 1) / 2.0;
    if (lean.dx != 0) {
      // The product is positive only when the offset agrees with the expected side. For kind 3 (dy
      // -1, massSide -1), cy must exceed 0.3, meaning the mass lies below the middle and the tip
      // points up. An axis with no movement is not checked.
      EXPECT_GT(cx * lean.dx * lean.massSide, 0.3) << "kind " << lean.kind;
    }
    if (lean.dy != 0) {
      EXPECT_GT(cy * lean.dy * lean.massSide, 0.3) << "kind " << lean.kind;
    }
  }
}

// The two-way marks are symmetric: each half mirrors the other.
TEST(Stones, TwoWayMarksAreMirrorImages) {
  // horizontal flips x and vertical flips y. Setting both gives point symmetry through the centre.
  struct Mirror {
    int kind;
    bool horizontal, vertical;
  };
  for (const Mirror m : {Mirror{1, true, false}, Mirror{2, false, true}, Mirror{7, true, true}, Mirror{8, true, true}}) {
    const QImage& stone = P().stones[static_cast<std::size_t>(m.kind)];
    int black = 0, mirrored = 0;
    for (int y = 8; y < 32; ++y)
      for (int x = 8; x < 32; ++x) {
        if (stone.pixel(x, y) != qRgb(0, 0, 0)) continue;
        ++black;
        // 39 - x mirrors a pixel across the centre of the 40-pixel image.
        mirrored += stone.pixel(m.horizontal ? 39 - x : x, m.vertical ? 39 - y : y) == qRgb(0, 0, 0);
      }
    EXPECT_GT(black, 30) << "kind " << m.kind;
    // At least 90% of the black pixels must have a black mirror pixel, using integer division; for
    // example, 35 black pixels need 31 mirrored.
    EXPECT_GE(mirrored, black * 9 / 10) << "kind " << m.kind;
  }
}

TEST(Ring, IsAGreyBandWithRedCornersAndHole) {
  const QImage& ring = P().ring;
  ASSERT_EQ(ring.size(), QSize(40, 40));
  EXPECT_EQ(KeyColour(ring), kRed);
  // The ring is checked against the stones' key mask, so a ring drawn over a stone keys out the
  // same corners.
  const std::vector<int> corners = KeyPixels(P().stones[1]);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb p = ring.pixel(x, y);
      // binary_search needs the indices in ascending order.
      const bool corner = std::binary_search(corners.begin(), corners.end(), y * 40 + x);
      // Everything within 15 pixels of the centre must be key: this is the hole.
      if (corner || DistanceFromCentre(x, y) < 15.0) {
        EXPECT_EQ(p, kRed) << x << "," << y;
      } else if (p != kRed) {
        // Any pixel outside the corners and hole that is not key must be grey, with channels equal
        // and between 68 and 238.
        EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
        EXPECT_GE(qRed(p), 68);
        EXPECT_LE(qRed(p), 238);
      }
    }
  int hole = 0;
  // Row 20 passes through the centre, so the count includes both corner runs as well as the hole.
  for (int x = 0; x < 40; ++x) hole += ring.pixel(x, 20) == kRed;
  EXPECT_GE(hole, 29);
  EXPECT_LE(hole, 33);
  // Lighter at top and bottom than at the sides.
  EXPECT_GT(qRed(ring.pixel(20, 2)), qRed(ring.pixel(2, 20)));
  EXPECT_GT(qRed(ring.pixel(20, 37)), qRed(ring.pixel(37, 20)));
}

TEST(Klein, HoldsTheTwelveSmallStonesInKindOrderOnBlack) {
  const QImage& klein = P().klein;
  ASSERT_EQ(klein.size(), QSize(240, 20));
  for (int kind = 1; kind <= 12; ++kind) {
    // Kind 1 sits at x 0 and kind 12 at x 220.
    const int left = 20 * (kind - 1);
    for (const auto& [x, y] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}})
      EXPECT_EQ(klein.pixel(left + x, y), qRgb(0, 0, 0)) << "kind " << kind;
    // The band is narrower for the 20-pixel cells, from 4.5 to 6.5 pixels out.
    EXPECT_EQ(NearestKind(klein, left, 20, 4.5, 6.5), kind);
    int black = 0;
    for (int y = 4; y < 16; ++y)
      for (int x = 4; x < 16; ++x) black += klein.pixel(left + x, y) == qRgb(0, 0, 0);
    // At least four exact-black pixels must lie within the cell's central 12 x 12 square.
    EXPECT_GE(black, 4) << "kind " << kind << " has no solid mark";
  }
}

TEST(DigitStrip, HasBeigeDigitCellsAndAWhiteScratchArea) {
  const QImage& strip = P().zahlen;
  ASSERT_EQ(strip.size(), QSize(200, 14));
  for (int y = 0; y < 14; ++y)
    for (int x = 120; x < 200; ++x) ASSERT_EQ(strip.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  for (int digit = 0; digit <= 9; ++digit) {
    int ink = 0, inkColumnsMin = 12, inkColumnsMax = -1, inkTop = 14, inkBottom = -1;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 12; ++x) {
        const QRgb p = strip.pixel(12 * digit + x, y);
        // Any pixel with red under 20 counts as ink, and the ink's bounding box is tracked.
        if (qRed(p) < 20) {
          ++ink;
          inkColumnsMin = std::min(inkColumnsMin, x);
          inkColumnsMax = std::max(inkColumnsMax, x);
          inkTop = std::min(inkTop, y);
          inkBottom = std::max(inkBottom, y);
        }
        // Ground means a channel sum over 450. Beige is required only in the cell's outer columns,
        // 0 and 11.
        const bool ground = qRed(p) + qGreen(p) + qBlue(p) > 3 * 150;
        if (ground && (x == 0 || x == 11)) {
          EXPECT_TRUE(qRed(p) >= 196 && qRed(p) <= 201 && qGreen(p) >= 172 && qGreen(p) <= 177 && qBlue(p) >= 141 &&
                      qBlue(p) <= 145)
              << "digit " << digit << " at " << x << "," << y;
        }
      }
    EXPECT_GT(ink, 8) << "digit " << digit;
    EXPECT_LE(inkTop, 1) << "digit " << digit;
    EXPECT_GE(inkBottom, 11) << "digit " << digit;
    EXPECT_LE(inkBottom, 13) << "digit " << digit;
    EXPECT_GE(inkColumnsMin, 1) << "digit " << digit;
    EXPECT_LE(inkColumnsMax, 10) << "digit " << digit;
    // The left margin, inkColumnsMin, and the right margin, 11 - inkColumnsMax, may differ by at
    // most 1. For example, ink in columns 3 to 8 gives margins of 3 and 3.
    EXPECT_LE(std::abs(inkColumnsMin - (11 - inkColumnsMax)), 1) << "digit " << digit << " is not centred";
    if (digit == 1) {
      EXPECT_EQ(inkColumnsMax - inkColumnsMin + 1, 2);
    }
  }
}

// The bounds are inclusive on all four sides. colour is the word's expected ink.
struct PanelWord {
  Colour colour;
  int top, bottom, left, right;
};

// The first pass requires every pixel that is not ground to lie in some word's box. The second
// requires each box to hold more than 40 pixels close to the word's colour and to have ink on all
// four of its borders, so the boxes are tight.
void ExpectPanel(const QImage& panel, std::initializer_list<PanelWord> words) {
  const QRgb ground = qRgb(202, 178, 145);
  ASSERT_EQ(panel.size(), QSize(180, 135));
  for (int y = 0; y < 135; ++y)
    for (int x = 0; x < 180; ++x) {
      if (panel.pixel(x, y) == ground) continue;
      bool inWord = false;
      for (const PanelWord& w : words) inWord |= x >= w.left && x <= w.right && y >= w.top && y <= w.bottom;
      ASSERT_TRUE(inWord) << "stray ink at " << x << "," << y;
    }
  for (const PanelWord& w : words) {
    int close = 0;
    bool top = false, bottom = false, left = false, right = false;
    for (int y = w.top; y <= w.bottom; ++y)
      for (int x = w.left; x <= w.right; ++x) {
        const QRgb p = panel.pixel(x, y);
        close += ColourDistance(p, w.colour) < 30;
        // Ink means a distance over 100 from the ground, which is looser than the under-30 match
        // used for close.
        const bool ink = ColourDistance(p, {202, 178, 145}) > 100;
        top |= ink && y == w.top;
        bottom |= ink && y == w.bottom;
        left |= ink && x == w.left;
        right |= ink && x == w.right;
      }
    EXPECT_GT(close, 40) << "word at row " << w.top;
    EXPECT_TRUE(top && bottom && left && right) << "word at row " << w.top << " does not fill its box";
  }
}

struct PanelCase {
  const char* name;
  const QImage& (*panel)();
  std::vector<PanelWord> words;
};

class PanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelTest, HasItsFourWordsOnPlainGround) {
  const std::vector<PanelWord>& w = GetParam().words;
  // Only the first four words are passed on, so each case needs at least four.
  ExpectPanel(GetParam().panel(), {w[0], w[1], w[2], w[3]});
}

const QImage& EnglishPicture(const char* name) {
  // A cache keyed by file name. std::map keeps its elements in place as more are inserted, so the
  // references it returns stay valid.
  static std::map<std::string, QImage> pictures;
  auto [at, added] = pictures.try_emplace(name);
  // try_emplace inserts an empty image only on the first request, and the file is loaded only
  // then.
  if (added) at->second = LoadPicture(QStringLiteral("en/") + QString::fromLatin1(name));
  return at->second;
}

// The English words stand where the German ones stand, as tall and in the
// same colours; only their widths follow the words.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelTest,
    ::testing::Values(PanelCase{"ScorePanel", []() -> const QImage& { return P().auswertung; },
                                {{{15, 76, 137}, 11, 23, 8, 49},
                                 {{9, 69, 9}, 39, 52, 8, 77},
                                 {{124, 6, 124}, 67, 80, 7, 66},
                                 {{207, 27, 27}, 109, 122, 7, 69}}},
                      PanelCase{"ResultPanel", []() -> const QImage& { return P().punktewertung; },
                                {{{15, 76, 137}, 11, 23, 13, 54},
                                 {{124, 6, 124}, 47, 59, 13, 72},
                                 {{5, 64, 5}, 74, 87, 13, 66},
                                 {{207, 27, 27}, 109, 122, 12, 74}}},
                      PanelCase{"EnglishScorePanel", []() -> const QImage& { return EnglishPicture("Auswertung.bmp"); },
                                {{{15, 76, 137}, 11, 23, 8, 49},
                                 {{9, 69, 9}, 39, 52, 8, 74},
                                 {{124, 6, 124}, 67, 80, 7, 60},
                                 {{207, 27, 27}, 109, 122, 7, 54}}},
                      PanelCase{"EnglishResultPanel", []() -> const QImage& { return EnglishPicture("Punktewertung.bmp"); },
                                {{{15, 76, 137}, 11, 23, 13, 54},
                                 {{124, 6, 124}, 47, 59, 13, 66},
                                 {{5, 64, 5}, 74, 87, 13, 66},
                                 {{207, 27, 27}, 109, 122, 12, 59}}}),
    [](const auto& param) { return std::string(param.param.name); });

struct LabelCase {
  const char* name;
  int width;
  bool english = false;
};

class ModeLabelTest : public ::testing::TestWithParam<LabelCase> {
 protected:
  static const QImage& Label() {
    // English labels are read from the en/ files. Any other name besides ZielImage and StartImage
    // falls through to testImage.
    if (GetParam().english) return EnglishPicture((std::string(GetParam().name) + ".bmp").c_str());
    return GetParam().name == std::string("ZielImage")    ? P().zielImage
           : GetParam().name == std::string("StartImage") ? P().startImage
                                                          : P().testImage;
  }
};

TEST_P(ModeLabelTest, IsLightGreyLetteringOnTheRedKey) {
  const QImage& label = Label();
  ASSERT_EQ(label.size(), QSize(GetParam().width, 16));
  EXPECT_EQ(KeyColour(label), kRed);
  bool firstRow = false, lastRow = false, firstColumn = false, face = false, edge = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < label.width(); ++x) {
      const QRgb p = label.pixel(x, y);
      if (p == kRed) continue;
      ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
      ASSERT_GE(qRed(p), 114);
      ASSERT_LE(qRed(p), 212);
      // Both 198, the face, and 163, the edge, must occur in the label.
      face |= qRed(p) == 198;
      edge |= qRed(p) == 163;
      firstRow |= y == 0;
      lastRow |= y == 15;
      firstColumn |= x == 0;
    }
  // The lettering must reach the top row, the bottom row and the left column.
  EXPECT_TRUE(firstRow && lastRow && firstColumn && face && edge);
}

// Face grey inside, the darker edge grey on every letter pixel that touches
// the red ground or the picture's border, and no other grey.
TEST_P(ModeLabelTest, FaceIsFramedByTheEdgeGrey) {
  const QImage& label = Label();
  // Points outside the picture count as not letter, so letter pixels on the border are treated as
  // edge.
  const auto letter = [&label](int x, int y) { return label.rect().contains(x, y) && label.pixel(x, y) != kRed; };
  int faces = 0, letters = 0;
  for (int y = 0; y < label.height(); ++y)
    for (int x = 0; x < label.width(); ++x) {
      if (!letter(x, y)) continue;
      ++letters;
      // Uses the four direct neighbours only; diagonals are not considered.
      const bool edge = !letter(x - 1, y) || !letter(x + 1, y) || !letter(x, y - 1) || !letter(x, y + 1);
      // Requires exactly 163 for edge pixels and 198 for face pixels, with no other grey allowed.
      ASSERT_EQ(label.pixel(x, y), edge ? qRgb(163, 163, 163) : qRgb(198, 198, 198)) << x << "," << y;
      faces += edge ? 0 : 1;
    }
  // Bold letters: a face that shows, not a bare outline.
  EXPECT_GT(faces * 5, letters) << faces << " face pixels of " << letters;
}

INSTANTIATE_TEST_SUITE_P(Labels, ModeLabelTest,
                         ::testing::Values(LabelCase{"ZielImage", 85}, LabelCase{"StartImage", 106},
                                           LabelCase{"TestImage", 124}, LabelCase{"ZielImage", 54, true},
                                           LabelCase{"StartImage", 62, true}, LabelCase{"TestImage", 115, true}),
                         [](const auto& param) {
                           // Produces names such as EnglishZielImage, so the German and English
                           // cases do not clash.
                           return std::string(param.param.english ? "English" : "") + param.param.name;
                         });

TEST(ModeLabels, TestImageKeyIsRedAlthoughItsTopLeftIsGrey) {
  // Because this picture's top-left pixel is not red, the key is not simply read from that pixel.
  EXPECT_NE(P().testImage.pixel(0, 0), kRed);
  EXPECT_EQ(KeyColour(P().testImage), kRed);
}

TEST(EraseGlyph, HasAColouredAndAnEmbossedCellOnPurple) {
  const QImage& glyph = P().eraseGlyph;
  ASSERT_EQ(glyph.size(), QSize(32, 16));
  EXPECT_EQ(KeyColour(glyph), qRgb(128, 0, 128));
  // Collects the set of distinct colours in each 16 x 16 cell.
  std::set<QRgb> left, right;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      left.insert(glyph.pixel(x, y));
      right.insert(glyph.pixel(16 + x, y));
    }
  for (QRgb c : {qRgb(255, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(128, 128, 0)}) EXPECT_TRUE(left.count(c));
  // The right cell must contain exactly these three colours, the purple key among them.
  EXPECT_EQ(right, (std::set<QRgb>{qRgb(128, 0, 128), qRgb(127, 127, 127), qRgb(255, 255, 255)}));
  EXPECT_EQ(P().eraseGlyphEnabled.size(), QSize(16, 16));
  // Alpha 0 at this corner shows the key became transparency in the enabled glyph.
  EXPECT_EQ(qAlpha(P().eraseGlyphEnabled.pixel(0, 15)), 0);
}

TEST(Icons, ShowTheOrangeStoneAndTheEditorAddsItsLetter) {
  // Decodes each icon at both 4 and 8 bits per pixel.
  for (int bits : {4, 8}) {
    SCOPED_TRACE(bits);
    const QImage game = DecodeIconImage(Bytes(AssetFile("PrismIcon.ico")), bits);
    const QImage editor = DecodeIconImage(Bytes(AssetFile("PEditIcon.ico")), bits);
    ASSERT_EQ(game.size(), QSize(32, 32));
    ASSERT_EQ(editor.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(game.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(game.pixel(16, 16)), 255);
    bool letter = false;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Only this corner box may differ between the two icons; every other pixel must match
        // exactly.
        const bool inCorner = x >= 20 && x <= 30 && y >= 19 && y <= 30;
        if (!inCorner) {
          EXPECT_EQ(game.pixel(x, y), editor.pixel(x, y)) << x << "," << y;
        }
        letter |= inCorner && editor.pixel(x, y) == qRgb(255, 255, 255);
        // At 4 bits, the game icon's opaque pixels must use only these four colours.
        if (bits == 4 && qAlpha(game.pixel(x, y)) != 0) {
          const QRgb p = game.pixel(x, y);
          EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(128, 128, 0) || p == qRgb(255, 255, 0) || p == qRgb(255, 255, 255));
        }
      }
    EXPECT_TRUE(letter);
  }
  EXPECT_EQ(P().gameIconImage.size(), QSize(32, 32));
  // The icon's pixmaps carry the masked corners as transparency, not stale memory.
  for (const QIcon* icon : {&GameWindowIcon(), &EditorWindowIcon()}) {
    // Both sides are converted to ARGB32 so that the comparison does not depend on the pixmap's
    // own format.
    const QImage drawn = icon->pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Picks the source picture by comparing the icon's address.
    const QImage& source = icon == &GameWindowIcon() ? P().gameIconImage : P().editorIconImage;
    EXPECT_EQ(drawn, source.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
  }
}

}  // namespace
}  // namespace prism::testing_support
