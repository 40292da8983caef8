// Lays every picture out at 1:1 and enlarged, plus a painted board, into one
// PNG for looking the set over. Not part of the programs.
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "shared/graphics/board.h"
#include "shared/graphics/numbers.h"
#include "shared/graphics/pictures.h"

using namespace prism;

namespace {

// Packs pictures left to right in rows with kGap pixels around them; each row is as tall as its
// tallest picture, and a picture that would cross the right margin starts a new row.
class Sheet {
 public:
  explicit Sheet(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(qRgb(58, 60, 68));
  }
  void Place(const QImage& picture, int scale) {
    const int w = picture.width() * scale, h = picture.height() * scale;
    if (x_ + w > image_.width() - kGap) NewRow();
    // The temporary painter ends with the statement; drawing into a rect of w × h scales the
    // picture by `scale`.
    QPainter(&image_).drawImage(QRect(x_, y_, w, h), picture);
    x_ += w + kGap;
    rowHeight_ = std::max(rowHeight_, h);
  }
  void NewRow() {
    x_ = kGap;
    y_ += rowHeight_ + kGap;
    rowHeight_ = 0;
  }
  const QImage& Image() const { return image_; }

 private:
  static constexpr int kGap = 8;
  QImage image_;
  int x_ = kGap, y_ = kGap, rowHeight_ = 0;
};

// Fills every cell with kind (cell × 5) mod 14, for example cell 3 gets 15 mod 14 = 1, then writes
// kinds 1 to 9 into CellAt(4, 0) to CellAt(4, 8); kinds 10 to 12 all go to CellAt(4, 8), which
// ends up holding 12.
QImage DemoBoard(const Pictures& p) {
  Layout layout;
  for (CellIndex cell = 1; cell <= kCellCount; ++cell) layout[cell] = static_cast<StoneKind>((cell * 5) % 14);
  for (int kind = 1; kind <= 12; ++kind) layout[CellAt(4, kind <= 9 ? kind - 1 : 8)] = static_cast<StoneKind>(kind);
  MoveState rings;
  // Both ring markers are set so the painted board shows each.
  rings.ringPlus = CellAt(2, 4);
  rings.ringMinus = CellAt(2, 2);
  QImage board;
  SpielfeldPaint(board, DecodeBackground(), p, layout, rings);
  return board;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: asset-contact-sheet OUTPUT.png\n");
    return 2;
  }
  // Defaults to the offscreen platform so the tool runs without a display, but a platform the user
  // chose is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const Pictures& p = LoadPictures();

  // Qt images share data until written, so drawing numbers on `panel` leaves p.auswertung
  // untouched.
  QImage panel = p.auswertung, strip = p.zahlen;
  DrawNumber(panel, strip, kMainPatchTop, 7, 11);
  DrawNumber(panel, strip, kMainPatchTop, 2, 38);
  DrawNumber(panel, strip, kMainPatchTop, 1195, 68);
  DrawNumber(panel, strip, kMainPatchTop, 103450, 109);

  // First rows: every picture at 1:1, then the panel with numbers drawn on it.
  Sheet sheet(1500, 1900);
  for (int kind = 1; kind <= 12; ++kind) sheet.Place(p.stones[static_cast<std::size_t>(kind)], 1);
  for (const QImage* picture : {&p.ring, &p.klein, &p.zahlen, &p.zielImage, &p.startImage, &p.testImage,
                                &p.eraseGlyph, &p.gameIconImage, &p.editorIconImage})
    sheet.Place(*picture, 1);
  sheet.Place(p.auswertung, 1);
  sheet.Place(p.punktewertung, 1);
  sheet.Place(panel, 1);
  sheet.NewRow();
  // Then stones and ring at four times, the other pictures at four times, and the panels at twice.
  for (int kind = 1; kind <= 12; ++kind) sheet.Place(p.stones[static_cast<std::size_t>(kind)], 4);
  sheet.Place(p.ring, 4);
  sheet.NewRow();
  for (const QImage* picture : {&p.klein, &p.zahlen, &p.zielImage, &p.startImage, &p.testImage, &p.eraseGlyph,
                                &p.gameIconImage, &p.editorIconImage})
    sheet.Place(*picture, 4);
  sheet.NewRow();
  sheet.Place(p.auswertung, 2);
  sheet.Place(panel, 2);
  QImage board = DemoBoard(p);
  sheet.NewRow();
  sheet.Place(board, 1);
  // A 200 × 200 piece from (20, 20) of the board, shown three times enlarged.
  sheet.Place(board.copy(20, 20, 200, 200), 3);
  // Exit status 1 for a failed save, 2 for wrong usage.
  if (!sheet.Image().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "asset-contact-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
