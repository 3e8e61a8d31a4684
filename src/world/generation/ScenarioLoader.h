#pragma once

#include <optional>
#include <string>

#include "base/Bitmap.h"
#include "base/OrderedSet.h"

namespace hexfront {

class Province;
class WorldController;
struct ScenarioEntry;

// Fills an empty world from a scenario's pictures, in which each pixel is one cell. What they leave open
// comes from the generator: forests, resources, start stocks and the aims of nations that bring none.
class ScenarioLoader {
public:
  explicit ScenarioLoader(WorldController& world) : world(world) {}

  // Throws Error for a damaged scenario.
  void LoadScenario(const ScenarioEntry& scenario);

private:
  void ReadProvincesAndNations(const std::string& nationsMapPath);
  void ReadNationsDetails(const ScenarioEntry& scenario);
  void ReadTerrain(const std::string& terrainMapPath);
  OrderedSet<Province*> ReadCompressMap(const std::string& compressMapPath) const;
  std::optional<Bitmap> LoadOptionalImage(const std::string& path) const;

  WorldController& world;
};

}  // namespace hexfront
