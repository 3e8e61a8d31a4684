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
  // The nations whose coast lies on one of `oceans`, in the order of the world's nations. The list is the
  // index's own and holds until the next question.
  const std::vector<Nation*>& NationsOn(WorldController& world, const std::vector<Ocean>& oceans);

private:
  void Build(WorldController& world);

  std::uint64_t stamp = 0;
  // The world's nations when the index was built.
  std::vector<Nation*> nations;
  // For each body of water, the places in `nations` of those on its coast, in rising order.
  std::vector<std::vector<int>> shores;
  // The places of the nations found, and the room to merge the next shore into them.
  std::vector<int> places;
  std::vector<int> merged;
  std::vector<Nation*> found;
};

}  // namespace hexfront
