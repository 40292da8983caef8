#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kGlyphWidth = 32, kGlyphHeight = 16;

// Indices into the standard 16-colour palette, row by row: the pencil with its
// eraser in the left cell, the same embossed in grey and white in the right.
// At a scale above 1 the same description is sampled at that many pixels
// (each cell EraseGlyphCell(scale) square), hard-edged on the key as at 1x.
std::vector<std::uint8_t> DrawEraseGlyph(double scale = 1.0);
int EraseGlyphCell(double scale);

}  // namespace assetgen
