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

const std::vector<Nation*>& SeaIndex::NationsOn(WorldController& world, const std::vector<Ocean>& oceans) {
  if (stamp != world.DirtyStamp() || nations != world.Nations()) Build(world);
  places.clear();
  for (const Ocean ocean : oceans) {
    const auto water = static_cast<std::size_t>(ocean);
    if (water >= shores.size()) continue;
    merged.clear();
    std::ranges::set_union(places, shores[water], std::back_inserter(merged));
    std::swap(places, merged);
  }
  found.clear();
  for (const int place : places) found.push_back(nations[place]);
  return found;
}

}  // namespace hexfront
