// Draws every picture of the game and the editor into the assets directory.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "background.h"
#include "bmpwriter.h"
#include "eraseglyph.h"
#include "icowriter.h"
#include "jpegwriter.h"
#include "lettering.h"
#include "stones.h"

using namespace assetgen;

namespace {

// The icon theme's sizes; the programs also take the large ones as window icons.
void WriteThemeIcons(const QDir& out) {
  out.mkpath(QStringLiteral("icons"));
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
    for (const bool editor : {false, true}) {
      const QString name = QStringLiteral("icons/%1-%2.png").arg(editor ? "prismatika-editor" : "prismatika").arg(side);
      if (!DrawThemeIcon(side, editor).save(out.filePath(name), "PNG"))
        throw std::runtime_error("cannot write " + name.toStdString());
    }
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
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
