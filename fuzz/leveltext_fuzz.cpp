// A level pasted as text, as the editor and prismcheck read it: whatever the
// text, the reader either gives a level that writes back to a text reading
// as the same level, or says what is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/leveltext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const prism::LevelTextResult result = prism::ParseLevelText(text);
  if (!result.level) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  if (!result.error.empty()) std::abort();
  const std::optional<std::string> written = prism::FormatLevelText(*result.level);
  if (!written) std::abort();
  const prism::LevelTextResult again = prism::ParseLevelText(*written);
  if (!again.level || *again.level != *result.level) std::abort();
  return 0;
}
