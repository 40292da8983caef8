/*
 * Converts between UTF-8 and Windows-1252, one character to one byte. Encoding decodes each UTF-8
 * sequence with NextCharacter and maps it with EncodeCharacter, writing '?' where either step
 * fails. Decoding maps each byte with DecodeByte and writes it with AppendUtf8.
 */
#include "game/rules/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace prism {
namespace {

constexpr char32_t kUndefined = 0xFFFD;

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,
};

char32_t DecodeByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> EncodeCharacter(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // Reverse lookup in the table; kUndefined is skipped so U+FFFD never encodes.
    if (kHighControls[i] == c && c != kUndefined) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Reads one character at `pos`, advancing it; nothing for a malformed
// sequence, which then consumes one byte.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t c = 0;
  // Lead bytes C0, C1 and those above F4 can only start overlong or out-of-range sequences, so
  // they are refused.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  std::size_t next = pos;
  for (int i = 1; i < length; ++i, ++next) {
    if (next >= text.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(text[next]);
    if ((byte & 0xC0u) != 0x80u) return std::nullopt;
    c = (c << 6) | (byte & 0x3Fu);
  }
  const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // Rejects overlong forms, values past U+10FFFF and surrogates. For example, C3 A9 gives 0xE9,
  // which EncodeCharacter passes through as byte 0xE9.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  // Only a good sequence moves pos past its continuation bytes; a bad one has already advanced by
  // one byte, so each bad byte becomes its own '?'.
  pos = next;
  return c;
}

// Three bytes at most suffice, since DecodeByte yields only values below 0x10000.
void AppendUtf8(std::string& out, char32_t c) {
  auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0u | (c >> 6));
    put(0x80u | (c & 0x3Fu));
  } else {
    put(0xE0u | (c >> 12));
    put(0x80u | ((c >> 6) & 0x3Fu));
    put(0x80u | (c & 0x3Fu));
  }
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8, std::size_t maxCharacters) {
  std::string bytes;
  std::size_t pos = 0;
  // The limit counts output bytes; each byte written is one character, '?' included.
  while (pos < utf8.size() && bytes.size() < maxCharacters) {
    const std::optional<char32_t> c = NextCharacter(utf8, pos);
    const std::optional<unsigned char> byte = c ? EncodeCharacter(*c) : std::nullopt;
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string utf8;
  for (const char byte : bytes) AppendUtf8(utf8, DecodeByte(static_cast<unsigned char>(byte)));
  return utf8;
}

}  // namespace prism
