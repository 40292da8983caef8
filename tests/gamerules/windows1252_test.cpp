/*
 * Checks conversion between UTF-8 and the single-byte code page. Each character becomes one byte,
 * and the output is cut after a count of characters. Anything unmapped or badly formed turns into
 * '?', and every defined byte survives a round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/rules/windows1252.h"

namespace prism::testing {
namespace {

struct Case {
  const char* what;
  std::string utf8;
  std::string bytes;
};

TEST(Windows1252, EncodesOneBytePerCharacter) {
  // Broken input is replaced byte by byte: the two-byte overlong form gives two '?', and the
  // three-byte surrogate gives three.
  const Case cases[] = {
      {"ascii", "Anna 2", "Anna 2"},
      {"umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84", "\xE4\xF6\xFC\xDF\xC4"},
      {"euro and dashes", "\xE2\x82\xAC\xE2\x80\x93\xC5\xA0", "\x80\x96\x8A"},
      {"outside the code page", "\xE6\x97\xA5\xE6\x9C\xAC x \xF0\x9F\x98\x80", "?? x ?"},
      {"c1 control", "\xC2\x81", "?"},
      {"malformed", "a\xFF\xC3", "a??"},
      {"overlong", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToWindows1252(c.utf8, 10), c.bytes) << c.what;
  }
}

TEST(Windows1252, CutsAfterTenCharactersNotTenBytes) {
  // Ten two-byte characters give ten output bytes and drop the trailing "xyz". A 13-letter ASCII
  // name keeps only its first 10 letters.
  EXPECT_EQ(Utf8ToWindows1252("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4xyz", 10),
            std::string(10, '\xE4'));
  EXPECT_EQ(Utf8ToWindows1252("Bartholomaeus", 10), "Bartholoma");
  EXPECT_EQ(Utf8ToWindows1252("", 10), "");
}

TEST(Windows1252, DecodesToUtf8) {
  EXPECT_EQ(Windows1252ToUtf8("J\xFCrgen"), "J\xC3\xBCrgen");
  EXPECT_EQ(Windows1252ToUtf8("\x80\x9F\xFF"), "\xE2\x82\xAC\xC5\xB8\xC3\xBF");
  EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xEF\xBF\xBD");
}

TEST(Windows1252, EveryDefinedByteSurvivesTheRoundTrip) {
  // Byte 0 is left out of the loop. Each other byte is a one-character string, so the limit of 10
  // never cuts it.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    // These five bytes have no character in the code page, so after the round trip they come back
    // as '?'.
    const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(one), 10), undefined ? "?" : one) << byte;
  }
}

}  // namespace
}  // namespace prism::testing
