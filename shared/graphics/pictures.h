#pragma once

#include <QIcon>
#include <QImage>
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

// Starts reading the pictures and decoding the background on a second thread,
// for a program to call before it connects to the display, which keeps the
// first thread waiting anyway; `alsoAhead`, when given, runs on that thread
// afterwards. LoadPictures(set) and MakeHintergrund() then take what it made,
// MakeHintergrund() waiting for all of it when it is not done yet; a picture
// the thread could not read is read again there, and reported.
void PreparePicturesAhead(PictureSet set, std::function<void()> alsoAhead = {});

// The background PreparePicturesAhead() decoded into Format_RGB32, once; null
// when nothing was prepared or the decoding failed.
QImage TakeBackgroundPreparedAhead();

// The window icons in every theme size, each made on first use: a program
// decodes only its own, and none before it asks.
const QIcon& GameWindowIcon();
const QIcon& EditorWindowIcon();

// The board background: the embedded Original.jpg, decoded to 450 x 450 in
// `format` (RGB888 or RGB32). Throws std::runtime_error (German words) when
// the embedded picture cannot be read.
QImage DecodeBackground(QImage::Format format = QImage::Format_RGB888);

// The file name of a picture of words in the language of this run: the
// English set has the German names under "en/".
QString WordPicture(const QString& fileName);

// One embedded bitmap by file name ("Farbe1.bmp"), as Format_RGB32; throws
// std::runtime_error when it is missing or unreadable.
QImage LoadPicture(const QString& fileName);

// A stored bitmap as Format_RGB32, null when it cannot be read. Uncompressed
// 24-bit bitmaps, as all but one of the pictures are, are read directly.
QImage DecodeBitmap(const QByteArray& bytes);

// The raw bytes of one embedded asset; throws std::runtime_error when missing.
QByteArray AssetBytes(const QString& fileName);

}  // namespace prism
