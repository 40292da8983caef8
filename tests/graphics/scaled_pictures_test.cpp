// The picture sets for denser screens, beside the 1x set, and the board
// composed from them.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "asset_support.h"
#include "shared/graphics/board.h"
#include "shared/graphics/keyed.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

constexpr QRgb kRed = 0xffff0000u;

struct PictureCase {
  const char* name;  // the 1x file
  bool keyed;        // drawn on the red key
};

constexpr PictureCase kPictures[] = {
    {"Farbe1.bmp", true},     {"Farbe2.bmp", true},        {"Farbe3.bmp", true},        {"Farbe4.bmp", true},
    {"Farbe5.bmp", true},     {"Farbe6.bmp", true},        {"Farbe7.bmp", true},        {"Farbe8.bmp", true},
    {"Farbe9.bmp", true},     {"Farbe10.bmp", true},       {"Farbe11.bmp", true},       {"Farbe12.bmp", true},
    {"Ring.bmp", true},       {"ZielImage.bmp", true},     {"StartImage.bmp", true},    {"TestImage.bmp", true},
    {"en/ZielImage.bmp", true}, {"en/StartImage.bmp", true}, {"en/TestImage.bmp", true}, {"Klein.bmp", false},
    {"Zahlen.bmp", false},    {"Auswertung.bmp", false},   {"Punktewertung.bmp", false}, {"en/Auswertung.bmp", false},
    {"en/Punktewertung.bmp", false},
};

// The 1x set and every drawn set, and ratios between two sets, which are
// reduced from the set above.
constexpr double kRatios[] = {1.0, 1.25, 1.5, 2.0, 3.0, 1.75, 2.5};

struct ScaledCase {
  PictureCase picture;
  double ratio;
};

std::vector<ScaledCase> AllCases() {
  std::vector<ScaledCase> cases;
  for (const double ratio : kRatios)
    for (const PictureCase& picture : kPictures) cases.push_back({picture, ratio});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ScaledCase>& info) {
  std::string name = std::string(info.param.picture.name) + "_at_" + std::to_string(info.param.ratio);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

bool NearKey(QRgb pixel) {
  return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90 && qRed(pixel) - qGreen(pixel) > 110;
}

// The mean colour difference per channel between a picture reduced to the
// 1x size and the 1x picture: the same description drawn denser looks the
// same from afar.
double MeanDifference(const QImage& dense, const QImage& single) {
  const QImage reduced = dense.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < single.height(); ++y)
    for (int x = 0; x < single.width(); ++x) {
      const QRgb a = reduced.pixel(x, y), b = single.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  return sum / (3.0 * single.width() * single.height());
}

class ScaledPictureTest : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledPictureTest, HasTheScaledSizeAndRatio) {
  const ScaledCase c = GetParam();
  const QImage single = LoadPicture(QString::fromLatin1(c.picture.name));
  const QImage dense = LoadPicture(QString::fromLatin1(c.picture.name), c.ratio);
  EXPECT_EQ(dense.size(), ScaledPictureSize(single.size(), c.ratio));
  EXPECT_EQ(dense.devicePixelRatio(), c.ratio);
  EXPECT_EQ(dense.format(), QImage::Format_RGB32);
  if (c.ratio == 1.0) {
    EXPECT_EQ(dense, single);
  }
}

TEST_P(ScaledPictureTest, KeyStaysHardEdgedWithoutFringe) {
  const ScaledCase c = GetParam();
  const QImage dense = LoadPicture(QString::fromLatin1(c.picture.name), c.ratio);
  if (!c.picture.keyed) {
    EXPECT_FALSE(NearKey(KeyColour(dense))) << "no key on an opaque picture";
    return;
  }
  ASSERT_EQ(KeyColour(dense), kRed);
  int edges = 0;
  for (int y = 0; y < dense.height(); ++y)
    for (int x = 0; x < dense.width(); ++x) {
      const QRgb p = dense.pixel(x, y);
      if (p == kRed) continue;
      const bool byKey = (x > 0 && dense.pixel(x - 1, y) == kRed) || (x + 1 < dense.width() && dense.pixel(x + 1, y) == kRed) ||
                         (y > 0 && dense.pixel(x, y - 1) == kRed) || (y + 1 < dense.height() && dense.pixel(x, y + 1) == kRed);
      if (!byKey) continue;
      ++edges;
      EXPECT_FALSE(NearKey(p)) << "reddish edge pixel at " << x << "," << y;
    }
  EXPECT_GT(edges, 0);
}

TEST_P(ScaledPictureTest, LooksLikeThe1xPictureFromAfar) {
  const ScaledCase c = GetParam();
  if (c.ratio == 1.0) GTEST_SKIP() << "the 1x set itself";
  const QImage single = LoadPicture(QString::fromLatin1(c.picture.name));
  QImage dense = LoadPicture(QString::fromLatin1(c.picture.name), c.ratio);
  dense.setDevicePixelRatio(1.0);
  if (c.picture.keyed) {
    // The see-through parts agree: reduced to 1x, the dense picture covers
    // the pixels the 1x picture covers.
    const QImage reduced = KeyToAlpha(dense).scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRgb key = KeyColour(single);
    int agree = 0;
    for (int y = 0; y < single.height(); ++y)
      for (int x = 0; x < single.width(); ++x) agree += (qAlpha(reduced.pixel(x, y)) >= 128) == (single.pixel(x, y) != key);
    EXPECT_GT(agree, single.width() * single.height() * 85 / 100);
    return;
  }
  // Crop the rounding-up margin so the same area is compared.
  const QSize exact(static_cast<int>(std::lround(single.width() * c.ratio)),
                    static_cast<int>(std::lround(single.height() * c.ratio)));
  EXPECT_LT(MeanDifference(dense.copy(QRect(QPoint(0, 0), exact.boundedTo(dense.size()))), single), 14.0);
}

INSTANTIATE_TEST_SUITE_P(EverySet, ScaledPictureTest, ::testing::ValuesIn(AllCases()), CaseName);

// Stone properties of the 1x set, at every ratio: all kinds share one key
// mask (so a stone drawn over another leaves none of it), the disc touches
// all four edges, the key lies only outside the disc, and the ring lies
// within the stones' disc with a see-through hole.
class ScaledStoneTest : public ::testing::TestWithParam<double> {};

TEST_P(ScaledStoneTest, ShareOneDiscTouchingEveryEdge) {
  const double ratio = GetParam();
  const Pictures& p = LoadPictures(PictureSet::All, ratio);
  EXPECT_EQ(p.ratio, PictureScaleFor(ratio) == 1.0 ? 1.0 : ratio);
  const QImage& first = p.stones[1];
  const int side = first.width();
  EXPECT_EQ(side, ScaledLength(40, ratio));
  const std::vector<int> corners = KeyPixels(first);
  for (int kind = 2; kind <= 12; ++kind) EXPECT_EQ(KeyPixels(p.stones[static_cast<std::size_t>(kind)]), corners) << kind;
  for (const int pixel : corners) {
    const double d = std::hypot(pixel % side + 0.5 - side / 2.0, pixel / side + 0.5 - side / 2.0);
    EXPECT_GT(d, side / 2.0 - 1.0) << pixel;
  }
  for (const int i : {0, side - 1}) {
    bool row = false, column = false;
    for (int j = 0; j < side; ++j) {
      row |= first.pixel(j, i) != kRed;
      column |= first.pixel(i, j) != kRed;
    }
    EXPECT_TRUE(row && column) << "edge " << i;
  }
  const QImage& ring = p.ring;
  ASSERT_EQ(ring.size(), first.size());
  EXPECT_EQ(ring.pixel(side / 2, side / 2), kRed);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (ring.pixel(x, y) != kRed) {
        EXPECT_NE(first.pixel(x, y), kRed) << x << "," << y;
      }
}

INSTANTIATE_TEST_SUITE_P(EveryRatio, ScaledStoneTest, ::testing::ValuesIn(kRatios));

TEST(ScaledBackground, IsDrawnAtEachSetsSize) {
  for (const double ratio : kRatios) {
    const QImage background = DecodeBackground(QImage::Format_RGB32, ratio);
    const int side = ScaledLength(450, ratio);
    EXPECT_EQ(background.size(), QSize(side, side)) << ratio;
    if (ratio == 2.0) {
      EXPECT_EQ(background.size(), QSize(900, 900));
    }
    QImage flat = background;
    flat.setDevicePixelRatio(1.0);
    const QImage single = DecodeBackground(QImage::Format_RGB32);
    const int exact = static_cast<int>(std::lround(450 * ratio));
    EXPECT_LT(MeanDifference(flat.copy(0, 0, exact, exact), single), 10.0) << ratio;
    // The black inner edge at the 1x place.
    const QRgb edge = background.pixel(static_cast<int>(27 * ratio + ratio / 2), side / 2);
    EXPECT_LT(qRed(edge) + qGreen(edge) + qBlue(edge), 60) << ratio;
  }
}

TEST(ScaledSets, NearestSetAtOrAbove) {
  EXPECT_EQ(PictureScaleFor(0.75), 1.0);
  EXPECT_EQ(PictureScaleFor(1.0), 1.0);
  EXPECT_EQ(PictureScaleFor(1.1), 1.25);
  EXPECT_EQ(PictureScaleFor(1.25), 1.25);
  EXPECT_EQ(PictureScaleFor(1.75), 2.0);
  EXPECT_EQ(PictureScaleFor(2.0), 2.0);
  EXPECT_EQ(PictureScaleFor(2.5), 3.0);
  EXPECT_EQ(PictureScaleFor(4.0), 3.0);
  EXPECT_EQ(ScaledAssetName(QStringLiteral("Farbe1.bmp"), 1.0), QStringLiteral("Farbe1.bmp"));
  EXPECT_EQ(ScaledAssetName(QStringLiteral("en/ZielImage.bmp"), 1.25), QStringLiteral("x1.25/en/ZielImage.png"));
  EXPECT_EQ(ScaledAssetName(QStringLiteral("Original.jpg"), 2.0), QStringLiteral("x2/Original.jpg"));
  // The 1x set is the one the programs always had.
  EXPECT_EQ(&LoadPictures(PictureSet::Game, 1.0), &LoadPictures(PictureSet::Game));
}

// Every embedded file of the dense sets is the committed one.
TEST(ScaledSets, EmbeddedCopiesMatchTheFiles) {
  for (const double scale : kDenseScales) {
    for (const PictureCase& picture : kPictures) {
      const QString name = ScaledAssetName(QString::fromLatin1(picture.name), scale);
      EXPECT_EQ(AssetBytes(name), AssetFile(name)) << name.toStdString();
    }
    const QString jpeg = ScaledAssetName(QStringLiteral("Original.jpg"), scale);
    EXPECT_EQ(AssetBytes(jpeg), AssetFile(jpeg));
  }
}

// The 1x pixel each device pixel of a dense board maps to lies in the cell
// drawn under it, wherever in the pixel Qt places the press.
TEST(ScaledBoard, PressLandsInTheCellDrawnUnderIt) {
  for (const double ratio : kRatios) {
    const BoardGeometry g = BoardGeometryFor(ratio);
    if (ratio == 1.0) {
      EXPECT_EQ(g.origin, kBoardOrigin);
      EXPECT_EQ(g.cell, kCellPixels);
      EXPECT_EQ(g.side, kBoardPixels);
    }
    EXPECT_LE(g.End(), g.side);
    EXPECT_EQ(g.cell, ScaledLength(40, ratio));
    int wrong = 0;
    for (CellIndex cell = 1; cell <= kCellCount; ++cell) {
      const QRect square = g.DeviceCellArea(cell);
      // The 1x board's cells leave out their first row and column.
      for (int y = square.top() + 1; y <= square.bottom(); ++y)
        for (int x = square.left() + 1; x <= square.right(); ++x)
          for (const double within : ratio == 1.0 ? std::vector<double>{0.0} : std::vector<double>{0.0, 0.5, 0.99}) {
            const QPoint at = BoardPointAt(QPointF((x + within) / ratio, (y + within) / ratio), ratio);
            if (CellAtPoint(at.x(), at.y()) != cell) ++wrong;
          }
      const QPoint edge = BoardPointAt(QPointF(square.left() / ratio, square.top() / ratio), ratio);
      EXPECT_EQ(edge, QPoint(CellLeft(cell), CellTop(cell))) << ratio << " cell " << cell;
    }
    EXPECT_EQ(wrong, 0) << "ratio " << ratio;
  }
}

// Moves drawn cell by cell leave the board exactly as a fresh drawing of the
// same layout: no line of an older stone or ring at any cell's edge.
class ScaledMovesTest : public ::testing::TestWithParam<double> {};

TEST_P(ScaledMovesTest, BoardAfterMovesEqualsAFreshDraw) {
  const double ratio = GetParam();
  const Pictures& pictures = LoadPictures(PictureSet::All, ratio);
  const QImage hintergrund = MakeHintergrund(ratio);
  std::mt19937 random(27);
  Layout layout;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell)
    layout[cell] = static_cast<StoneKind>(random() % 3 == 0 ? 0 : 1 + random() % 12);
  MoveState state;
  QImage board;
  SpielfeldPaint(board, hintergrund, pictures, layout, state);
  EXPECT_EQ(board.devicePixelRatio(), ratio);
  EXPECT_EQ(board.width(), BoardGeometryFor(ratio).side);
  int moves = 0;
  for (int click = 0; click < 2000; ++click) {
    const auto cell = static_cast<CellIndex>(1 + random() % kCellCount);
    const MoveOutcome outcome = ApplyClick(layout, state, MoveDirection::Forward, cell);
    if (outcome.result == MoveResult::ChoiceOffered) ShowRing(board, pictures, state);
    for (const CellIndex redraw : outcome.CellsToRedraw()) ShowStone(board, pictures, layout, redraw);
    moves += outcome.result == MoveResult::Moved;
  }
  EXPECT_GT(moves, 60);
  QImage fresh;
  SpielfeldPaint(fresh, hintergrund, pictures, layout, state);
  EXPECT_EQ(board, fresh);
}

INSTANTIATE_TEST_SUITE_P(DenseRatios, ScaledMovesTest, ::testing::Values(1.25, 1.5, 2.0, 1.75, 3.0));

TEST(ScaledBoard, GoalPictureAndGridLieOnTheDenseCells) {
  const double ratio = 2.0;
  const Pictures& pictures = LoadPictures(PictureSet::All, ratio);
  Layout goal;
  goal[1] = 3;
  goal[81] = 12;
  QImage ziel = MakeEmptyZiel(ratio);
  ShowZiel(ziel, pictures, goal);
  ASSERT_EQ(ziel.size(), QSize(360, 360));
  EXPECT_EQ(ziel.devicePixelRatio(), ratio);
  EXPECT_EQ(ziel.copy(0, 0, 40, 40), pictures.klein.copy(80, 0, 40, 40).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(ziel.pixel(100, 100), qRgb(0, 0, 0));

  QImage grid = MakeHintergrund(ratio);
  DrawGrid(grid);
  const BoardGeometry g = BoardGeometryFor(ratio);
  for (const int at : {g.origin, g.origin + 1, g.origin + 4 * g.cell, g.End(), g.End() + 1})
    EXPECT_EQ(grid.pixel(at, g.origin + 30), qRgb(255, 255, 255)) << at;
  EXPECT_NE(grid.pixel(g.origin + 2, g.origin + 30), qRgb(255, 255, 255));
}

TEST(ScaledNumbers, DigitsLandInTheScaledField) {
  const double ratio = 2.0;
  QImage panel = LoadPicture(QStringLiteral("Auswertung.bmp"), ratio);
  QImage strip = LoadPictures(PictureSet::All, ratio).zahlen;
  const QImage before = panel;
  DrawNumber(panel, strip, kMainPatchTop, 1200, 12);
  // Only the 160 x 28 field at (190, 24) changed, and it changed.
  bool changed = false;
  for (int y = 0; y < panel.height(); ++y)
    for (int x = 0; x < panel.width(); ++x) {
      const bool inField = x >= 190 && x < 350 && y >= 24 && y < 52;
      if (!inField) {
        ASSERT_EQ(panel.pixel(x, y), before.pixel(x, y)) << x << "," << y;
      }
      changed |= inField && panel.pixel(x, y) != before.pixel(x, y);
    }
  EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace prism::testing_support
