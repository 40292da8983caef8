/*
 * Shared colour arithmetic for the generator. Rgb keeps unclamped doubles on the 0..255 scale so
 * blends can overshoot, and only ToQRgb clamps and rounds them into a QRgb. kKeyRed is the opaque
 * pure red used as a background key, SplitMix gives a repeatable stream of numbers and NewImage
 * makes opaque RGB32 pictures.
 */
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline constexpr QRgb kKeyRed = 0xffff0000u;

// 127.5 rounds to 128, -3 becomes 0 and 300 becomes 255.
inline int ClampByte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }
inline QRgb ToQRgb(const Rgb& c) { return qRgb(ClampByte(c.r), ClampByte(c.g), ClampByte(c.b)); }
inline Rgb FromQRgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
inline Rgb Lerp(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(const Rgb& a, double f) { return {a.r * f, a.g * f, a.b * f}; }

// A fixed, portable generator: the pictures must come out the same on every run.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // The top 53 bits times 2^-53, so the result lies in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::uint64_t state_;
};

inline QImage NewImage(int width, int height, QRgb fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

}  // namespace assetgen
