#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prism {

// Encodes at most maxCharacters characters of a UTF-8 text as Windows-1252
// bytes, one byte per character. A character the code page lacks, and each
// byte of a malformed sequence, becomes '?'.
std::string Utf8ToWindows1252(std::string_view utf8, std::size_t maxCharacters);

// Decodes Windows-1252 bytes to UTF-8; the five bytes the code page leaves
// undefined become U+FFFD.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace prism
