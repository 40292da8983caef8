#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "shared/graphics/jpegdecode.h"
#include "shared/graphics/keyed.h"

namespace prism {

// Every picture of both programs, read once from the embedded assets. The
// bitmaps are Format_RGB32 so that keyed drawing compares whole pixels;
// windows that draw into one (panels, digit strip) take their own copy.
struct Pictures {
  // The screen's device pixel ratio the pictures are drawn for: 1, or a
  // denser set whose every picture is that many times the 1x size (see
  // ScaledPictureSize).
  double ratio = 1.0;
  std::array<QImage, 13> stones;  // [k] is Farbe<k> for k = 1..12; [0] stays null
  QImage ring;
  QImage klein;          // 240 x 20
  QImage zahlen;         // the digit strip, 200 x 14
  QImage auswertung;     // 180 x 135, in PictureSet::All only
  QImage punktewertung;  // 180 x 135, in PictureSet::All only
  QImage zielImage, startImage, testImage;
  QImage eraseGlyph;          // 32 x 16, both cells on the purple key, as stored
  QImage eraseGlyphEnabled;   // left cell, key made transparent (ARGB32)
  QImage eraseGlyphDisabled;  // right cell, key made transparent (ARGB32)
  QImage gameIconImage, editorIconImage;  // 32 x 32 ARGB32, from the 256-colour images
  // The keyed pictures again with their opaque runs, for the board drawing.
  std::array<KeyedSprite, 13> keyedStones;  // [0] stays empty
  KeyedSprite keyedRing;
  KeyedSprite keyedZielImage, keyedStartImage, keyedTestImage;
};

// Which pictures to read: a program's own set leaves the pictures only the
// other program shows null (the game: the editor's mode labels and icon; the
// editor: the name field's erase glyph and the game's icon), and both leave
// out the two score panels, which the one window that shows each reads into a
// bitmap of its own to draw its numbers into (LoadPicture).
enum class PictureSet { All, Game, Editor };

// Loads a set on first use and keeps it until the program ends. Throws
// std::runtime_error naming the picture when one cannot be read.
const Pictures& LoadPictures(PictureSet set = PictureSet::All);
// The same for a screen of device pixel ratio `ratio`: at 1 the set above;
// otherwise every picture composed from the drawn set for that ratio
// (PictureScaleFor), reduced smoothly when the ratio lies between two sets.
// Only that one set is decoded.
const Pictures& LoadPictures(PictureSet set, double ratio);

// The scales the pictures are drawn at besides 1x, as desktops offer them.
inline constexpr std::array<double, 4> kDenseScales = {1.25, 1.5, 2.0, 3.0};
// The drawn set a screen of `ratio` composes from: the nearest at or above
// it (3 for anything denser), 1 for ratios up to 1.
double PictureScaleFor(double ratio);
// Where a picture of the drawn set `scale` is embedded: the 1x name as it is,
// else "x2/Farbe1.png" for "Farbe1.bmp".
QString ScaledAssetName(const QString& fileName, double scale);
// A 1x length at `ratio`, in whole device pixels (rounded up).
int ScaledLength(int pixels, double ratio);
QSize ScaledPictureSize(QSize size1x, double ratio);

// `picture` marked as drawn for a screen of `ratio` (its device pixel ratio).
inline QImage ScreenPicture(QImage picture, double ratio) {
  picture.setDevicePixelRatio(ratio);
  return picture;
}

// The ratio Qt will report for the screen, as far as the environment tells
// before the program connects to the display (QT_SCALE_FACTOR and the first
// of QT_SCREEN_SCALE_FACTORS); 1 when it tells nothing.
double RatioFromEnvironment();

// The ratio pictures are composed for on a screen of device pixel ratio
// `screenRatio`: 1 where the 1x set serves (ratios up to 1), else the ratio.
double PictureRatioFor(double screenRatio);

// The ratio the programs' windows are first composed for: the primary
// screen's, where they open (each window then follows its own screen, see
// FollowScreenRatio). Needs the application object.
double ScreenPictureRatio();

// Starts reading the pictures and decoding the background on a second thread,
// for a program to call before it connects to the display, which keeps the
// first thread waiting anyway; `alsoAhead`, when given, runs on that thread
// afterwards. LoadPictures(set) and MakeHintergrund() then take what it made,
// MakeHintergrund() waiting for all of it when it is not done yet; a picture
// the thread could not read is read again there, and reported.
void PreparePicturesAhead(PictureSet set, std::function<void()> alsoAhead = {},
                          double ratio = RatioFromEnvironment());

// The background PreparePicturesAhead() decoded into Format_RGB32, once; null
// when nothing was prepared or the decoding failed.
QImage TakeBackgroundPreparedAhead();

// The window icons in every theme size, each made on first use: a program
// decodes only its own, and none before it asks. On a denser screen each size
// is drawn from the theme picture of that size times the ratio.
const QIcon& GameWindowIcon();
const QIcon& EditorWindowIcon();
// The sides of the theme pictures drawn only for denser screens: every theme
// size times every scale of kDenseScales that the theme has no picture of.
QList<int> DenseIconSides();

// The erase button's glyph, enabled and disabled, from the 1x cells of
// `pictures` (a game set) and, on a denser screen, from the drawn set at or
// above its ratio, decoded when a button there first draws it.
QIcon EraseGlyphIcon(const Pictures& pictures);

// The board background: the embedded Original.jpg, decoded to 450 x 450 in
// `format` (RGB888 or RGB32). Throws std::runtime_error (German words) when
// the embedded picture cannot be read.
QImage DecodeBackground(QImage::Format format = QImage::Format_RGB888);
// The same at `ratio` (ScaledLength(450, ratio) square), with that device
// pixel ratio set.
QImage DecodeBackground(QImage::Format format, double ratio);

// The file name of a picture of words in the language of this run: the
// English set has the German names under "en/".
QString WordPicture(const QString& fileName);

// One embedded bitmap by file name ("Farbe1.bmp"), as Format_RGB32; throws
// std::runtime_error when it is missing or unreadable.
QImage LoadPicture(const QString& fileName);
// The same picture at `ratio`, ScaledPictureSize of the 1x one, with that
// device pixel ratio set; LoadPicture(fileName) at 1. Pictures on a key
// colour keep it, hard-edged, when reduced between two sets.
QImage LoadPicture(const QString& fileName, double ratio);

// A stored bitmap as Format_RGB32, null when it cannot be read: uncompressed,
// 24 bits per pixel or 4 or 8 with a colour table, as the pictures are.
QImage DecodeBitmap(const QByteArray& bytes);

// The raw bytes of one embedded asset; throws std::runtime_error when missing.
QByteArray AssetBytes(const QString& fileName);

}  // namespace prism
