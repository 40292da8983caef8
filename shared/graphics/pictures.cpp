#include "shared/graphics/pictures.h"

#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <exception>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <png.h>

#include "shared/graphics/iconimage.h"
#include "shared/language/language.h"

namespace prism {
namespace {

std::span<const std::byte> Span(const QByteArray& bytes) {
  return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// A PNG of the program's own, by libpng rather than Qt's image reader. The
// reader first offers the data to every image format plugin, loading them
// and their libraries (the JPEG one would keep the background's decoder
// resident all run), and asks QCoreApplication for the plugin folders,
// which the pictures read ahead must not do while the application is still
// being made on the main thread.
QImage DecodePng(const QByteArray& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<std::size_t>(bytes.size()))) return {};
  if (png.width == 0 || png.width > 4096 || png.height == 0 || png.height > 4096) {
    png_image_free(&png);
    return {};
  }
  // Format_ARGB32 is B, G, R, A in memory, straight alpha, as libpng's BGRA.
  png.format = PNG_FORMAT_BGRA;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  return image;
}

QImage IconImage(const QString& fileName) {
  QImage image = DecodeIconImage(Span(AssetBytes(fileName)), 8);
  if (image.isNull()) throw std::runtime_error(Translate("Pictures", "Das Bild %1 ist nicht lesbar.").arg(fileName).toStdString());
  return image;
}

// The size a PNG says it is, from its header; empty when it is no PNG.
QSize PngSize(const QByteArray& png) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\nxxxxIHDR";
  if (png.size() < 24) return {};
  for (int i = 0; i < 16; ++i)
    if ((i < 8 || i >= 12) && png[i] != kSignature[i]) return {};
  const auto big = [&png](int at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uchar>(png[at + i]);
    return static_cast<int>(value);
  };
  return {big(16), big(20)};
}

constexpr int kThemeIconSides[] = {16, 22, 24, 48, 64, 128, 256};

// The theme picture of `side` pixels, null when it cannot be read.
QImage ThemeIcon(const QString& themeName, int side) {
  QImage image;
  try {
    image = DecodePng(AssetBytes(QStringLiteral("icons/%1-%2.png").arg(themeName).arg(side)));
  } catch (const std::runtime_error&) {
    return {};
  }
  return image;
}

// The icon file's 32-pixel image, which the about box shows, together with the
// theme's other sizes, so that docks and task switchers get a sharp picture,
// and each of those sizes drawn for the denser screens (DenseIconSides). The
// theme pictures are decoded only when the desktop asks for them; the dense
// ones are not even looked at before a denser screen asks.
QIcon WindowIcon(const QImage& icon32, const QString& themeName) {
  QList<IconPicture> pictures{{icon32.size(), [icon32] { return icon32; }}};
  for (const int side : kThemeIconSides) {
    const QString name = QStringLiteral("icons/%1-%2.png").arg(themeName).arg(side);
    if (PngSize(AssetBytes(name)) != QSize(side, side))
      throw std::runtime_error(Translate("Pictures", "Das Symbol %1 ist nicht lesbar.").arg(themeName).toStdString());
    pictures.append({QSize(side, side), [themeName, side] { return ThemeIcon(themeName, side); }});
  }
  for (const int side : DenseIconSides())
    pictures.append({QSize(side, side), [themeName, side] { return ThemeIcon(themeName, side); }, QIcon::Normal, true});
  return IconFromPictures(std::move(pictures));
}

std::uint32_t Little(const uchar* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

Pictures ReadAll(PictureSet set, double ratio = 1.0) {
  const bool game = set != PictureSet::Editor, editor = set != PictureSet::Game;
  const auto LoadPicture = [ratio](const QString& fileName) { return prism::LoadPicture(fileName, ratio); };
  Pictures p;
  p.ratio = ratio;
  for (int kind = 1; kind <= 12; ++kind) p.stones[static_cast<std::size_t>(kind)] = LoadPicture(QStringLiteral("Farbe%1.bmp").arg(kind));
  p.ring = LoadPicture(QStringLiteral("Ring.bmp"));
  for (std::size_t kind = 1; kind <= 12; ++kind) p.keyedStones[kind] = KeyedSprite(p.stones[kind]);
  p.keyedRing = KeyedSprite(p.ring);
  p.klein = LoadPicture(QStringLiteral("Klein.bmp"));
  p.zahlen = LoadPicture(QStringLiteral("Zahlen.bmp"));
  if (set == PictureSet::All) {
    p.auswertung = LoadPicture(WordPicture(QStringLiteral("Auswertung.bmp")));
    p.punktewertung = LoadPicture(WordPicture(QStringLiteral("Punktewertung.bmp")));
  }
  if (game) {
    // A button's icon, which Qt draws at the screen's scale itself.
    p.eraseGlyph = prism::LoadPicture(QStringLiteral("EraseButton.bmp"));
    const QImage glyph = KeyToAlpha(p.eraseGlyph);
    p.eraseGlyphEnabled = glyph.copy(0, 0, 16, 16);
    p.eraseGlyphDisabled = glyph.copy(16, 0, 16, 16);
    p.gameIconImage = IconImage(QStringLiteral("PrismIcon.ico"));
  }
  if (editor) {
    p.zielImage = LoadPicture(WordPicture(QStringLiteral("ZielImage.bmp")));
    p.startImage = LoadPicture(WordPicture(QStringLiteral("StartImage.bmp")));
    p.testImage = LoadPicture(WordPicture(QStringLiteral("TestImage.bmp")));
    p.keyedZielImage = KeyedSprite(p.zielImage);
    p.keyedStartImage = KeyedSprite(p.startImage);
    p.keyedTestImage = KeyedSprite(p.testImage);
    p.editorIconImage = IconImage(QStringLiteral("PEditIcon.ico"));
  }
  return p;
}

// The width and height a stored 1x bitmap declares, from its header alone.
QSize BitmapSize(const QByteArray& bytes) {
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const auto height = static_cast<std::int32_t>(Little(data + 22, 4));
  return {static_cast<int>(Little(data + 18, 4)), height < 0 ? -height : height};
}

bool OnKeyColour(const QString& fileName) {
  static const QStringList keyed = {QStringLiteral("Ring.bmp"), QStringLiteral("ZielImage.bmp"),
                                    QStringLiteral("StartImage.bmp"), QStringLiteral("TestImage.bmp"),
                                    QStringLiteral("EraseButton.bmp")};
  const QString base = fileName.section(QLatin1Char('/'), -1);
  return keyed.contains(base) || (base.startsWith(QStringLiteral("Farbe")) && base.endsWith(QStringLiteral(".bmp")));
}

// A picture on a key colour reduced smoothly: the key is made see-through
// first, so that no key colour mixes into an edge, and the result is keyed
// again where it is more than half covered.
QImage ReduceKeyed(const QImage& picture, QSize size) {
  const QRgb key = KeyColour(picture);
  const QImage reduced = KeyToAlpha(picture)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
  QImage out(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(reduced.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const QRgb colour = in[x] | 0xff000000u;
      row[x] = qAlpha(in[x]) < 128 ? key : colour == key ? (colour ^ 0x00010000u) : colour;
    }
  }
  // The key is read from the bottom-left pixel.
  out.setPixel(0, size.height() - 1, key);
  return out;
}

QImage Reduced(QImage picture, QSize size, bool keyed) {
  if (picture.size() == size) return picture;
  if (keyed) return ReduceKeyed(picture, size);
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

double PictureScaleFor(double ratio) {
  if (ratio <= 1.0 + 1e-6) return 1.0;
  for (const double scale : kDenseScales)
    if (ratio <= scale + 1e-6) return scale;
  return kDenseScales.back();
}

QString ScaledAssetName(const QString& fileName, double scale) {
  if (scale == 1.0) return fileName;
  QString name = fileName;
  if (name.endsWith(QStringLiteral(".bmp"))) name = name.left(name.size() - 4) + QStringLiteral(".png");
  return QStringLiteral("x%1/").arg(scale) + name;
}

int ScaledLength(int pixels, double ratio) {
  return static_cast<int>(std::ceil(pixels * ratio - 1e-6));
}

QSize ScaledPictureSize(QSize size1x, double ratio) {
  return {ScaledLength(size1x.width(), ratio), ScaledLength(size1x.height(), ratio)};
}

double RatioFromEnvironment() {
  bool ok = false;
  double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (!ok || ratio <= 0) ratio = 1.0;
  // "1.5" or "HDMI-1=1.5;DP-1=2": the first screen's factor.
  const QString screens = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").section(QLatin1Char(';'), 0, 0);
  const double screen = screens.section(QLatin1Char('='), -1).toDouble(&ok);
  if (ok && screen > 0) ratio *= screen;
  return ratio;
}

double PictureRatioFor(double screenRatio) { return PictureScaleFor(screenRatio) == 1.0 ? 1.0 : screenRatio; }

double ScreenPictureRatio() {
  const QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
  return PictureRatioFor(screen ? screen->devicePixelRatio() : 1.0);
}

QImage LoadPicture(const QString& fileName, double ratio) {
  const double scale = PictureScaleFor(ratio);
  if (scale == 1.0) return LoadPicture(fileName);
  const QString name = ScaledAssetName(fileName, scale);
  QImage image = DecodePng(AssetBytes(name));
  if (image.isNull())
    throw std::runtime_error(Translate("Pictures", "Das Bild %1 ist nicht lesbar.").arg(name).toStdString());
  const QSize wanted = ScaledPictureSize(BitmapSize(AssetBytes(fileName)), ratio);
  image = Reduced(image.convertToFormat(QImage::Format_RGB32), wanted, OnKeyColour(fileName));
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage DecodeBackground(QImage::Format format, double ratio) {
  const double scale = PictureScaleFor(ratio);
  if (scale == 1.0) return DecodeBackground(format);
  const QString name = ScaledAssetName(QStringLiteral("Original.jpg"), scale);
  QByteArray bytes;
  try {
    bytes = AssetBytes(name);
  } catch (const std::runtime_error&) {
    throw std::runtime_error(Translate("Pictures", "Das Hintergrundbild fehlt im Programm.").toStdString());
  }
  std::string error;
  const int side = ScaledLength(kBackgroundSize.width(), scale);
  QImage image = DecodeJpeg(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                            QSize(side, side), &error, format);
  if (image.isNull()) throw std::runtime_error(Translate("Pictures", "Das Hintergrundbild ist nicht lesbar: %1").arg(QString::fromStdString(error)).toStdString());
  const int wanted = ScaledLength(kBackgroundSize.width(), ratio);
  if (wanted != side)
    image = image.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format);
  image.setDevicePixelRatio(ratio);
  return image;
}

const Pictures& LoadPictures(PictureSet set, double ratio) {
  if (PictureScaleFor(ratio) == 1.0) return LoadPictures(set);
  static std::mutex mutex;
  static std::map<std::pair<PictureSet, double>, Pictures> loaded;
  const std::lock_guard lock(mutex);
  const auto key = std::pair(set, ratio);
  auto found = loaded.find(key);
  if (found == loaded.end()) found = loaded.emplace(key, ReadAll(set, ratio)).first;
  return found->second;
}

QList<int> DenseIconSides() {
  static constexpr int kAllThemeSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
  QList<int> sides;
  for (const int side : kAllThemeSides)
    for (const double scale : kDenseScales) {
      const int dense = ScaledLength(side, scale);
      const bool drawnAt1x = std::find(std::begin(kAllThemeSides), std::end(kAllThemeSides), dense) != std::end(kAllThemeSides);
      if (!drawnAt1x && !sides.contains(dense)) sides.append(dense);
    }
  std::sort(sides.begin(), sides.end());
  return sides;
}

QIcon EraseGlyphIcon(const Pictures& pictures) {
  QList<IconPicture> glyphs{{pictures.eraseGlyphEnabled.size(), [image = pictures.eraseGlyphEnabled] { return image; }},
                            {pictures.eraseGlyphDisabled.size(), [image = pictures.eraseGlyphDisabled] { return image; },
                             QIcon::Disabled}};
  for (const double scale : kDenseScales) {
    // Both cells come from one decoding, made when a button of that
    // density first draws either.
    const auto strip = MadeOnce([scale] {
      try {
        return KeyToAlpha(LoadPicture(QStringLiteral("EraseButton.bmp"), scale));
      } catch (const std::runtime_error&) {
        return QImage();
      }
    });
    const int cell = ScaledLength(pictures.eraseGlyphEnabled.width(), scale);
    for (const bool enabled : {true, false})
      glyphs.append({QSize(cell, cell),
                     [strip, cell, enabled] {
                       QImage glyph = strip().copy(enabled ? 0 : cell, 0, cell, cell);
                       glyph.setDevicePixelRatio(1.0);
                       return glyph;
                     },
                     enabled ? QIcon::Normal : QIcon::Disabled, true});
  }
  return IconFromPictures(std::move(glyphs));
}

const QIcon& GameWindowIcon() {
  static const QIcon icon = WindowIcon(LoadPictures(PictureSet::Game).gameIconImage, QStringLiteral("prismatika"));
  return icon;
}

const QIcon& EditorWindowIcon() {
  static const QIcon icon = WindowIcon(LoadPictures(PictureSet::Editor).editorIconImage, QStringLiteral("prismatika-editor"));
  return icon;
}

QByteArray AssetBytes(const QString& fileName) {
  // The assets are embedded uncompressed: read in place, not copied.
  const QResource resource(QStringLiteral(":/assets/") + fileName);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size()));
  // No QFile here: the pictures may be read on a thread that Qt knows nothing of.
  QByteArray bytes = resource.isValid() ? resource.uncompressedData() : QByteArray();
  if (bytes.isEmpty()) throw std::runtime_error(Translate("Pictures", "Das Bild %1 fehlt im Programm.").arg(fileName).toStdString());
  return bytes;
}

QImage DecodeBackground(QImage::Format format) {
  QByteArray bytes;
  try {
    bytes = AssetBytes(QStringLiteral("Original.jpg"));
  } catch (const std::runtime_error&) {
    throw std::runtime_error(Translate("Pictures", "Das Hintergrundbild fehlt im Programm.").toStdString());
  }
  std::string error;
  QImage image = DecodeJpeg(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                            kBackgroundSize, &error, format);
  if (image.isNull()) throw std::runtime_error(Translate("Pictures", "Das Hintergrundbild ist nicht lesbar: %1").arg(QString::fromStdString(error)).toStdString());
  return image;
}

// The bitmaps as stored (uncompressed, 24 bits per pixel or 4 or 8 with a
// colour table; bottom-up or top-down) straight into Format_RGB32, in one
// pass and without Qt's image reader; null for any other kind of bitmap.
QImage DecodeBitmap(const QByteArray& bytes) {
  constexpr int kFileHeader = 14, kInfoHeader = 40;
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t offset = Little(data + 10, 4), infoSize = Little(data + 14, 4);
  const auto width = static_cast<std::int32_t>(Little(data + 18, 4));
  const auto signedHeight = static_cast<std::int32_t>(Little(data + 22, 4));
  const int bits = static_cast<int>(Little(data + 28, 2));
  if (infoSize < kInfoHeader || Little(data + 26, 2) != 1 || (bits != 24 && bits != 8 && bits != 4) ||
      Little(data + 30, 4) != 0)
    return {};
  if (width <= 0 || width > 4096 || signedHeight == 0 || signedHeight < -4096 || signedHeight > 4096) return {};
  const int height = signedHeight < 0 ? -signedHeight : signedHeight;
  const qsizetype stride = (static_cast<qsizetype>(width) * bits + 31) / 32 * 4;
  if (offset > static_cast<std::uint32_t>(size) || size - offset < stride * height) return {};
  // The colour table follows the info header: B, G, R, unused per entry.
  QRgb palette[256] = {};
  if (bits != 24) {
    const std::uint32_t declared = Little(data + 46, 4);
    const std::uint32_t colours = declared == 0 ? 1u << bits : declared;
    const std::uint64_t table = kFileHeader + static_cast<std::uint64_t>(infoSize);
    if (colours > (1u << bits) || table + colours * 4 > offset) return {};
    for (std::uint32_t i = 0; i < colours; ++i) {
      const uchar* entry = data + table + i * 4;
      palette[i] = qRgb(entry[2], entry[1], entry[0]);
    }
  }
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < height; ++y) {
    const uchar* in = data + offset + stride * (signedHeight < 0 ? y : height - 1 - y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (bits == 24) {
      for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    } else if (bits == 8) {
      for (int x = 0; x < width; ++x) out[x] = palette[in[x]];
    } else {
      for (int x = 0; x < width; ++x) out[x] = palette[(in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0f];
    }
  }
  return image;
}

QString WordPicture(const QString& fileName) {
  return ProgramLanguage() == Language::English ? QStringLiteral("en/") + fileName : fileName;
}

QImage LoadPicture(const QString& fileName) {
  QImage image = DecodeBitmap(AssetBytes(fileName));
  if (image.isNull()) throw std::runtime_error(Translate("Pictures", "Das Bild %1 ist nicht lesbar.").arg(fileName).toStdString());
  return image;
}

const Pictures& LoadPictures(PictureSet set) {
  switch (set) {
    case PictureSet::Game: {
      static const Pictures game = ReadAll(set);
      return game;
    }
    case PictureSet::Editor: {
      static const Pictures editor = ReadAll(set);
      return editor;
    }
    case PictureSet::All:
      break;
  }
  static const Pictures all = ReadAll(PictureSet::All);
  return all;
}

namespace {

std::future<QImage>& BackgroundAhead() {
  static std::future<QImage> background;
  return background;
}

}  // namespace

void PreparePicturesAhead(PictureSet set, std::function<void()> alsoAhead, double ratio) {
  // Qt takes the first thread that asks for its thread data as the main one.
  QThread::currentThread();
  BackgroundAhead() = std::async(std::launch::async, [set, ratio, alsoAhead = std::move(alsoAhead)]() -> QImage {
    // The pictures first: the program needs them before the background.
    // Failures are left for the program's own calls, which report them.
    QImage background;
    try {
      LoadPictures(set, ratio);
      background = DecodeBackground(QImage::Format_RGB32, ratio);
    } catch (const std::exception&) {
    }
    if (alsoAhead) alsoAhead();
    return background;
  });
}

QImage TakeBackgroundPreparedAhead() {
  std::future<QImage>& background = BackgroundAhead();
  return background.valid() ? background.get() : QImage();
}

}  // namespace prism
