// The score file: its bytes as a table, each name decoded from Windows-1252,
// and the data taken as a typed name encoded to Windows-1252. Both
// conversions are checked against iconv's.
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/rules/highscoretable.h"
#include "game/rules/windows1252.h"

namespace {

enum class Conversion { Decode, Encode, Validate };

// One conversion through iconv; nothing when iconv refuses the text.
std::optional<std::string> Iconv(Conversion conversion, std::string_view text) {
  static const iconv_t converters[] = {::iconv_open("UTF-8", "WINDOWS-1252"), ::iconv_open("WINDOWS-1252", "UTF-8"),
                                       ::iconv_open("UTF-32LE", "UTF-8")};
  const iconv_t converter = converters[static_cast<int>(conversion)];
  if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
  ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
  std::string in(text);
  std::string out(in.size() * 4 + 4, '\0');
  char* inPointer = in.data();
  char* outPointer = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  if (::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
    return std::nullopt;
  }
  out.resize(out.size() - outLeft);
  return out;
}

// iconv leaves the five bytes the code page does not define undecoded.
std::string ExpectedUtf8(std::string_view windows1252) {
  std::string expected;
  for (const char byte : windows1252) {
    const std::optional<std::string> one = Iconv(Conversion::Decode, std::string_view(&byte, 1));
    expected += one ? *one : "\xEF\xBF\xBD";
  }
  return expected;
}

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// The first characters of valid UTF-8, each as its Windows-1252 byte or '?'
// where the code page lacks it; nothing for text that is not valid UTF-8.
std::optional<std::string> ExpectedWindows1252(std::string_view utf8, std::size_t maxCharacters) {
  if (!Iconv(Conversion::Validate, utf8)) return std::nullopt;
  std::string expected;
  for (std::size_t i = 0, characters = 0; i < utf8.size() && characters < maxCharacters; ++characters) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    if (length == 0 || i + length > utf8.size()) std::abort();  // iconv called it valid
    const std::optional<std::string> byte = Iconv(Conversion::Encode, utf8.substr(i, length));
    expected += byte ? *byte : "?";
    i += length;
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::as_bytes(std::span(data, size));
  const prism::HighScoreTable table = prism::HighScoreTable::FromBytes(bytes);
  const auto written = table.Bytes();
  if (prism::HighScoreTable::FromBytes(written) != table) std::abort();
  for (int place = 1; place <= prism::kHighScorePlaces; ++place) {
    const std::string name = table.Name(place);
    if (name.size() > prism::kHighScoreNameLength) std::abort();
    if (prism::Windows1252ToUtf8(name) != ExpectedUtf8(name)) std::abort();
  }

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string encoded = prism::Utf8ToWindows1252(text, prism::kHighScoreNameLength);
  if (encoded.size() > prism::kHighScoreNameLength) std::abort();
  if (const std::optional<std::string> expected = ExpectedWindows1252(text, prism::kHighScoreNameLength)) {
    if (encoded != *expected) std::abort();
    // What was encoded decodes to the characters typed.
    if (Iconv(Conversion::Encode, prism::Windows1252ToUtf8(encoded)) != encoded) std::abort();
  }
  return 0;
}
