#pragma once

// The lines along the edges of cells: between nations, along coasts, and around the selected province.

#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"

namespace hexfront {

class Province;

struct BorderSegment {
  Vec2 Offset;  // From the province's position.
  Vec2 Direction;
  float Length = 1;  // As a multiple of an upright edge's.
  Color Tint;
  bool IsCoast = false;
};

// One segment for each edge that the province shares with water or with another owner's land.
std::vector<BorderSegment> GetBorderPositions(const Province& province);
// One segment for each outer edge of the province's cells, to mark it as selected.
std::vector<BorderSegment> GetOutline(const Province& province);

}  // namespace hexfront
