#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kGlyphWidth = 32, kGlyphHeight = 16;

// Indices into the standard 16-colour palette, row by row: the pencil with its
// eraser in the left cell, the same embossed in grey and white in the right.
std::vector<std::uint8_t> DrawEraseGlyph();

}  // namespace assetgen
