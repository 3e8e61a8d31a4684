#pragma once

#include "world/TerrainType.h"

namespace hexfront {

class Nation;
class Province;
class WorldController;
struct GeneratorSettings;

// Fills an empty world with a random map: a grid framed by water, clusters of terrain, resources, and nations
// grown around random starts. A scenario borrows the steps that its pictures leave open.
class WorldGenerator {
public:
  explicit WorldGenerator(WorldController& world);

  // Throws Error when the world would have no land or no nation.
  void GenerateWorld(int width, int height, int amountNations);

  // Clusters start on planes and spread over any other land. `amount` counts them for each cell of the map.
  void CreateTerrain(TerrainKind kind, float amount, float minSize, float maxSize);
  void CreateForests();
  void CreateAllResources();
  void CreateGlobalAims();
  void DistributeStartRessources();

private:
  void CreateProvinces(int width, int height);
  void CreateRessources(Province& province);
  void CreateNations(int amountNations);
  void GiveProvince(Province& province, Nation& nation);
  void BindEmptyProvinces();
  void BindMainland();
  void BindIslands();

  WorldController& world;
  const GeneratorSettings& settings;
};

}  // namespace hexfront
