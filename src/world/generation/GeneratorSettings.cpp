/*
 * Reads the settings of the map generator from generator.xml in the given folder.
 * ReadGeneratorSettings names the allowed children of the root, then hands four of them to
 * ReadClusters and the last to ReadChances, which each name their allowed attributes before
 * reading values. The result is a plain value that keeps no tie to the document.
 */
#include "world/generation/GeneratorSettings.h"

#include "base/XmlReader.h"

namespace hexfront {
namespace {

constexpr float LargestCluster = 10'000;

void ReadClusters(const XmlElement& element, float& amount, float& minSize, float& maxSize) {
  element.AllowAttributes({"amount", "minSize", "maxSize"});
  amount = element.Float("amount", 0, 1);
  minSize = element.Float("minSize", 1, LargestCluster);
  // The minimum just read is the lower bound here, so it must be read first: with a minSize of 20,
  // maxSize may run from 20 to 10000.
  maxSize = element.Float("maxSize", minSize, LargestCluster);
}

// Each chance has its own range from 0 to 1, and their sum is not limited.
void ReadChances(const XmlElement& element, GeneratorSettings& settings) {
  element.AllowAttributes({"metal", "oil", "oilOnPlane", "material", "industry", "civilStructures"});
  settings.Chance_Province_Metal = element.Float("metal", 0, 1);
  settings.Chance_Province_Oil = element.Float("oil", 0, 1);
  settings.Chance_Province_Oil_Plane = element.Float("oilOnPlane", 0, 1);
  settings.Chance_Province_Material = element.Float("material", 0, 1);
  settings.Chance_Province_Industry = element.Float("industry", 0, 1);
  settings.Chance_Province_CS = element.Float("civilStructures", 0, 1);
}

}  // namespace

GeneratorSettings ReadGeneratorSettings(const std::filesystem::path& folder) {
  const XmlDocument document(folder / "generator.xml");
  const XmlElement root = document.Root("generator");
  root.AllowAttributes({});
  root.AllowChildren({"waters", "forests", "mountains", "deserts", "chances"});

  GeneratorSettings s;
  ReadClusters(root.Child("waters"), s.Amount_Of_Waters, s.Size_Min_Waters, s.Size_Max_Waters);
  ReadClusters(root.Child("forests"), s.Amount_Of_Forests, s.Size_Min_Forests, s.Size_Max_Forests);
  ReadClusters(root.Child("mountains"), s.Amount_Of_Mountains, s.Size_Min_Mountains, s.Size_Max_Mountains);
  ReadClusters(root.Child("deserts"), s.Amount_Of_Deserts, s.Size_Min_Deserts, s.Size_Max_Deserts);
  ReadChances(root.Child("chances"), s);
  return s;
}

}  // namespace hexfront
