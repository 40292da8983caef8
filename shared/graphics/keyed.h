#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

namespace prism {

// The see-through colour of a picture: its bottom-left pixel.
QRgb KeyColour(const QImage& picture);

// Copies every pixel of `picture` whose colour differs from its key colour to
// `target` at (x, y), unchanged and unblended; the rest of `target` stays.
// Parts falling outside `target` are clipped. Fastest when both images are
// Format_RGB32.
void DrawKeyed(QImage& target, int x, int y, const QImage& picture);

// A keyed picture with its opaque runs found once: drawing it is then a few
// plain row copies, with no key compare per pixel. Draws exactly what
// DrawKeyed draws with the same picture.
class KeyedSprite {
 public:
  struct Run {
    std::int32_t left, width;
  };

  KeyedSprite() = default;
  explicit KeyedSprite(const QImage& picture);

  const QImage& image() const { return image_; }  // Format_RGB32
  const QRgb* Row(int row) const { return pixels_ + static_cast<qsizetype>(row) * stride_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  // The opaque runs of one row, left to right.
  std::span<const Run> Runs(int row) const {
    const auto first = static_cast<std::size_t>(rowStart_[static_cast<std::size_t>(row)]);
    const auto end = static_cast<std::size_t>(rowStart_[static_cast<std::size_t>(row) + 1]);
    return std::span<const Run>(runs_).subspan(first, end - first);
  }

 private:
  QImage image_;
  const QRgb* pixels_ = nullptr;
  qsizetype stride_ = 0;  // in pixels
  std::vector<Run> runs_;
  std::vector<std::int32_t> rowStart_;  // height + 1 entries
};

void DrawKeyed(QImage& target, int x, int y, const KeyedSprite& sprite);

// Copies n pixels between rows that do not overlap, inline: the runs of a
// sprite are too short to be worth a call to memcpy each. Whole blocks of
// eight pixels (one 32-byte register where the processor has them, see
// ComposeBoard) or four, the last one overlapping the one before.
inline void CopyPixels(QRgb* out, const QRgb* in, int n) {
  using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
  using Pixels8 = std::uint32_t __attribute__((vector_size(32)));
  const auto copy4 = [](QRgb* to, const QRgb* from) {
    Pixels4 chunk;
    __builtin_memcpy(&chunk, from, sizeof chunk);
    __builtin_memcpy(to, &chunk, sizeof chunk);
  };
  const auto copy8 = [](QRgb* to, const QRgb* from) {
    Pixels8 chunk;
    __builtin_memcpy(&chunk, from, sizeof chunk);
    __builtin_memcpy(to, &chunk, sizeof chunk);
  };
  if (n >= 8) {
    for (int i = 0; i + 8 < n; i += 8) copy8(out + i, in + i);
    copy8(out + n - 8, in + n - 8);
  } else if (n >= 4) {
    copy4(out, in);
    copy4(out + n - 4, in + n - 4);
  } else {
    for (int i = 0; i < n; ++i) out[i] = in[i];
  }
}

// One row of a keyed picture over a ground: out[i] is in[i], or ground[i]
// where in[i] is the key. Eight pixels at a time without a branch per pixel,
// so every row takes the same steps whatever the picture's shape; `ground`
// may be `out` itself.
inline void BlendKeyed(QRgb* out, const QRgb* ground, const QRgb* in, int width, QRgb key) {
  using Pixels8 = std::uint32_t __attribute__((vector_size(32)));
  const Pixels8 keys = Pixels8{} + key;
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    Pixels8 picture, below;
    __builtin_memcpy(&picture, in + i, sizeof picture);
    __builtin_memcpy(&below, ground + i, sizeof below);
    const auto seeThrough = reinterpret_cast<Pixels8>(picture == keys);
    const Pixels8 pixels = (below & seeThrough) | (picture & ~seeThrough);
    __builtin_memcpy(out + i, &pixels, sizeof pixels);
  }
  for (; i < width; ++i) out[i] = in[i] == key ? ground[i] : in[i];
}

// Plain copy of the w x h rectangle at (sx, sy) of `source` to (dx, dy) of
// `target`; `source` and `target` may be the same image. Clipped to both.
void CopyRect(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h);

// The picture as Format_ARGB32 with its key colour fully transparent, for
// widgets that show a keyed picture on their own ground.
QImage KeyToAlpha(const QImage& picture);

}  // namespace prism
