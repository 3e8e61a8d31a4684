#pragma once

// The trees, rocks and waves that are scattered over a province.

#include <vector>

#include "mapview/MapStyle.h"

namespace hexfront {

class Random;

struct Decoration {
  const MapPicture* Sprite = nullptr;
  Vec2 Offset;
  Vec2 Stretch;
};

// The highest comes first, so that the lower ones are drawn over it.
std::vector<Decoration> ScatterDecorations(const TerrainExtras& extras, int scaleLevel, Random& random);

}  // namespace hexfront
