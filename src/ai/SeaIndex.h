#pragma once

#include <cstdint>
#include <vector>

namespace hexfront {

class Nation;
class WorldController;
enum class Ocean : int;

// Which nations have a coast on which body of water, shared by all computer players. It is built at the first
// question after the world was marked dirty or its nations changed, so that a nation finds whom it reaches by
// sea from the lists of its own waters instead of reading every other nation's coast.
class SeaIndex {
public:
  // Appends the nations whose coast lies on one of `oceans` and that `isNew` accepts to `found`, in the order
  // of the world's nations.
  template <typename Accept>
  void AddNationsOn(WorldController& world, const std::vector<Ocean>& oceans, std::vector<Nation*>& found,
                    Accept isNew);

private:
  void Build(WorldController& world);
  // The places of the nations on `oceans`, in rising order. A list of the index, which holds until the next
  // question.
  const std::vector<int>& PlacesOn(WorldController& world, const std::vector<Ocean>& oceans);

  std::uint64_t stamp = 0;
  // The world's nations when the index was built.
  std::vector<Nation*> nations;
  // For each body of water, the places in `nations` of those on its coast, in rising order.
  std::vector<std::vector<int>> shores;
  // The places of the nations found, and the room to merge the next shore into them.
  std::vector<int> places;
  std::vector<int> merged;
};

template <typename Accept>
void SeaIndex::AddNationsOn(WorldController& world, const std::vector<Ocean>& oceans,
                            std::vector<Nation*>& found, Accept isNew) {
  for (const int place : PlacesOn(world, oceans)) {
    if (Nation* nation = nations[static_cast<std::size_t>(place)]; isNew(nation)) found.push_back(nation);
  }
}

}  // namespace hexfront
