#pragma once

#include <string>

namespace hexfront {

enum class TerrainKind { Water, Forest, Mountains, Desert, Plane };
inline constexpr int TerrainKindCount = 5;

// A kind of ground, shared by all provinces that have it. Its pictures and decorations belong to the map
// view.
struct TerrainType {
  TerrainKind Kind{};
  std::string Name;
};

}  // namespace hexfront
