#include "ai/SeaIndex.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ai/AIMain.h"
#include "base/Lists.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

// Surveys every nation's coast in the world's order, just as the first nation to ask would have done by
// reading each coast in turn; a survey depends on the moment it is made, so that moment must not move.
void SeaIndex::Build(WorldController& world) {
  stamp = world.DirtyStamp();
  nations = world.Nations();
  for (std::vector<int>& shore : shores) shore.clear();
  for (int place = 0; place < Count(nations); ++place) {
    for (const Ocean ocean : nations[place]->AI().CoastOceans()) {
      const auto water = static_cast<std::size_t>(ocean);
      if (water >= shores.size()) shores.resize(water + 1);
      shores[water].push_back(place);
    }
  }
}

// A coast on one body of water, the most common, is read from its shore as it stands.
const std::vector<int>& SeaIndex::PlacesOn(WorldController& world, const std::vector<Ocean>& oceans) {
  if (stamp != world.DirtyStamp() || nations != world.Nations()) Build(world);
  static const std::vector<int> none;
  const auto shoreOf = [&](Ocean ocean) -> const std::vector<int>& {
    const auto water = static_cast<std::size_t>(ocean);
    return water < shores.size() ? shores[water] : none;
  };
  if (oceans.size() == 1) return shoreOf(oceans[0]);
  places.clear();
  for (const Ocean ocean : oceans) {
    merged.clear();
    std::ranges::set_union(places, shoreOf(ocean), std::back_inserter(merged));
    std::swap(places, merged);
  }
  return places;
}

}  // namespace hexfront
