#include "background.h"

#include <array>
#include <cmath>
#include <vector>

#include "pixels.h"

namespace assetgen {
namespace {

constexpr int kSide = 450;
constexpr int kFrame = 26;            // moulding width at the left and top
constexpr int kFieldFirst = 28;       // first field pixel after the black edge
constexpr int kFieldLast = 420;
constexpr double kPi = 3.14159265358979323846;

// Smooth value noise on a lattice of `cell` pixels, values in 0..1.
class ValueNoise {
 public:
  ValueNoise(int cell, std::uint64_t seed) : cell_(cell), count_(kSide / cell + 3) {
    SplitMix random(seed);
    values_.resize(static_cast<std::size_t>(count_ * count_));
    for (double& v : values_) v = random.Unit();
  }
  double At(double x, double y) const {
    const double fx = x / cell_, fy = y / cell_;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    auto v = [&](int a, int b) { return values_[static_cast<std::size_t>(b * count_ + a)]; };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  int cell_;
  int count_;
  std::vector<double> values_;
};

// Plaster relief: broad swells plus ridged wrinkles and fine grit.
std::vector<double> PlasterHeight() {
  const ValueNoise broad(48, 11), mid(17, 23), wrinkle(7, 37), fine(3, 41);
  SplitMix grit(53);
  std::vector<double> height(static_cast<std::size_t>(kSide * kSide));
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const double ridge = 1.0 - std::abs(2.0 * wrinkle.At(x, y) - 1.0);
      height[static_cast<std::size_t>(y * kSide + x)] = 3.0 * broad.At(x, y) + 2.2 * mid.At(x, y) +
                                                        1.6 * ridge * ridge + 0.8 * fine.At(x, y) +
                                                        0.35 * grit.Unit();
    }
  return height;
}

Rgb Plaster(const std::vector<double>& height, int x, int y) {
  auto h = [&](int ix, int iy) { return height[static_cast<std::size_t>(iy * kSide + ix)]; };
  const double gx = (h(x + 1, y) - h(x - 1, y)) / 2.0;
  const double gy = (h(x, y + 1) - h(x, y - 1)) / 2.0;
  // Light from the upper left: slopes facing it brighten.
  const double light = 1.0 + 0.22 * (gx + gy);
  const double cx = (kFieldFirst + kFieldLast) / 2.0;
  const double distance = std::hypot(x - cx, y - cx) / std::hypot(kFieldLast - cx, kFieldLast - cx);
  const double glow = 1.11 - 0.22 * distance * distance;
  const double level = light * glow;
  return {127.0 * level, 131.0 * level, 128.0 * level};
}

// Cross-section of the moulding from its outer edge (0) to the inner edge (1):
// a bead, a cove and a fillet, with fine parallel lines cut along it.
double MouldingHeight(double t) {
  const double bead = std::exp(-std::pow((t - 0.12) / 0.1, 2));
  const double cove = -0.6 * std::exp(-std::pow((t - 0.5) / 0.2, 2));
  const double fillet = 0.7 * std::exp(-std::pow((t - 0.86) / 0.08, 2));
  const double lines = 0.08 * std::sin(t * kFrame * kPi);
  return bead + cove + fillet + lines;
}

Rgb Moulding(int x, int y, const ValueNoise& grain) {
  const int toLeft = x, toTop = y, toRight = kSide - 1 - x, toBottom = kSide - 1 - y;
  const int depth = std::min(std::min(toLeft, toTop), std::min(toRight, toBottom));
  const bool facesLight = depth == toLeft || depth == toTop;
  const bool alongX = depth == toTop || depth == toBottom;
  const double width = facesLight ? kFrame : kFrame + 1;
  const double t = (depth + 0.5) / width;
  const double slope = (MouldingHeight(t + 0.01) - MouldingHeight(t - 0.01)) / 0.02;
  // Rising toward the inner edge means facing the outer edge: lit on the top
  // and left sides, in shadow on the bottom and right.
  double light = 1.0 + (facesLight ? 0.16 : -0.16) * slope / 4.0;
  light *= 0.95 + 0.1 * grain.At(alongX ? x : y, depth * 8.0 + (alongX ? 0.0 : 200.0));
  // A dark seam where two mouldings meet at the corners.
  const bool onMitre = (toLeft == toTop || toRight == toTop || toLeft == toBottom || toRight == toBottom);
  if (onMitre) light *= 0.7;
  return {83.0 * light, 86.0 * light, 83.0 * light};
}

// The continuous scene behind the 1x pixels, sampled at a point (x, y) in 1x
// pixel units for a denser picture. The grit, one random value per 1x pixel,
// is interpolated between pixel centres, so a 2x picture shows the same
// grains, each drawn with four pixels of detail.
class Scene {
 public:
  Scene() : broad_(48, 11), mid_(17, 23), wrinkle_(7, 37), fine_(3, 41), grain_(5, 71), grit_(kSide * kSide) {
    SplitMix grit(53);
    // The draws come in the order PlasterHeight() takes them.
    for (double& g : grit_) g = grit.Unit();
  }

  Rgb At(double x, double y, double step) const {
    constexpr double kFieldStart = kFieldFirst - 0.5, kFieldStop = kFieldLast + 0.5;
    const bool inField = x >= kFieldStart && x < kFieldStop && y >= kFieldStart && y < kFieldStop;
    const bool inFrame = x < kFrame - 0.5 || y < kFrame - 0.5 || x >= kFieldLast + 2.5 || y >= kFieldLast + 2.5;
    if (inField) return PlasterAt(x, y, step);
    if (inFrame) return MouldingAt(x, y, step);
    return {0, 0, 0};
  }

 private:
  double Grit(double x, double y) const {
    const double cx = std::clamp(x, 0.0, kSide - 1.0), cy = std::clamp(y, 0.0, kSide - 1.0);
    const int ix = std::min(static_cast<int>(cx), kSide - 2), iy = std::min(static_cast<int>(cy), kSide - 2);
    const double tx = cx - ix, ty = cy - iy;
    auto g = [&](int a, int b) { return grit_[static_cast<std::size_t>(b * kSide + a)]; };
    const double top = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * tx;
    const double bottom = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  }
  double Height(double x, double y) const {
    const double ridge = 1.0 - std::abs(2.0 * wrinkle_.At(x, y) - 1.0);
    return 3.0 * broad_.At(x, y) + 2.2 * mid_.At(x, y) + 1.6 * ridge * ridge + 0.8 * fine_.At(x, y) +
           0.35 * Grit(x, y);
  }
  Rgb PlasterAt(double x, double y, double step) const {
    // Slopes per 1x pixel, measured over one pixel of the denser picture.
    const double gx = (Height(x + step, y) - Height(x - step, y)) / (2.0 * step);
    const double gy = (Height(x, y + step) - Height(x, y - step)) / (2.0 * step);
    const double light = 1.0 + 0.22 * (gx + gy);
    const double cx = (kFieldFirst + kFieldLast) / 2.0;
    const double distance = std::hypot(x - cx, y - cx) / std::hypot(kFieldLast - cx, kFieldLast - cx);
    const double level = light * (1.11 - 0.22 * distance * distance);
    return {127.0 * level, 131.0 * level, 128.0 * level};
  }
  Rgb MouldingAt(double x, double y, double step) const {
    const double toLeft = x, toTop = y, toRight = kSide - 1 - x, toBottom = kSide - 1 - y;
    const double depth = std::min(std::min(toLeft, toTop), std::min(toRight, toBottom));
    const bool facesLight = depth == toLeft || depth == toTop;
    const bool alongX = depth == toTop || depth == toBottom;
    const double width = facesLight ? kFrame : kFrame + 1;
    const double t = (depth + 0.5) / width;
    const double slope = (MouldingHeight(t + 0.01) - MouldingHeight(t - 0.01)) / 0.02;
    double light = 1.0 + (facesLight ? 0.16 : -0.16) * slope / 4.0;
    light *= 0.95 + 0.1 * grain_.At(alongX ? x : y, depth * 8.0 + (alongX ? 0.0 : 200.0));
    // The corner seam one 1x pixel wide, however dense the picture.
    const double seam = 0.5 + step / 2;
    if (std::abs(toLeft - toTop) < seam || std::abs(toRight - toTop) < seam || std::abs(toLeft - toBottom) < seam ||
        std::abs(toRight - toBottom) < seam)
      light *= 0.7;
    return {83.0 * light, 86.0 * light, 83.0 * light};
  }

  ValueNoise broad_, mid_, wrinkle_, fine_, grain_;
  std::vector<double> grit_;
};

}  // namespace

QImage DrawBackground(double scale) {
  if (scale != 1.0) {
    // Rounded up, so that the last 1x pixel's row is whole.
    const int side = static_cast<int>(std::ceil(kSide * scale - 1e-9));
    const Scene scene;
    QImage image = NewImage(side, side, qRgb(0, 0, 0));
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        image.setPixel(x, y, ToQRgb(scene.At((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5, 1.0 / scale)));
    return image;
  }
  QImage image = NewImage(kSide, kSide, qRgb(0, 0, 0));
  const std::vector<double> height = PlasterHeight();
  const ValueNoise grain(5, 71);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const bool inField = x >= kFieldFirst && x <= kFieldLast && y >= kFieldFirst && y <= kFieldLast;
      const bool inFrame = x < kFrame || y < kFrame || x > kFieldLast + 2 || y > kFieldLast + 2;
      if (inField) {
        image.setPixel(x, y, ToQRgb(Plaster(height, x, y)));
      } else if (inFrame) {
        image.setPixel(x, y, ToQRgb(Moulding(x, y, grain)));
      }
    }
  return image;
}

}  // namespace assetgen
