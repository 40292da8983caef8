// Draws every picture of the game and the editor into the assets directory.
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <set>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "background.h"
#include "bmpwriter.h"
#include "eraseglyph.h"
#include "icowriter.h"
#include "jpegwriter.h"
#include "lettering.h"
#include "stones.h"

using namespace assetgen;

namespace {

constexpr int kThemeSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr double kDenseScales[] = {1.25, 1.5, 2.0, 3.0};

void WriteThemeIcon(const QDir& out, int side) {
  for (const bool editor : {false, true}) {
    const QString name = QStringLiteral("icons/%1-%2.png").arg(editor ? "prismatika-editor" : "prismatika").arg(side);
    if (!DrawThemeIcon(side, editor).save(out.filePath(name), "PNG"))
      throw std::runtime_error("cannot write " + name.toStdString());
  }
}

// The icon theme's sizes; the programs also take the large ones as window icons.
void WriteThemeIcons(const QDir& out) {
  out.mkpath(QStringLiteral("icons"));
  for (const int side : kThemeSides) WriteThemeIcon(out, side);
}

// The window icons for denser screens: each theme size times each scale,
// rounded up, where the theme has no picture of that many pixels already.
void WriteDenseIcons(const QDir& out) {
  std::set<int> sides;
  for (const int side : kThemeSides)
    for (const double scale : kDenseScales) sides.insert(static_cast<int>(std::ceil(side * scale - 1e-6)));
  for (const int side : kThemeSides) sides.erase(side);
  for (const int side : sides) WriteThemeIcon(out, side);
}

void WriteAll(const QDir& out) {
  auto path = [&](const char* name) { return out.filePath(QString::fromLatin1(name)); };
  for (int kind = 1; kind <= 12; ++kind)
    WriteFile(out.filePath(QStringLiteral("Farbe%1.bmp").arg(kind)), EncodeBmp24(DrawStone(kind)));
  WriteFile(path("Ring.bmp"), EncodeBmp24(DrawRing()));
  WriteFile(path("Klein.bmp"), EncodeBmp24(DrawKlein()));
  WriteFile(path("Zahlen.bmp"), EncodeBmp24(DrawDigitStrip()));
  WriteFile(path("Auswertung.bmp"), EncodeBmp24(DrawScorePanel(Wording::German)));
  WriteFile(path("Punktewertung.bmp"), EncodeBmp24(DrawResultPanel(Wording::German)));
  WriteFile(path("ZielImage.bmp"), EncodeBmp24(DrawModeLabel("ZIELBILD", 85)));
  WriteFile(path("StartImage.bmp"), EncodeBmp24(DrawModeLabel("STARTBILD", 106)));
  WriteFile(path("TestImage.bmp"), EncodeBmp24(DrawModeLabel("TESTMODUS", 124)));
  // The English words under the same names, chosen by the programs with the language.
  out.mkpath(QStringLiteral("en"));
  WriteFile(path("en/Auswertung.bmp"), EncodeBmp24(DrawScorePanel(Wording::English)));
  WriteFile(path("en/Punktewertung.bmp"), EncodeBmp24(DrawResultPanel(Wording::English)));
  WriteFile(path("en/ZielImage.bmp"), EncodeBmp24(DrawModeLabel("GOAL", ModeLabelWidth("GOAL", "ZIELBILD", 85))));
  WriteFile(path("en/StartImage.bmp"), EncodeBmp24(DrawModeLabel("START", ModeLabelWidth("START", "STARTBILD", 106))));
  WriteFile(path("en/TestImage.bmp"),
            EncodeBmp24(DrawModeLabel("TEST MODE", ModeLabelWidth("TEST MODE", "TESTMODUS", 124))));
  WriteFile(path("EraseButton.bmp"), EncodeBmp4(kGlyphWidth, kGlyphHeight, DrawEraseGlyph(), kStandardPalette));
  const IconPicture gameIcon = DrawIcon(false);
  WriteFile(path("PrismIcon.ico"), EncodeIcon(gameIcon, gameIcon));
  WriteFile(path("PEditIcon.ico"), EncodeIcon(DrawIcon(true), gameIcon));
  WriteFile(path("Original.jpg"), EncodeJpeg(DrawBackground()));
  WriteThemeIcons(out);
}

void WritePng(const QString& path, const QImage& image) {
  if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

// The same pictures for denser screens, each drawn afresh at its scale into
// a folder of its own ("x2/Farbe1.png"): PNG rather than the 1x bitmaps'
// uncompressed BMP, as the 3x set alone would otherwise add a megabyte to
// each program; the background stays a JPEG.
void WriteScaledSet(const QDir& out, double scale, const QString& folder) {
  out.mkpath(folder + QStringLiteral("/en"));
  auto path = [&](const QString& name) { return out.filePath(folder + QLatin1Char('/') + name); };
  for (int kind = 1; kind <= 12; ++kind) WritePng(path(QStringLiteral("Farbe%1.png").arg(kind)), DrawStone(kind, scale));
  WritePng(path(QStringLiteral("Ring.png")), DrawRing(scale));
  WritePng(path(QStringLiteral("Klein.png")), DrawKlein(scale));
  WritePng(path(QStringLiteral("Zahlen.png")), DrawDigitStrip(scale));
  WritePng(path(QStringLiteral("Auswertung.png")), DrawScorePanel(Wording::German, scale));
  WritePng(path(QStringLiteral("Punktewertung.png")), DrawResultPanel(Wording::German, scale));
  WritePng(path(QStringLiteral("ZielImage.png")), DrawModeLabel("ZIELBILD", 85, scale));
  WritePng(path(QStringLiteral("StartImage.png")), DrawModeLabel("STARTBILD", 106, scale));
  WritePng(path(QStringLiteral("TestImage.png")), DrawModeLabel("TESTMODUS", 124, scale));
  WritePng(path(QStringLiteral("en/Auswertung.png")), DrawScorePanel(Wording::English, scale));
  WritePng(path(QStringLiteral("en/Punktewertung.png")), DrawResultPanel(Wording::English, scale));
  WritePng(path(QStringLiteral("en/ZielImage.png")), DrawModeLabel("GOAL", ModeLabelWidth("GOAL", "ZIELBILD", 85), scale));
  WritePng(path(QStringLiteral("en/StartImage.png")),
           DrawModeLabel("START", ModeLabelWidth("START", "STARTBILD", 106), scale));
  WritePng(path(QStringLiteral("en/TestImage.png")),
           DrawModeLabel("TEST MODE", ModeLabelWidth("TEST MODE", "TESTMODUS", 124), scale));
  WriteFile(path(QStringLiteral("Original.jpg")), EncodeJpeg(DrawBackground(scale)));
  // The erase glyph on its purple key, in the standard colours as at 1x.
  const int cell = EraseGlyphCell(scale);
  const std::vector<std::uint8_t> glyph = DrawEraseGlyph(scale);
  QImage erase(2 * cell, cell, QImage::Format_RGB32);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < 2 * cell; ++x) erase.setPixel(x, y, kStandardPalette[glyph[static_cast<std::size_t>(y * 2 * cell + x)]]);
  WritePng(path(QStringLiteral("EraseButton.png")), erase);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIRECTORY\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) {
    std::fprintf(stderr, "assetgen: no such directory: %s\n", argv[1]);
    return 1;
  }
  try {
    LoadFonts();
    WriteAll(out);
    for (const auto& [scale, folder] : {std::pair{1.25, "x1.25"}, {1.5, "x1.5"}, {2.0, "x2"}, {3.0, "x3"}})
      WriteScaledSet(out, scale, QString::fromLatin1(folder));
    WriteDenseIcons(out);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
