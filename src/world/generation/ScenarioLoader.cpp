/*
 * Builds a playable world from the pictures and nation details of a scenario. The nations picture
 * comes first, as it sets the map's size and creates the provinces and nations that the later
 * steps look up. Terrain and merge marks are then read by converting each province's position back
 * to its cell, which works only while the provinces are still single cells. WorldGenerator fills
 * in the rest between and after these steps.
 */
#include "world/generation/ScenarioLoader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "rules/military/Pathfinder.h"
#include "world/GameData.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/generation/DerivedMapData.h"
#include "world/generation/ProvinceMerging.h"
#include "world/generation/ScenarioEntry.h"
#include "world/generation/WorldGenerator.h"

namespace hexfront {
namespace {

// MountainsMark and MergeMark are the same grey, but they are looked up in different pictures and
// so do not clash.
constexpr Pixel NoCellMark{0, 0, 0};
constexpr Pixel WaterMark{255, 255, 255};
constexpr Pixel MountainsMark{128, 128, 128};
constexpr Pixel DesertMark{64, 64, 64};
constexpr Pixel MergeMark{128, 128, 128};

std::filesystem::path ImageFile(const WorldController& world, std::string_view name) {
  // The extension is appended and does not replace anything, so a name that contains a dot stays
  // whole.
  return PathInside(world.Data().Folder, Trim(name)) += ".png";
}

// The map counts its rows from the bottom, a picture from the top.
Pixel PixelOf(const Bitmap& image, Cell cell) {
  return image.At(cell.Column, image.Height() - 1 - cell.Row);
}

Color ReadColor(const XmlElement& element) {
  const std::string text = element.Text("color");
  const auto pieces = Split(text, ',');
  const auto channel = [&](int index) {
    // The count of pieces is checked before one is indexed. "255,0,51" gives 1, 0 and 0.2.
    const auto value = pieces.size() == 3 ? ParseFloat(pieces[index]) : std::nullopt;
    if (!value || *value < 0 || *value > 255) {
      element.Fail(fmt::format("the colour \"{}\" is not three numbers from 0 to 255", text));
    }
    return *value / 255;
  };
  return {channel(0), channel(1), channel(2), 1};
}

}  // namespace

void ScenarioLoader::LoadScenario(const ScenarioEntry& scenario) {
  ReadProvincesAndNations(scenario.NationsMapFile);
  // Makes up for the marking that was switched off for each single province while the picture was
  // read.
  world.MarkWorldAsDirty();
  ReadNationsDetails(scenario);
  DetectProvinceNeighbours(world, scenario.WorldEffect);
  world.WorldEffect = scenario.WorldEffect;

  // The pictured terrain overwrites the forests, and merging adds up the resources of the single cells.
  WorldGenerator generator(world);
  generator.CreateForests();
  ReadTerrain(scenario.TerrainMapFile);
  generator.CreateAllResources();
  CompressMap(world, ReadCompressMap(scenario.CompressMapFile));
  DetectCoastsAndWaters(world);

  generator.CreateGlobalAims();
  generator.DistributeStartRessources();
  // A picture that shows nothing but water creates no nation to start from.
  if (!world.Nations().empty()) {
    world.Pathfinder().InitializeMap(*world.Nations().front(), /*fullReset=*/true);
  }
}

// Provinces are created row by row from the bottom, but cells without a province are skipped. An
// index in a scenario's world therefore does not tell the row and column.
void ScenarioLoader::ReadProvincesAndNations(const std::string& nationsMapPath) {
  const Bitmap image = Bitmap::Load(ImageFile(world, nationsMapPath));
  if (std::max(image.Width(), image.Height()) > WorldController::LargestSide) {
    throw Error("The map \"{}\" is too large for a savegame", nationsMapPath);
  }
  world.Width = image.Width();
  world.Height = image.Height();

  std::unordered_map<std::uint32_t, Nation*> nations;
  const auto nationOf = [&](Pixel pixel) {
    // The lookup inserts a null pointer for a colour not seen before, and the nation is created on
    // that first sight. The cast compiles only while a Pixel is exactly four bytes.
    Nation*& nation = nations[std::bit_cast<std::uint32_t>(pixel)];
    if (!nation) {
      nation = &world.CreateNation();
      nation->NationColor = Color::FromBytes(pixel.r, pixel.g, pixel.b);
    }
    return nation;
  };

  for (int row = 0; row < world.Height; ++row) {
    for (int column = 0; column < world.Width; ++column) {
      const Pixel pixel = PixelOf(image, {column, row});
      if (pixel == NoCellMark) continue;
      Province& province = world.CreateProvince();
      province.Position = CellPosition({column, row});
      if (pixel == WaterMark) {
        province.SetTerrain(TerrainKind::Water);
      } else {
        Nation* nation = nationOf(pixel);
        world.SetProvinceController(province, nation, /*markWorldAsDirty=*/false);
        world.SetProvinceOwner(province, nation, /*markWorldAsDirty=*/false);
      }
    }
  }
}

// Matches the details to nations by colour alone, so the nations must have been created from the
// picture already. An element whose colour is not on the map has no effect.
void ScenarioLoader::ReadNationsDetails(const ScenarioEntry& scenario) {
  for (const XmlElement& element : scenario.GetNationsXMLElements()) {
    if (!element.Has("color")) continue;
    const Color color = ReadColor(element);
    for (Nation* nation : world.Nations()) {
      if (nation->NationColor != color) continue;
      nation->ParseFlagFromXML(element);
      nation->ParseAimsFromXML(element);
      // The mere presence of the element keeps CreateGlobalAims from drawing aims for this nation,
      // so this has to happen before that call.
      if (element.FindChild("globalAims")) nation->WorldGenerator_IgnoreAims = true;
    }
  }
}

void ScenarioLoader::ReadTerrain(const std::string& terrainMapPath) {
  const auto image = LoadOptionalImage(terrainMapPath);
  if (!image) return;
  // Pixels of other colours leave the terrain as it is, including the forests grown before.
  for (Province* province : world.Provinces()) {
    const Pixel pixel = PixelOf(*image, CellAt(province->Position));
    if (pixel == MountainsMark) province->SetTerrain(TerrainKind::Mountains);
    if (pixel == DesertMark) province->SetTerrain(TerrainKind::Desert);
  }
}

// Without a picture nothing is marked, not even water, and the map keeps its single cells. With
// one, all water is marked in addition to the grey cells.
OrderedSet<Province*> ScenarioLoader::ReadCompressMap(const std::string& compressMapPath) const {
  OrderedSet<Province*> marked;
  const auto image = LoadOptionalImage(compressMapPath);
  if (!image) return marked;
  for (Province* province : world.Provinces()) {
    if (PixelOf(*image, CellAt(province->Position)) == MergeMark) marked.Add(province);
  }
  for (Province* province : world.Provinces()) {
    if (province->IsWater()) marked.Add(province);
  }
  return marked;
}

// A scenario plays without a picture that cannot be read, but not with one that leaves cells uncovered.
std::optional<Bitmap> ScenarioLoader::LoadOptionalImage(const std::string& path) const {
  if (Trim(path).empty()) return std::nullopt;
  // This stands outside the try block, so an Error about the path itself is not swallowed like a
  // failed load.
  const std::filesystem::path file = ImageFile(world, path);
  std::optional<Bitmap> image;
  try {
    image = Bitmap::Load(file);
  } catch (const Error&) {
    return std::nullopt;
  }
  if (image->Width() < world.Width || image->Height() < world.Height) {
    throw Error("{} is smaller than the scenario's map of {} x {} cells", file.string(), world.Width,
                world.Height);
  }
  return image;
}

}  // namespace hexfront
