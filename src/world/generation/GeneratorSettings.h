#pragma once

#include <filesystem>

namespace hexfront {

// The tuning values of random worlds; scenarios take their forests and resources from them too. An amount is
// the number of clusters for each cell of the map, and the sizes are the limits of one cluster, in cells.
struct GeneratorSettings {
  float Amount_Of_Waters = 0;
  float Size_Min_Waters = 0;
  float Size_Max_Waters = 0;
  float Amount_Of_Forests = 0;
  float Size_Min_Forests = 0;
  float Size_Max_Forests = 0;
  float Amount_Of_Deserts = 0;
  float Size_Min_Deserts = 0;
  float Size_Max_Deserts = 0;
  float Amount_Of_Mountains = 0;
  float Size_Min_Mountains = 0;
  float Size_Max_Mountains = 0;

  float Chance_Province_Metal = 0;
  float Chance_Province_Oil = 0;
  float Chance_Province_Oil_Plane = 0;
  float Chance_Province_Material = 0;
  float Chance_Province_Industry = 0;
  float Chance_Province_CS = 0;
};

// Reads generator.xml in the data folder.
GeneratorSettings ReadGeneratorSettings(const std::filesystem::path& folder);

}  // namespace hexfront
