#include "shared/graphics/pictures.h"

#include <QFile>
#include <stdexcept>

#include "shared/graphics/iconimage.h"

namespace prism {
namespace {

std::span<const std::byte> Span(const QByteArray& bytes) {
  return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QImage IconImage(const QString& fileName) {
  QImage image = DecodeIconImage(Span(AssetBytes(fileName)), 8);
  if (image.isNull()) throw std::runtime_error("Das Bild " + fileName.toStdString() + " ist nicht lesbar.");
  return image;
}

// The icon file's 32-pixel image, which the about box shows, together with the
// theme's other sizes, so that docks and task switchers get a sharp picture.
QIcon WindowIcon(const QImage& icon32, const QString& themeName) {
  QList<QImage> images{icon32};
  for (const int side : {16, 22, 24, 48, 64, 128, 256}) {
    QImage image;
    if (!image.loadFromData(AssetBytes(QStringLiteral("icons/%1-%2.png").arg(themeName).arg(side)), "PNG"))
      throw std::runtime_error("the icon " + themeName.toStdString() + " cannot be read");
    images.append(image.convertToFormat(QImage::Format_ARGB32));
  }
  return IconFromImages(images);
}

Pictures ReadAll() {
  Pictures p;
  for (int kind = 1; kind <= 12; ++kind) p.stones[static_cast<std::size_t>(kind)] = LoadPicture(QStringLiteral("Farbe%1.bmp").arg(kind));
  p.ring = LoadPicture(QStringLiteral("Ring.bmp"));
  p.klein = LoadPicture(QStringLiteral("Klein.bmp"));
  p.zahlen = LoadPicture(QStringLiteral("Zahlen.bmp"));
  p.auswertung = LoadPicture(QStringLiteral("Auswertung.bmp"));
  p.punktewertung = LoadPicture(QStringLiteral("Punktewertung.bmp"));
  p.zielImage = LoadPicture(QStringLiteral("ZielImage.bmp"));
  p.startImage = LoadPicture(QStringLiteral("StartImage.bmp"));
  p.testImage = LoadPicture(QStringLiteral("TestImage.bmp"));
  p.eraseGlyph = LoadPicture(QStringLiteral("EraseButton.bmp"));
  const QImage glyph = KeyToAlpha(p.eraseGlyph);
  p.eraseGlyphEnabled = glyph.copy(0, 0, 16, 16);
  p.eraseGlyphDisabled = glyph.copy(16, 0, 16, 16);
  p.gameIconImage = IconImage(QStringLiteral("PrismIcon.ico"));
  p.editorIconImage = IconImage(QStringLiteral("PEditIcon.ico"));
  p.gameIcon = WindowIcon(p.gameIconImage, QStringLiteral("prismatika"));
  p.editorIcon = WindowIcon(p.editorIconImage, QStringLiteral("prismatika-editor"));
  return p;
}

}  // namespace

QByteArray AssetBytes(const QString& fileName) {
  QFile file(QStringLiteral(":/assets/") + fileName);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Das Bild " + fileName.toStdString() + " fehlt im Programm.");
  return file.readAll();
}

QImage LoadPicture(const QString& fileName) {
  const QByteArray bytes = AssetBytes(fileName);
  QImage image;
  if (!image.loadFromData(bytes, "BMP")) throw std::runtime_error("Das Bild " + fileName.toStdString() + " ist nicht lesbar.");
  return image.convertToFormat(QImage::Format_RGB32);
}

const Pictures& LoadPictures() {
  static const Pictures pictures = ReadAll();
  return pictures;
}

}  // namespace prism
