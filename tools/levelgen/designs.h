#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/board.h"

namespace prism::levelgen {

// A goal layout drawn as nine rows of nine characters: '.' is an empty cell,
// '1' to '9' the kinds 1 to 9 and 'A', 'B', 'C' the kinds 10, 11, 12.
struct LevelDesign {
  const char* name;
  std::array<const char*, kBoardSide> rows;
};

// The shipped levels in play order: the early ones few stones of the four
// straight arrows, the later ones more stones and every kind.
std::span<const LevelDesign> LevelDesigns();

// The layout a picture stands for, or a description of what is wrong with it.
struct ParsedDesign {
  std::optional<Layout> layout;
  std::string error;
};
ParsedDesign ParseDesign(const LevelDesign& design);

}  // namespace prism::levelgen
