#include "core/translatable.h"

#include <atomic>

namespace prism {
namespace {

std::atomic<TextTranslator> gTranslator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) { gTranslator.store(translator); }

std::string Translated(const char* text) {
  const TextTranslator translator = gTranslator.load();
  return translator ? translator(text) : std::string(text);
}

std::string Filled(std::string pattern, std::initializer_list<std::string_view> values) {
  // One pass, so that a value holding "%2" (a file name may) stays as it is.
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      text += *(values.begin() + index);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace prism
