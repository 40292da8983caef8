/*
 * Turns text from three font files into anti-aliased lettering for the panels, the digit strip and
 * the mode labels. LoadFonts must run first: it fills the file-to-family map that FontFrom reads
 * with at(), which throws for a file that was not registered. Each word is set as a 200-pixel
 * outline, stretched by FitInto into its target box, rasterised by Coverage into per-pixel
 * fractions and blended into the picture by Ink. Mode labels instead threshold the coverage into a
 * mask and shade it as a grey face with a darker edge on the red key.
 */
#include "lettering.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "pixels.h"

namespace assetgen {
namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
};
const char* const kBoldFont = kFontFiles[0];
const char* const kNarrowBoldFont = kFontFiles[1];
const char* const kRegularFont = kFontFiles[2];

std::map<QString, QString>& Families() {
  static std::map<QString, QString> families;
  return families;
}

QFont FontFrom(const char* file) {
  QFont font(Families().at(QString::fromUtf8(file)));
  font.setPixelSize(200);
  // Bold is chosen from the file name, so both bold files are set bold and the regular one normal.
  font.setWeight(QString::fromUtf8(file).contains(QStringLiteral("Bold")) ? QFont::Bold : QFont::Normal);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  return font;
}

// The baseline lies at y 0, so glyph tops lie at negative y; callers rely only on the outline's
// shape and bounding box.
QPainterPath TextPath(const char* fontFile, const QString& text) {
  QPainterPath path;
  path.addText(0, 0, FontFrom(fontFile), text);
  return path;
}

// Stretches the outline so that its bounding box fills `box` exactly.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box) {
  const QRectF from = path.boundingRect();
  QTransform t;
  t.translate(box.left(), box.top());
  // x and y scale independently, so the word's aspect ratio is not kept: bounds of 600 x 150
  // fitted into a 42 x 13 box scale by 0.07 and about 0.087.
  t.scale(box.width() / from.width(), box.height() / from.height());
  t.translate(-from.left(), -from.top());
  return t.map(path);
}

// Fraction of each pixel covered by the path, from a 4x supersampled fill.
std::vector<double> Coverage(const QPainterPath& path, int width, int height) {
  constexpr int kOver = 4;
  QImage canvas(width * kOver, height * kOver, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kOver, kOver);
    painter.fillPath(path, Qt::white);
  }
  std::vector<double> coverage(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int sum = 0;
      for (int sy = 0; sy < kOver; ++sy)
        for (int sx = 0; sx < kOver; ++sx) sum += qAlpha(canvas.pixel(x * kOver + sx, y * kOver + sy));
      // The alpha of the 16 subpixels is summed and divided by 255 * 16, giving 0 for an untouched
      // pixel and 1 for a fully covered one.
      coverage[static_cast<std::size_t>(y * width + x)] = sum / (255.0 * kOver * kOver);
    }
  return coverage;
}

// `coverage` must hold image.width() * image.height() entries, indexed row by row with the image's
// own width.
void Ink(QImage& image, const std::vector<double>& coverage, const Rgb& ink) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const double c = coverage[static_cast<std::size_t>(y * image.width() + x)];
      // Coverage times 1.1 darkens soft edges a little and makes any pixel covered 0.91 or more
      // full ink; a coverage of 0.5 moves the colour 55% of the way to the ink.
      if (c > 0.0) image.setPixel(x, y, ToQRgb(Lerp(FromQRgb(image.pixel(x, y)), ink, std::min(1.0, c * 1.1))));
    }
}

// The width that `word` takes when set as tall and as squeezed as `model`
// is in `modelWidth` pixels.
int MatchedWidth(const char* font, const char* word, const char* model, int modelWidth) {
  const double wordWidth = TextPath(font, QString::fromLatin1(word)).boundingRect().width();
  const double modelNatural = TextPath(font, QString::fromLatin1(model)).boundingRect().width();
  // Both words are measured in the same font, so the ratio carries the model's horizontal squeeze
  // over: a model 70 pixels wide with a natural width of 1260 and a word of natural width 900 give
  // 50.
  return static_cast<int>(std::lround(modelWidth * wordWidth / modelNatural));
}

struct Word {
  const char* text;
  Rgb colour;
  int top, bottom, left, right;  // inclusive pixel rows and columns
  const char* english;           // the same word in the English set
};

constexpr QRgb kPanelGround = qRgb(202, 178, 145);

// The small epsilon keeps an exact product such as 180 * 1.25 = 225 from becoming 226 through
// rounding error; 135 * 1.25 = 168.75 gives 169.
int Scaled(int pixels, double scale) { return static_cast<int>(std::ceil(pixels * scale - 1e-9)); }

QImage DrawPanel(std::initializer_list<Word> words, Wording wording, double scale) {
  QImage panel = NewImage(Scaled(180, scale), Scaled(135, scale), kPanelGround);
  for (const Word& word : words) {
    const bool english = wording == Wording::English;
    const char* text = english ? word.english : word.text;
    // An English word keeps the German one's left edge, height and letter shapes.
    const int width = english ? MatchedWidth(kNarrowBoldFont, text, word.text, word.right + 1 - word.left)
                              : word.right + 1 - word.left;
    // Rows and columns are inclusive, so LEVEL from row 11 to row 23 is 13 rows high; every edge
    // is then multiplied by scale.
    const QRectF box(word.left * scale, word.top * scale, width * scale, (word.bottom + 1 - word.top) * scale);
    // Inset by a hair so the soft edge stays inside the stated rows and columns.
    const QPainterPath path = FitInto(TextPath(kNarrowBoldFont, QString::fromLatin1(text)),
                                      box.adjusted(0.15, 0.15, -0.15, -0.15));
    Ink(panel, Coverage(path, panel.width(), panel.height()), word.colour);
  }
  return panel;
}

constexpr Rgb kBlue{15, 76, 137}, kPurple{124, 6, 124}, kRed{207, 27, 27};

}  // namespace

void LoadFonts() {
  for (const char* file : kFontFiles) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // addApplicationFont returns a negative id on failure, for which the family list is empty as
    // well; only the first family of each file is kept.
    if (id < 0 || families.isEmpty()) throw std::runtime_error(std::string("cannot load font ") + file);
    Families()[QString::fromUtf8(file)] = families.front();
  }
}

QImage DrawDigitStrip(double scale) {
  constexpr int kCell1 = 12;
  // At 1.25 a cell is 15 pixels, the strip 18 high and 250 wide; only the first ten cells get the
  // textured ground and the ink, and the rest stays white.
  const int kCell = Scaled(kCell1, scale), kHeight = Scaled(14, scale), kWidth = Scaled(200, scale);
  const double kGlyphHeight = 13 * scale;
  QImage strip = NewImage(kWidth, kHeight, qRgb(255, 255, 255));
  // Fixed seed, so the ground texture is the same on every run: each pixel's channels are shifted
  // together by -2..2, taken from Next() % 5.
  SplitMix random(0x5a41484c454eull);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < 10 * kCell; ++x) {
      const int wobble = static_cast<int>(random.Next() % 5) - 2;
      strip.setPixel(x, y, qRgb(199 + wobble, 175 + wobble, 143 + wobble));
    }

  // Every digit shares the scale of the flat-topped "7": top at row 0, base under row 12.
  const QRectF seven = TextPath(kRegularFont, QStringLiteral("7")).boundingRect();
  // One factor for every digit. Translating each by -seven.top puts the 7's top on row 0 and every
  // digit on the same baseline.
  const double glyphScale = kGlyphHeight / seven.height();
  const double squeeze = 1.0;
  constexpr Rgb kInk{2, 2, 2};
  std::vector<double> coverage(static_cast<std::size_t>(kWidth * kHeight), 0.0);
  for (int digit = 0; digit <= 9; ++digit) {
    if (digit == 1) {
      // A plain two-pixel stroke, centred in its cell.
      for (int y = 0; y < std::lround(kGlyphHeight); ++y)
        for (int x = kCell + Scaled(5, scale); x < kCell + Scaled(7, scale); ++x)
          coverage[static_cast<std::size_t>(y * kWidth + x)] = 1.0;
      continue;
    }
    const QPainterPath glyph = TextPath(kRegularFont, QString::number(digit));
    const QRectF bounds = glyph.boundingRect();
    QTransform t;
    const double width = bounds.width() * glyphScale * squeeze;
    t.translate(digit * kCell + (kCell - width) / 2.0, 0.0);
    t.scale(glyphScale * squeeze, glyphScale);
    t.translate(-bounds.left(), -seven.top());
    const std::vector<double> one = Coverage(t.map(glyph), kWidth, kHeight);
    // Max rather than sum, so soft edges of neighbouring digits that touch never add up to more
    // than full coverage.
    for (std::size_t i = 0; i < one.size(); ++i) coverage[i] = std::max(coverage[i], one[i]);
  }
  QImage cells = strip.copy(0, 0, 10 * kCell, kHeight);
  // Repacked to the cells' width because Ink indexes by the image's own width; any coverage right
  // of the ten cells is dropped here.
  std::vector<double> cellCoverage(static_cast<std::size_t>(10 * kCell * kHeight));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < 10 * kCell; ++x)
      cellCoverage[static_cast<std::size_t>(y * 10 * kCell + x)] = coverage[static_cast<std::size_t>(y * kWidth + x)];
  Ink(cells, cellCoverage, kInk);
  QPainter(&strip).drawImage(0, 0, cells);
  return strip;
}

QImage DrawScorePanel(Wording wording, double scale) {
  return DrawPanel({
      {"LEVEL", kBlue, 11, 23, 8, 49, "LEVEL"},
      {"VERSUCH", {9, 69, 9}, 39, 52, 8, 77, "ATTEMPT"},
      {"PUNKTE", kPurple, 67, 80, 7, 66, "POINTS"},
      {"GESAMT", kRed, 109, 122, 7, 69, "TOTAL"},
  }, wording, scale);
}

QImage DrawResultPanel(Wording wording, double scale) {
  return DrawPanel({
      {"LEVEL", kBlue, 11, 23, 13, 54, "LEVEL"},
      {"PUNKTE", kPurple, 47, 59, 13, 72, "POINTS"},
      {"BONUS", {5, 64, 5}, 74, 87, 13, 66, "BONUS"},
      {"GESAMT", kRed, 109, 122, 12, 74, "TOTAL"},
  }, wording, scale);
}

int ModeLabelWidth(const char* word, const char* germanWord, int germanWidth) {
  return MatchedWidth(kBoldFont, word, germanWord, germanWidth);
}

QImage DrawModeLabel(const char* word, int width1, double scale) {
  const int kHeight = Scaled(16, scale), width = Scaled(width1, scale);
  // Stretched to 16 pixels the bold face still sets strokes of three: too
  // thin for a face framed by its edge, so every stroke is thickened a little.
  constexpr double kEmbolden = 1.0;
  QPainterPath path = TextPath(kBoldFont, QString::fromLatin1(word));
  const QRectF natural = path.boundingRect();
  QPainterPathStroker stroker;
  // kHeight / natural.height is vertical pixels per font unit. The stroke therefore adds about
  // kEmbolden * scale pixels of height after fitting, 1 at 1x and 2 at 2x, while its horizontal
  // share follows the label's own width scale.
  stroker.setWidth(kEmbolden * scale / (kHeight / natural.height()));
  stroker.setJoinStyle(Qt::MiterJoin);
  // Uniting and simplifying merges the stroke with the letters into one outline without overlaps,
  // so it fills solid. Fitting comes afterwards, so the thickened letters fill the label exactly.
  path = path.united(stroker.createStroke(path)).simplified();
  path = FitInto(path, QRectF(0, 0, width, kHeight));
  const std::vector<double> coverage = Coverage(path, width, kHeight);
  std::vector<bool> letter(coverage.size());
  // Half coverage splits face from key, giving hard edges with no colour mixed into the key.
  for (std::size_t i = 0; i < coverage.size(); ++i) letter[i] = coverage[i] >= 0.5;
  // The key is read from the bottom-left pixel, so it must stay red.
  letter[static_cast<std::size_t>((kHeight - 1) * width)] = false;

  auto at = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < kHeight && letter[static_cast<std::size_t>(y * width + x)];
  };
  QImage image = NewImage(width, kHeight, kKeyRed);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < width; ++x) {
      if (!at(x, y)) continue;
      // The face, framed on every side by the darker edge.
      // As wide as one pixel of the 1x label.
      const int reach = std::max(1, static_cast<int>(std::lround(scale)));
      bool edge = false;
      // A face pixel is edge if any pixel up to reach steps away along the two axes is not letter,
      // including positions off the label; edges are grey 163, the inner face 198.
      for (int d = 1; d <= reach; ++d) edge |= !at(x - d, y) || !at(x + d, y) || !at(x, y - d) || !at(x, y + d);
      const int grey = edge ? 163 : 198;
      image.setPixel(x, y, qRgb(grey, grey, grey));
    }
  return image;
}

}  // namespace assetgen
