// The stored files themselves: formats, depths and headers.
#include <gtest/gtest.h>

#include <algorithm>

#include <QBuffer>
#include <QImage>
#include <set>

#include "asset_support.h"
#include "shared/graphics/iconimage.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

// One parameter row: the asset's path without ".bmp", which may include a language folder such as
// "en/", and the width and height its header must declare.
struct BitmapCase {
  const char* name;
  int width, height;
};

class BitmapFileTest : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFileTest, IsUncompressed24BitAtItsSize) {
  const BitmapCase c = GetParam();
  const QByteArray bmp = AssetFile(QString::fromLatin1(c.name) + ".bmp");
  // 54 bytes is the 14-byte file header plus the 40-byte info header; every field read below lies
  // inside them.
  ASSERT_GE(bmp.size(), 54);
  EXPECT_EQ(bmp.left(2), QByteArray("BM"));
  // Offset 14 is the info header's size (40), 18 and 22 the width and height, 28 the bits per
  // pixel, and 30 the compression, where 0 means none.
  EXPECT_EQ(Le(bmp, 14, 4), 40u);
  EXPECT_EQ(Le(bmp, 18, 4), static_cast<std::uint32_t>(c.width));
  EXPECT_EQ(Le(bmp, 22, 4), static_cast<std::uint32_t>(c.height));
  EXPECT_EQ(Le(bmp, 28, 2), 24u);
  EXPECT_EQ(Le(bmp, 30, 4), 0u);
  // Each 24-bit row is padded to a multiple of four bytes: width 85 gives 255 bytes, rounded up to
  // 256; width 106 gives 318, rounded up to 320.
  const std::uint32_t stride = (static_cast<std::uint32_t>(c.width) * 3 + 3) & ~3u;
  // The pixel data offset plus all padded rows must equal the file size exactly, so no trailing
  // bytes are allowed.
  EXPECT_EQ(Le(bmp, 10, 4) + stride * static_cast<std::uint32_t>(c.height), static_cast<std::uint32_t>(bmp.size()));
}

TEST_P(BitmapFileTest, EmbeddedCopyMatchesTheFile) {
  const QString name = QString::fromLatin1(GetParam().name) + ".bmp";
  // The bytes the program gets from AssetBytes must match the file on disk byte for byte.
  EXPECT_EQ(AssetBytes(name), AssetFile(name));
}

// The programs read these bitmaps with their own short decoder; it must give
// exactly the pixels of Qt's reader, including the rows' padding and order.
TEST_P(BitmapFileTest, LoadsTheSamePixelsAsQtsReader) {
  const QString name = QString::fromLatin1(GetParam().name) + ".bmp";
  QImage reference;
  ASSERT_TRUE(reference.loadFromData(AssetFile(name), "BMP"));
  const QImage loaded = LoadPicture(name);
  // LoadPicture always hands back 32-bit RGB, so Qt's image is converted before the comparison.
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded, reference.convertToFormat(QImage::Format_RGB32));
}

TEST(BitmapDecoding, TopDownAndPaletteBitmapsLoadToo) {
  // A top-down copy of Klein: negative height, rows in reading order.
  QByteArray topDown = AssetFile("Klein.bmp");
  // Klein is stored bottom-up with a positive height, so the rows are reversed and the height is
  // negated to build a top-down file with the same pixels.
  const std::uint32_t offset = Le(topDown, 10, 4), width = Le(topDown, 18, 4), height = Le(topDown, 22, 4);
  const std::uint32_t stride = (width * 3 + 3) & ~3u;
  QByteArray flipped = topDown.left(static_cast<qsizetype>(offset));
  // y runs from height-1 down to 0: the last stored row, which is the top of the picture, is
  // appended first.
  for (std::uint32_t y = height; y-- > 0;) flipped += topDown.mid(static_cast<qsizetype>(offset + y * stride), stride);
  // This is the two's complement of the height: height 20 becomes 0xFFFFFFEC.
  const auto minusHeight = static_cast<std::uint32_t>(-static_cast<std::int32_t>(height));
  // Writes the negated height little-endian over the height field at offset 22.
  for (int i = 0; i < 4; ++i) flipped[22 + i] = static_cast<char>((minusHeight >> (8 * i)) & 0xff);
  QImage reference;
  ASSERT_TRUE(reference.loadFromData(flipped, "BMP"));
  EXPECT_EQ(DecodeBitmap(flipped), reference.convertToFormat(QImage::Format_RGB32));
  // The top-down file must also equal the bottom-up original, so the row order is handled and not
  // just copied.
  EXPECT_EQ(DecodeBitmap(flipped), LoadPicture("Klein.bmp"));
  // The 16-colour erase glyph, and Klein in 256 colours as Qt's writer stores it.
  QImage glyph;
  ASSERT_TRUE(glyph.loadFromData(AssetFile("EraseButton.bmp"), "BMP"));
  EXPECT_EQ(LoadPicture("EraseButton.bmp"), glyph.convertToFormat(QImage::Format_RGB32));
  QByteArray eightBit;
  QBuffer buffer(&eightBit);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  // Qt writes an Indexed8 image as an 8-bit palette bitmap; the assert on offset 28 makes sure of
  // this before the decoder is compared.
  ASSERT_TRUE(LoadPicture("Klein.bmp").convertToFormat(QImage::Format_Indexed8).save(&buffer, "BMP"));
  ASSERT_EQ(Le(eightBit, 28, 2), 8u);
  ASSERT_TRUE(reference.loadFromData(eightBit, "BMP"));
  EXPECT_EQ(DecodeBitmap(eightBit), reference.convertToFormat(QImage::Format_RGB32));
}

TEST(BitmapDecoding, RefusesWhatItCannotReadWhole) {
  const QByteArray glyph = AssetFile("EraseButton.bmp");
  // Returns a copy of the glyph with `bytes` bytes at offset `at` overwritten by `value`,
  // little-endian.
  const auto with = [&glyph](int at, int bytes, std::uint32_t value) {
    QByteArray changed = glyph;
    for (int i = 0; i < bytes; ++i) changed[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return changed;
  };
  // More colours than the depth allows, a table running into the pixels,
  // run-length compression, a depth it does not read, and cut short.
  EXPECT_TRUE(DecodeBitmap(with(46, 4, 17)).isNull());
  // A pixel offset of 62 would start the pixels inside the 64-byte colour table that begins at 54.
  EXPECT_TRUE(DecodeBitmap(with(10, 4, 54 + 8)).isNull());
  // Compression 2 is the 4-bit run-length form.
  EXPECT_TRUE(DecodeBitmap(with(30, 4, 2)).isNull());
  EXPECT_TRUE(DecodeBitmap(with(28, 2, 16)).isNull());
  // One byte short of the last pixel row.
  EXPECT_TRUE(DecodeBitmap(glyph.left(glyph.size() - 1)).isNull());
  // The unaltered glyph decodes, so each refusal above comes from its single change.
  EXPECT_FALSE(DecodeBitmap(glyph).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Assets, BitmapFileTest,
    ::testing::Values(BitmapCase{"Farbe1", 40, 40}, BitmapCase{"Farbe2", 40, 40}, BitmapCase{"Farbe3", 40, 40},
                      BitmapCase{"Farbe4", 40, 40}, BitmapCase{"Farbe5", 40, 40}, BitmapCase{"Farbe6", 40, 40},
                      BitmapCase{"Farbe7", 40, 40}, BitmapCase{"Farbe8", 40, 40}, BitmapCase{"Farbe9", 40, 40},
                      BitmapCase{"Farbe10", 40, 40}, BitmapCase{"Farbe11", 40, 40}, BitmapCase{"Farbe12", 40, 40},
                      BitmapCase{"Ring", 40, 40}, BitmapCase{"Klein", 240, 20}, BitmapCase{"Zahlen", 200, 14},
                      BitmapCase{"Auswertung", 180, 135}, BitmapCase{"Punktewertung", 180, 135},
                      BitmapCase{"ZielImage", 85, 16}, BitmapCase{"StartImage", 106, 16},
                      BitmapCase{"TestImage", 124, 16},
                      // The English words, chosen with the language, in the same form.
                      BitmapCase{"en/Auswertung", 180, 135}, BitmapCase{"en/Punktewertung", 180, 135},
                      BitmapCase{"en/ZielImage", 54, 16}, BitmapCase{"en/StartImage", 62, 16},
                      BitmapCase{"en/TestImage", 115, 16}),
    [](const auto& param) {
      // Test names may not contain '/', so "en/TestImage" is reported as "en_TestImage".
      std::string name = param.param.name;
      std::replace(name.begin(), name.end(), '/', '_');
      return name;
    });

TEST(EraseGlyphFile, IsFourBitWithTheStandardPalette) {
  const QByteArray bmp = AssetFile("EraseButton.bmp");
  // Both headers plus sixteen 4-byte palette entries.
  ASSERT_GE(bmp.size(), 54 + 64);
  EXPECT_EQ(Le(bmp, 18, 4), 32u);
  EXPECT_EQ(Le(bmp, 22, 4), 16u);
  EXPECT_EQ(Le(bmp, 28, 2), 4u);
  EXPECT_EQ(Le(bmp, 30, 4), 0u);
  const std::uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0x7f7f7f, 0xbfbfbf, 0xff0000, 0x00ff00, 0xffff00,
                                     0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
  // Entries are stored blue, green, red; reading three bytes little-endian yields 0xRRGGBB, the
  // order written in the table.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Le(bmp, 54 + 4 * i, 3), palette[i]) << "palette entry " << i;
  // A 32-pixel row at 4 bits is 16 bytes and already a multiple of four, so 16 rows take 256
  // bytes.
  EXPECT_EQ(Le(bmp, 10, 4) + 16u * 16u, static_cast<std::uint32_t>(bmp.size()));
}

TEST(IconFiles, HoldA16AndA256Colour32x32ImageEach) {
  for (const char* name : {"PrismIcon.ico", "PEditIcon.ico"}) {
    SCOPED_TRACE(name);
    const QByteArray ico = AssetFile(name);
    // The 6-byte icon directory plus two 16-byte entries.
    ASSERT_GE(ico.size(), 6 + 32);
    // Reserved word 0, type 1 (icon), and exactly two images.
    EXPECT_EQ(Le(ico, 0, 2), 0u);
    EXPECT_EQ(Le(ico, 2, 2), 1u);
    ASSERT_EQ(Le(ico, 4, 2), 2u);
    std::set<std::uint32_t> depths;
    // Directory entries sit at offsets 6 and 22.
    for (int entry = 6; entry < 6 + 32; entry += 16) {
      EXPECT_EQ(Le(ico, entry, 1), 32u);
      EXPECT_EQ(Le(ico, entry + 1, 1), 32u);
      const std::uint32_t bits = Le(ico, entry + 6, 2);
      depths.insert(bits);
      // The colour count byte is 16 for 4 bits; 256 colours do not fit a byte, so the 8-bit entry
      // stores 0.
      EXPECT_EQ(Le(ico, entry + 2, 1), bits == 4 ? 16u : 0u);
      // Offset to the image's own info header; its height field is 8 bytes in.
      const int offset = static_cast<int>(Le(ico, entry + 12, 4));
      // Colour rows plus a 1-bit mask: the header's height counts both.
      EXPECT_EQ(Le(ico, offset + 8, 4), 64u);
      const std::uint32_t colours = 1u << bits;
      // Header, palette, colour rows and the 4-byte-per-row mask: 4 bits gives 40 + 64 + 512 + 128
      // = 744 bytes, 8 bits gives 40 + 1024 + 1024 + 128 = 2216.
      EXPECT_EQ(Le(ico, entry + 8, 4), 40 + colours * 4 + 32 * 32 * bits / 8 + 32 * 4);
    }
    // One image of each depth, in either order.
    EXPECT_EQ(depths, (std::set<std::uint32_t>{4, 8}));
  }
}

// Walks the marker segments up to the scan and records what the file declares.
struct JpegFacts {
  // Only one of the two is set, taken from the last start-of-frame marker seen.
  bool baseline = false, progressive = false;
  int width = 0, height = 0, components = 0;
  // One byte per component: horizontal factor in the high nibble, vertical in the low.
  std::vector<int> sampling;
  // Stays -1 when no JFIF segment is present.
  int densityUnits = -1, xDensity = 0, yDensity = 0;
  // smallestEntry starts above any 8-bit entry, so the first table always lowers it.
  int tables = 0, smallestEntry = 256, largestEntry = 0;
};

// Reads from after the start marker up to the first scan marker, or the end of the data.
// Mismatches are recorded through EXPECT, and the walk continues.
JpegFacts ParseJpeg(const QByteArray& jpg) {
  JpegFacts facts;
  auto byte = [&](int at) { return static_cast<int>(static_cast<std::uint8_t>(jpg.at(at))); };
  auto be16 = [&](int at) { return byte(at) << 8 | byte(at + 1); };
  EXPECT_EQ(be16(0), 0xFFD8);
  int at = 2;
  // Needs the marker's two bytes and the length's two bytes.
  while (at + 4 <= jpg.size()) {
    EXPECT_EQ(byte(at), 0xFF);
    const int marker = byte(at + 1);
    const int length = be16(at + 2);
    const int body = at + 4;
    if (marker == 0xDA) break;
    // In JFIF, bytes 5 and 6 of the body hold the version, byte 7 the density units and bytes 8 to
    // 11 the two densities.
    if (marker == 0xE0 && jpg.mid(body, 5) == QByteArray("JFIF\0", 5)) {
      facts.densityUnits = byte(body + 7);
      facts.xDensity = be16(body + 8);
      facts.yDensity = be16(body + 10);
    } else if (marker == 0xDB) {
      // One segment may hold several tables; it ends at at + 2 + length. Each table has a
      // precision/id byte, with a high nibble of 1 meaning 16-bit, followed by 64 entries.
      for (int t = body; t < at + 2 + length;) {
        const bool sixteenBit = byte(t) >> 4;
        for (int i = 0; i < 64; ++i) {
          const int entry = sixteenBit ? be16(t + 1 + 2 * i) : byte(t + 1 + i);
          facts.smallestEntry = std::min(facts.smallestEntry, entry);
          facts.largestEntry = std::max(facts.largestEntry, entry);
        }
        // An 8-bit table takes 65 bytes, a 16-bit table 129.
        t += 1 + 64 * (sixteenBit ? 2 : 1);
        ++facts.tables;
      }
    } else if (marker == 0xC0 || marker == 0xC2) {
      facts.baseline = marker == 0xC0;
      facts.progressive = marker == 0xC2;
      // The frame body is precision, height, width and component count, then three bytes per
      // component: id, sampling, table. The sampling is the middle byte.
      EXPECT_EQ(byte(body), 8);
      facts.height = be16(body + 1);
      facts.width = be16(body + 3);
      facts.components = byte(body + 5);
      for (int c = 0; c < facts.components; ++c) facts.sampling.push_back(byte(body + 6 + 3 * c + 1));
    }
    // The length counts itself but not the marker, so the next marker starts at at + 2 + length.
    at += 2 + length;
  }
  return facts;
}

TEST(BackgroundFile, IsABaseline72DpiJpegWithFullColourResolutionAndFineTables) {
  const JpegFacts facts = ParseJpeg(AssetFile("Original.jpg"));
  EXPECT_TRUE(facts.baseline);
  EXPECT_FALSE(facts.progressive);
  EXPECT_EQ(facts.width, 450);
  EXPECT_EQ(facts.height, 450);
  EXPECT_EQ(facts.components, 3);
  // 0x11 for every component means no chroma subsampling.
  EXPECT_EQ(facts.sampling, (std::vector<int>{0x11, 0x11, 0x11}));
  // Units 1 are dots per inch.
  EXPECT_EQ(facts.densityUnits, 1);
  EXPECT_EQ(facts.xDensity, 72);
  EXPECT_EQ(facts.yDensity, 72);
  // Two tables whose entries all lie between 2 and 7, which means fine quantisation.
  EXPECT_EQ(facts.tables, 2);
  EXPECT_GE(facts.smallestEntry, 2);
  EXPECT_LE(facts.largestEntry, 7);
}

TEST(BackgroundFile, EmbeddedCopyMatchesTheFile) { EXPECT_EQ(AssetBytes("Original.jpg"), AssetFile("Original.jpg")); }

}  // namespace
}  // namespace prism::testing_support
