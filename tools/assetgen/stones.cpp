/*
 * Renders the stones, the ring, the strip of small stones and the icons from one model. That model
 * is a radially symmetric height profile lit from the upper left, tinted by each kind's face
 * colour, with the kind's arrow mark darkened in. SampleStonePixel supersamples every pixel in the
 * 40-unit coordinates of the full stone, whatever the output size. At 1x the masks come from
 * StoneDisc or RoundDisc, and OnOutline gives a hard one-pixel outline; at other scales RoundDisc
 * is used and OutlineShare blends a soft one. Pixels off the disc keep the red key, except on the
 * small strip's black ground and in the icons.
 */
#include "stones.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "pixels.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSide = 40;

// Indexed directly by kind, so kinds 1 to 12 use the entries after the first; kind must lie in
// 0..12.
constexpr std::array<Rgb, 13> kFaceColours = {{
    {0, 0, 0},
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
    {207, 100, 0},
}};

using Polygon = std::vector<QPointF>;

// Arrow marks in the coordinates of the 40 x 40 stone, centre (20, 20).
std::vector<Polygon> ArrowMark(int kind) {
  // Cases 7 and 8 shift each hypotenuse by gap along an axis. In case 7 the hypotenuses lie on x +
  // y = 40 - gap and x + y = 40 + gap, which are sqrt(2) * 2 * gap = 2.5 apart.
  const double gap = 2.5 / std::sqrt(2.0);  // a 2.5 px gap across the diagonal, measured along an axis
  switch (kind) {
    case 1:
      return {{{11.5, 20}, {18.5, 13.5}, {18.5, 26.5}}, {{28.5, 20}, {21.5, 13.5}, {21.5, 26.5}}};
    case 2:
      return {{{20, 12}, {13.5, 18.5}, {26.5, 18.5}}, {{20, 28}, {13.5, 21.5}, {26.5, 21.5}}};
    case 3:
      return {{{20, 16.5}, {13.5, 23}, {26.5, 23}}};
    case 4:
      return {{{20, 24}, {13.5, 17}, {26.5, 17}}};
    case 5:
      return {{{16.5, 20}, {23, 13.5}, {23, 26.5}}};
    case 6:
      return {{{24, 20}, {17, 13.5}, {17, 26.5}}};
    case 7:
      return {{{14, 14}, {26 - gap, 14}, {14, 26 - gap}}, {{26, 26}, {14 + gap, 26}, {26, 14 + gap}}};
    case 8:
      return {{{26, 14}, {26, 26 - gap}, {14 + gap, 14}}, {{14, 26}, {14, 14 + gap}, {26 - gap, 26}}};
    case 9:
      return {{{15, 15}, {25, 15}, {15, 25}}};
    case 10:
      return {{{25, 25}, {25, 15}, {15, 25}}};
    case 11:
      return {{{25, 15}, {25, 25}, {15, 15}}};
    case 12:
      return {{{15, 25}, {15, 15}, {25, 25}}};
    default:
      return {};
  }
}

bool InsidePolygon(const Polygon& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const QPointF& a = polygon[i];
    const QPointF& b = polygon[j];
    // Even-odd ray cast to the right. The half-open test on y counts a vertex once and never
    // reaches the division for a horizontal edge.
    if ((a.y() > y) != (b.y() > y) && x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x()) inside = !inside;
  }
  return inside;
}

// Height of the stone's surface over the distance from its centre: a raised
// rim, a groove inside it and a shallow dish for the face.
constexpr double kRimTop = 3.2;     // distance of the rim's crest from the edge
constexpr double kGrooveIn = 4.4;   // where the rim's inner side ends in the groove
double Height(double r) {
  // u is the distance in from the edge, 0 at the edge and beyond it. The pieces meet: the sine
  // climbs from 0 to 1 at u 3.2, the line falls to -0.3 at 4.4 and the groove rises to -0.1 at
  // 5.5. That is r 14.5, where the dish also gives -0.1, sinking to -0.7 at the centre.
  const double u = std::max(0.0, 20.0 - r);
  if (u < kRimTop) return std::sin(u / kRimTop * kPi / 2);
  if (u < kGrooveIn) return 1.0 - (u - kRimTop) / (kGrooveIn - kRimTop) * 1.3;
  if (u < 5.5) return -0.3 + (u - kGrooveIn) / (5.5 - kGrooveIn) * 0.2;
  const double f = r / 14.5;
  return -0.7 + 0.6 * f * f;
}

// Brightness factor of a surface point lit from the upper left: 1 on a level surface.
double Lighting(double x, double y) {
  const double dx = x - 20.0, dy = y - 20.0;
  const double r = std::max(1e-6, std::hypot(dx, dy));
  // Central difference over 0.1 units, exaggerated 1.4 times; the clamp on r keeps the centre from
  // dividing by zero.
  const double slope = (Height(r + 0.05) - Height(r - 0.05)) / 0.1 * 1.4;
  const double nx = -slope * dx / r, ny = -slope * dy / r, nz = 1.0;
  const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
  const double lx = -1.0, ly = -1.0, lz = 1.4;
  // Dividing by lz makes a level surface, normal (0, 0, 1), come out at exactly 1; surfaces tilted
  // toward the upper left come out brighter, those tilted away darker.
  const double light = (nx * lx + ny * ly + nz * lz) / nl / lz;
  // The rim's inner side only shades: a groove on the upper left, no second
  // highlight on the lower right.
  const double u = 20.0 - r;
  if (u > kRimTop && u < kGrooveIn) return std::min(light, 1.0);
  return light;
}

Rgb Shade(const Rgb& face, double light) {
  // Above 1 the face fades toward white, and light 1.4 goes 34% of the way. Below 1 it darkens
  // linearly to 22% at light 0 or less, so light 0.5 keeps 61%.
  if (light >= 1.0) return Lerp(face, {255, 255, 255}, std::min(1.0, (light - 1.0) * 0.85));
  return Scale(face, 0.22 + 0.78 * std::max(0.0, light));
}

// Colour of one pixel of a stone drawn `side` pixels wide, from samples taken
// only on the disc so that nothing of the surroundings bleeds in.
struct PixelSample {
  Rgb colour;
  double discCoverage = 0;
};

PixelSample SampleStonePixel(int kind, int side, int px, int py) {
  constexpr int kGrid = 6;
  // Stone units per output pixel: a 20-pixel stone gives 2, and the 36 samples sit a sixth of a
  // pixel apart.
  const double scale = double(kSide) / side;
  const Rgb face = kFaceColours[static_cast<std::size_t>(kind)];
  const std::vector<Polygon> mark = ArrowMark(kind);
  Rgb sum;
  int onDisc = 0, onMark = 0;
  for (int sy = 0; sy < kGrid; ++sy) {
    for (int sx = 0; sx < kGrid; ++sx) {
      const double x = (px + (sx + 0.5) / kGrid) * scale;
      const double y = (py + (sy + 0.5) / kGrid) * scale;
      // Counted against the true circle of radius 20, unaffected by the clamp below; DrawKlein and
      // DrawThemeIcon use this share as coverage.
      if (std::hypot(x - 20.0, y - 20.0) <= 20.0) ++onDisc;
      // Clamp samples beyond the edge onto the rim so edge pixels keep the rim's colour.
      double cx = x, cy = y;
      const double r = std::hypot(x - 20.0, y - 20.0);
      if (r > 19.9) {
        cx = 20.0 + (x - 20.0) * 19.9 / r;
        cy = 20.0 + (y - 20.0) * 19.9 / r;
      }
      const Rgb c = Shade(face, Lighting(cx, cy));
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
      for (const Polygon& polygon : mark)
        if (InsidePolygon(polygon, x, y)) {
          ++onMark;
          break;
        }
    }
  }
  const double n = kGrid * kGrid;
  Rgb colour = Scale(sum, 1.0 / n);
  const double markCoverage = onMark / n;
  // Above 97% the pixel is solid black. Between 3% and 97% it moves toward the face at 28%
  // brightness, so 50% coverage moves 65% of the way.
  if (markCoverage > 0.97) {
    colour = {0, 0, 0};
  } else if (markCoverage > 0.03) {
    colour = Lerp(colour, Scale(face, 0.28), std::min(1.0, markCoverage * 1.3));
  }
  return {colour, onDisc / n};
}

// Pixels with a 4-neighbour outside the disc form the outline.
bool OnOutline(const std::vector<bool>& disc, int side, int x, int y) {
  // Positions off the image count as outside, so disc pixels on the border are outline.
  auto in = [&](int ix, int iy) {
    return ix >= 0 && iy >= 0 && ix < side && iy < side && disc[static_cast<std::size_t>(iy * side + ix)];
  };
  return !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
}

Rgb Outline(const Rgb& c) { return Scale(c, 0.5); }

// A stone pixel that rounds to exactly 255, 0, 0 would read as key, so it becomes 254, 0, 0; the
// alpha bits are set before comparing.
QRgb NotKey(QRgb c) { return (c | 0xff000000u) == kKeyRed ? qRgb(254, 0, 0) : c; }

std::vector<bool> RoundDisc(int side) {
  std::vector<bool> disc(static_cast<std::size_t>(side * side));
  const double c = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      disc[static_cast<std::size_t>(y * side + x)] = std::hypot(x + 0.5 - c, y + 0.5 - c) <= c;
  return disc;
}

}  // namespace

std::vector<bool> StoneDisc() {
  // A true circle on the pixel grid leaves a multiple of four pixels outside;
  // a circle nudged off centre by a hundredth of a pixel or two gives the 343.
  constexpr int kInside = kSide * kSide - kCornerPixelCount;
  // Tries centre offsets in hundredths of a pixel, smallest combined offset first, with every
  // split of that sum between x and y. The first fitting centre is returned, so the mask is the
  // same on every run.
  for (int sum = 0; sum < 80; ++sum) {
    for (int a = 0; a <= sum; ++a) {
      const double cx = 20.0 + 0.01 * a, cy = 20.0 + 0.01 * (sum - a);
      std::vector<double> distances;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) distances.push_back(std::hypot(x + 0.5 - cx, y + 0.5 - cy));
      std::vector<double> sorted = distances;
      std::sort(sorted.begin(), sorted.end());
      // A radius halfway between the kInside-th distance and the next then takes exactly kInside
      // pixels; equal distances there leave no such radius.
      if (!(sorted[kInside - 1] < sorted[kInside])) continue;
      const double radius = (sorted[kInside - 1] + sorted[kInside]) / 2;
      std::vector<bool> disc(distances.size());
      bool top = false, bottom = false, left = false, right = false;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          const bool in = distances[static_cast<std::size_t>(y * kSide + x)] <= radius;
          disc[static_cast<std::size_t>(y * kSide + x)] = in;
          top |= in && y == 0;
          bottom |= in && y == kSide - 1;
          left |= in && x == 0;
          right |= in && x == kSide - 1;
        }
      // The disc must also reach all four borders of the 40 x 40 square.
      if (top && bottom && left && right) return disc;
    }
  }
  throw std::logic_error("no disc with the required corner count");
}

namespace {

// The darkened outline of a stone drawn `scale` times as large: as wide as
// the 1x outline's pixel, soft on its inner side, while the disc's outer edge
// stays hard so that the key colour never mixes into an edge pixel.
double OutlineShare(int side, int x, int y, double scale) {
  const double centre = side / 2.0;
  const double inside = centre - std::hypot(x + 0.5 - centre, y + 0.5 - centre);
  // inside is how far the pixel centre lies within the circle. At scale 2, a centre 1 pixel in
  // gets 1.5, clamped to full outline; one 2 pixels in gets 0.5; one 2.5 or more in gets none.
  return std::clamp(scale - inside + 0.5, 0.0, 1.0);
}

int ScaledSide(int side, double scale) { return static_cast<int>(std::lround(side * scale)); }

}  // namespace

QImage DrawStone(int kind, double scale) {
  if (scale != 1.0) {
    const int side = ScaledSide(kSide, scale);
    const std::vector<bool> disc = RoundDisc(side);
    QImage image = NewImage(side, side, kKeyRed);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        if (!disc[static_cast<std::size_t>(y * side + x)]) continue;
        const Rgb c = SampleStonePixel(kind, side, x, y).colour;
        image.setPixel(x, y, NotKey(ToQRgb(Lerp(c, Outline(c), OutlineShare(side, x, y, scale)))));
      }
    return image;
  }
  const std::vector<bool> disc = StoneDisc();
  QImage image = NewImage(kSide, kSide, kKeyRed);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      if (!disc[static_cast<std::size_t>(y * kSide + x)]) continue;
      Rgb c = SampleStonePixel(kind, kSide, x, y).colour;
      if (OnOutline(disc, kSide, x, y)) c = Outline(c);
      image.setPixel(x, y, NotKey(ToQRgb(c)));
    }
  return image;
}

QImage DrawRing(double scale) {
  const int side = ScaledSide(kSide, scale);
  const std::vector<bool> disc = scale == 1.0 ? StoneDisc() : RoundDisc(side);
  QImage image = NewImage(side, side, kKeyRed);
  constexpr double kHole = 15.5;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      if (!disc[static_cast<std::size_t>(y * side + x)]) continue;
      // In the units of the 40-pixel ring, whatever the scale.
      const double dx = (x + 0.5) / scale - 20.0, dy = (y + 0.5) / scale - 20.0;
      const double r = std::hypot(dx, dy);
      if (r < kHole) continue;
      const double across = std::clamp((r - kHole) / (20.0 - kHole), 0.0, 1.0);
      // across runs from 0 at the hole to 1 at the rim. The sine over 0.08..0.92 of pi peaks in
      // the middle, making a rounded tube, and the power 0.7 widens its bright part.
      const double tube = std::pow(std::sin(kPi * (0.08 + 0.84 * across)), 0.7);
      const double upright = std::abs(dy) / std::max(r, 1e-6);
      // upright is 1 straight above or below the centre and 0 beside it, so the tube is brightest
      // at top and bottom; level spans 0.12 to 1.
      double level = 0.12 + 0.88 * tube * (0.5 + 0.5 * upright);
      if (scale == 1.0 ? OnOutline(disc, kSide, x, y) : false) level *= 0.6;
      if (scale != 1.0) level *= 1.0 - 0.4 * OutlineShare(side, x, y, scale);
      // Level 0.12 gives 90 and level 1 gives 236, both inside the clamp of 68 to 238.
      const int grey = std::clamp(static_cast<int>(std::lround(70 + 166 * level)), 68, 238);
      image.setPixel(x, y, qRgb(grey, grey, grey));
    }
  return image;
}

QImage DrawKlein(double scale) {
  const int kCell = ScaledSide(20, scale);
  QImage image = NewImage(12 * kCell, kCell, qRgb(0, 0, 0));
  // At 1x this mask decides the outline. Pixels with some sample on the true circle but outside
  // the mask are drawn too, as outline.
  const std::vector<bool> disc = RoundDisc(kCell);
  for (int kind = 1; kind <= 12; ++kind)
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const PixelSample sample = SampleStonePixel(kind, kCell, x, y);
        if (sample.discCoverage <= 0) continue;
        Rgb c = sample.colour;
        if (scale != 1.0) {
          c = Lerp(c, Outline(c), OutlineShare(kCell, x, y, scale));
        } else if (!disc[static_cast<std::size_t>(y * kCell + x)] || OnOutline(disc, kCell, x, y)) {
          c = Outline(c);
        }
        // The colour fades into the black ground by disc coverage raised by 15%, so half coverage
        // keeps 57.5%.
        image.setPixel((kind - 1) * kCell + x, y, ToQRgb(Scale(c, std::min(1.0, sample.discCoverage * 1.15))));
      }
  return image;
}

IconPicture DrawIcon(bool withEditorLetter) {
  constexpr int kIcon = 32;
  IconPicture icon{NewImage(kIcon, kIcon, qRgb(0, 0, 0)), std::vector<bool>(kIcon * kIcon, true)};
  const std::vector<bool> disc = RoundDisc(kIcon);
  for (int y = 0; y < kIcon; ++y)
    for (int x = 0; x < kIcon; ++x) {
      if (!disc[static_cast<std::size_t>(y * kIcon + x)]) continue;
      Rgb c = SampleStonePixel(1, kIcon, x, y).colour;
      if (OnOutline(disc, kIcon, x, y)) c = Outline(c);
      icon.colours.setPixel(x, y, ToQRgb(c));
      icon.transparent[static_cast<std::size_t>(y * kIcon + x)] = false;
    }
  if (withEditorLetter) {
    // A white "E" with a black outline, within x 20..30 and y 19..30.
    auto isLetter = [](int x, int y) {
      if (x < 22 || x > 28 || y < 20 || y > 29) return false;
      // Columns 22 and 23 over rows 20..29, bars at rows 20-21 and 28-29 out to column 28, and a
      // shorter middle bar at rows 24-25 out to column 27.
      return x <= 23 || y <= 21 || y >= 28 || (y >= 24 && y <= 25 && x <= 27);
    };
    for (int y = 19; y <= 30; ++y)
      for (int x = 20; x <= 30; ++x) {
        bool nearLetter = false;
        for (int oy = -1; oy <= 1; ++oy)
          for (int ox = -1; ox <= 1; ++ox) nearLetter |= isLetter(x + ox, y + oy);
        if (!nearLetter) continue;
        icon.colours.setPixel(x, y, isLetter(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        icon.transparent[static_cast<std::size_t>(y * kIcon + x)] = false;
      }
  }
  return icon;
}

QImage DrawThemeIcon(int side, bool withEditorLetter) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // The 32-pixel icon's one-pixel outline and its letter, in units of that icon.
  const double unit = side / 32.0;
  struct Box {
    double left, top, right, bottom;
    bool Holds(double x, double y, double grow) const {
      return x >= left - grow && x < right + grow && y >= top - grow && y < bottom + grow;
    }
  };
  // Half-open boxes in 32-pixel icon units, covering the same pixels as DrawIcon's letter.
  constexpr std::array<Box, 4> kLetter = {{{22, 20, 24, 30}, {22, 20, 29, 22}, {22, 28, 29, 30}, {22, 24, 28, 26}}};
  auto inLetter = [&](double x, double y, double grow) {
    return std::any_of(kLetter.begin(), kLetter.end(), [&](const Box& box) { return box.Holds(x, y, grow); });
  };
  constexpr int kGrid = 4;
  const double centre = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const PixelSample sample = SampleStonePixel(1, side, x, y);
      Rgb stone = sample.colour;
      const double edge = centre - std::hypot(x + 0.5 - centre, y + 0.5 - centre);
      // Darkens a band one icon pixel wide inside the circle, fading over one more pixel, as
      // OutlineShare does.
      stone = Lerp(stone, Outline(stone), std::clamp(unit - edge + 0.5, 0.0, 1.0));
      double alpha = sample.discCoverage;
      // Colours are mixed premultiplied by alpha. The stone counts by its disc coverage, letter
      // samples add white, and samples within one unit of the letter add black, which raises alpha
      // only.
      Rgb colour = Scale(stone, alpha);
      if (withEditorLetter) {
        int letter = 0, rim = 0;
        for (int sy = 0; sy < kGrid; ++sy)
          for (int sx = 0; sx < kGrid; ++sx) {
            const double ux = (x + (sx + 0.5) / kGrid) / unit, uy = (y + (sy + 0.5) / kGrid) / unit;
            if (inLetter(ux, uy, 0)) {
              ++letter;
            } else if (inLetter(ux, uy, 1)) {
              ++rim;
            }
          }
        const double white = letter / double(kGrid * kGrid), black = rim / double(kGrid * kGrid);
        colour = Rgb{colour.r * (1 - white - black) + 255 * white, colour.g * (1 - white - black) + 255 * white,
                     colour.b * (1 - white - black) + 255 * white};
        alpha = alpha * (1 - white - black) + white + black;
      }
      if (alpha <= 0) continue;
      // Divides back to straight colour, as Format_ARGB32 is not premultiplied; fully transparent
      // pixels are skipped and stay as filled.
      const Rgb straight = Scale(colour, 1.0 / alpha);
      image.setPixel(x, y, qRgba(ClampByte(straight.r), ClampByte(straight.g), ClampByte(straight.b), ClampByte(alpha * 255)));
    }
  return image;
}

}  // namespace assetgen
