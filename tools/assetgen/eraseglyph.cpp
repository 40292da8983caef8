#include "eraseglyph.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

enum Colour : std::uint8_t {
  kBlack = 0,
  kDarkRed = 1,
  kOlive = 3,
  kPurple = 5,
  kGrey = 7,
  kSilver = 8,
  kRed = 9,
  kYellow = 11,
  kWhite = 15,
};

constexpr int kCell = 16;

// The pencil lies along the diagonal from the upper right (its point) down to
// the lower left (the eraser). t runs along it, s across it.
std::uint8_t PencilAt(double px, double py) {
  const double ax = 15.0, ay = 1.0;  // point
  const double ux = -std::sqrt(0.5), uy = std::sqrt(0.5);
  const double t = (px - ax) * ux + (py - ay) * uy;
  const double s = (px - ax) * uy - (py - ay) * ux;  // > 0 toward the upper left
  const double half = 2.3;
  if (t < 0 || t > 14.2) return kPurple;
  if (t < 4.0) {  // sharpened wood and lead
    const double w = half * t / 4.0;
    if (std::abs(s) > w + 0.5) return kPurple;
    if (t < 1.6) return kBlack;
    return std::abs(s) > w - 0.6 ? kBlack : kSilver;
  }
  if (std::abs(s) > half + 0.5) return kPurple;
  if (std::abs(s) > half - 0.6) return kBlack;
  if (t < 9.2) return s > 0.2 ? kYellow : kOlive;
  if (t < 10.2) return kSilver;  // metal band
  if (t > 13.6) return kBlack;
  return s > 0.2 ? kRed : kDarkRed;
}

bool IsCrumb(int x, int y) {
  static constexpr int kCrumbs[][2] = {{1, 11}, {0, 13}, {3, 14}, {5, 15}, {2, 15}, {1, 15}, {6, 15}, {7, 14}};
  for (const auto& c : kCrumbs)
    if (c[0] == x && c[1] == y) return true;
  return false;
}

bool IsDark(std::uint8_t c) { return c == kBlack || c == kDarkRed || c == kOlive || c == kRed; }

}  // namespace

int EraseGlyphCell(double scale) { return static_cast<int>(std::lround(kCell * scale)); }

std::vector<std::uint8_t> DrawEraseGlyph(double scale) {
  const int cell = EraseGlyphCell(scale), width = 2 * cell;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * cell), kPurple);
  auto at = [&](int x, int y) -> std::uint8_t& { return pixels[static_cast<std::size_t>(y * width + x)]; };
  // Each crumb is one pixel of the 1x glyph, a block of pixels at a denser scale.
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      at(x, y) = IsCrumb(static_cast<int>(x / scale), static_cast<int>(y / scale)) ? std::uint8_t{kBlack}
                                                                                   : PencilAt((x + 0.5) / scale, (y + 0.5) / scale);
  // The key is read from the bottom-left pixel.
  at(0, cell - 1) = kPurple;

  // Disabled look: the dark parts in grey over a white copy shifted down and
  // right by one pixel of the 1x glyph.
  const int shift = std::max(1, static_cast<int>(std::lround(scale)));
  for (int y = 0; y + shift < cell; ++y)
    for (int x = 0; x + shift < cell; ++x)
      if (IsDark(at(x, y))) at(cell + x + shift, y + shift) = kWhite;
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      if (IsDark(at(x, y))) at(cell + x, y) = kGrey;
  return pixels;
}

}  // namespace assetgen
