#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/board.h"

namespace prism::levelgen {

// A goal layout drawn as nine rows of nine characters: '.' is an empty cell,
// '1' to '9' the kinds 1 to 9 and 'A', 'B', 'C' the kinds 10, 11, 12.
struct LevelDesign {
  const char* name;
  std::array<const char*, kBoardSide> rows;
};

// The pictures the shipped levels are drawn from, simplest first: the early
// ones few stones of the four straight arrows, the later ones more stones
// and every kind.
std::span<const LevelDesign> LevelDesigns();

// The layout a picture stands for, or a description of what is wrong with it.
struct ParsedDesign {
  std::optional<Layout> layout;
  std::string error;
};
ParsedDesign ParseDesign(const LevelDesign& design);

// A goal layout of the shipped set: one of the pictures above, or one of
// them mirrored left to right or turned upside down, its arrows turned along.
struct DesignedGoal {
  std::string name;
  Layout goal;
};

// The goal layout seen in a mirror standing beside the board, or lying under it.
Layout MirroredLeftRight(const Layout& layout);
Layout TurnedUpsideDown(const Layout& layout);

// The goals the shipped set is made of, no two alike, in the order they grow
// in size and kinds: each picture is followed some places later by its
// mirror image, later still by its upside-down image and then by the picture
// turned round. More than the set needs: a goal that no scramble suits is
// passed over.
struct DesignPool {
  std::vector<DesignedGoal> goals;
  std::string error;  // names the picture at fault
};
DesignPool DesignedGoals();

}  // namespace prism::levelgen
