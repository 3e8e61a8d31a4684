/*
 * Creates random worlds, and supplies the single steps that scenarios use to fill what their
 * pictures leave open. GenerateWorld lays out the cells, grows clusters of terrain, draws
 * resources, lets the nations grow from random starts and then shares out the land that is left.
 * Clusters and nations work alike: FreeProvinces draws the start, and Growth spreads from it one
 * province per step. All draws come from the world's one random generator, so adding, dropping or
 * reordering a draw changes everything generated after it.
 */
#include "world/generation/WorldGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ai/aims/GlobalAim.h"
#include "base/Error.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "rules/military/Pathfinder.h"
#include "world/GameData.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/generation/DerivedMapData.h"
#include "world/generation/Growth.h"

namespace hexfront {
namespace {

// Cells at distance 0 or 1 from the map's edge become water.
constexpr int FrameWidth = 2;
constexpr float DarkestChannel = 0.15f;
constexpr float LightestChannel = 0.95f;
constexpr float PoorestDeposit = 1;
constexpr float RichestDeposit = 5;
constexpr int MostStartMaterial = 2;
constexpr int MostStartIndustry = 3;
constexpr float BaseManpower = 2;
constexpr float LeastStartStock = 5;
constexpr float MostStartStock = 100;

bool IsLand(const Province& province) {
  return !province.IsWater();
}

// While a map is generated, every owned province is land and is controlled by its owner.
bool IsFreeLand(const Province& province) {
  return IsLand(province) && !province.OwnedBy();
}

bool BordersOnNation(const Province& province) {
  return std::ranges::any_of(province.Neighbours,
                             [](const Province* neighbour) { return neighbour->OwnedBy() != nullptr; });
}

template <typename Predicate>
std::vector<Province*> Select(const std::vector<Province*>& provinces, Predicate wanted) {
  std::vector<Province*> selected;
  for (Province* province : provinces) {
    if (wanted(*province)) selected.push_back(province);
  }
  return selected;
}

// The provinces that are still free, in the world's order, of which one is drawn at random and struck off
// many times over. A tree of counts over the provinces' indexes finds the one at a given place in the list,
// and strikes one off, without moving the rest.
class FreeProvinces {
public:
  // A province's Index() must equal its place in the given list, since the flags and the tree are
  // addressed by it. The list is held by reference, so no province may be created or deleted while
  // this object is in use.
  template <typename Predicate>
  FreeProvinces(const std::vector<Province*>& provinces, Predicate startsFree)
      : provinces(provinces), isFree(provinces.size()), counts(provinces.size() + 1) {
    for (const Province* province : provinces) {
      if (!startsFree(*province)) continue;
      isFree[province->Index()] = true;
      ++total;
      // Each entry of the tree counts a run of indexes that ends at its own.
      for (std::size_t entry = province->Index() + 1; entry < counts.size(); entry += entry & -entry) {
        ++counts[entry];
      }
    }
  }

  int Count() const { return total; }
  // Has to be checked before Pick, which needs at least one free province.
  bool empty() const { return total == 0; }

  // One draw, as from the plain list.
  Province& Pick(Random& random) const { return At(random.Range(0, total)); }

  // Once it is no longer free. A province that is not on the list is left alone.
  void Remove(const Province& province) {
    const auto index = static_cast<std::size_t>(province.Index());
    if (!isFree[index]) return;
    isFree[index] = false;
    --total;
    // Takes the same path as the constructor, so exactly the entries that counted this province
    // are lowered. The flag above keeps a second removal from lowering them again.
    for (std::size_t entry = index + 1; entry < counts.size(); entry += entry & -entry) --counts[entry];
  }

private:
  // Finds the free province that has `place` free ones before it, by skipping runs of indexes in
  // halving steps. With 5 provinces of which 1, 3 and 4 are free, place 1 does not skip the run of
  // four, as it holds 2 free ones. It skips the run of two, which holds one and brings place to 0,
  // and then index 2, which is not free. That ends at province 3.
  Province& At(int place) const {
    std::size_t entry = 0;
    for (std::size_t step = std::bit_floor(counts.size() - 1); step > 0; step /= 2) {
      if (entry + step < counts.size() && counts[entry + step] <= place) {
        entry += step;
        place -= counts[entry];
      }
    }
    return *provinces[entry];
  }

  const std::vector<Province*>& provinces;
  std::vector<bool> isFree;
  std::vector<int> counts;
  int total = 0;
};

// From 1 to `sides`.
int RollDie(Random& random, int sides) {
  return random.Range(1, sides + 1);
}

// Draws at most one stance and at most one attitude to science. A roll of 4 for the stance, or of
// 3 for science, gives none.
void DrawGlobalAims(Nation& nation, Random& random) {
  const int stance = RollDie(random, 4);
  if (stance == 1) nation.Aims.AddGlobal(GlobalAim::WorldDomination);
  if (stance == 2) nation.Aims.AddGlobal(GlobalAim::WorldPolice);
  if (stance == 3) nation.Aims.AddGlobal(GlobalAim::NeutralState);

  const int science = RollDie(random, 3);
  if (science == 1) nation.Aims.AddGlobal(GlobalAim::HighTechState);
  if (science == 2) nation.Aims.AddGlobal(GlobalAim::LowTechState);

  // A neutral nation never becomes an allied one here, and the die is not even rolled for it.
  if (!nation.HasGlobalAim<AimNeutralState>() && RollDie(random, 2) == 2) {
    nation.Aims.AddGlobal(GlobalAim::AlliedState);
  }
  if (RollDie(random, 2) == 2) nation.Aims.AddGlobal(GlobalAim::EconomyPower);
  if (RollDie(random, 2) == 2) nation.Aims.AddGlobal(GlobalAim::MilitaryPower);
}

void SetLevel(Province& province, EnhancementKind kind, int level) {
  ProvinceEnhancement& enhancement = province.GetEnhancement(kind);
  enhancement.Level = level;
  enhancement.Calculate();
}

// Each stock is the income times a factor from the settings, kept between 5 and 100. An income of
// 3 with a factor of 10 gives 30, and no income at all still gives 5.
void GiveStartStocks(Nation& nation) {
  const WorldSettings& settings = nation.World().Settings();
  const auto give = [&](ResourceKind kind, float basis, int factor) {
    nation.IncreaseResource(kind,
                            std::clamp(basis * static_cast<float>(factor), LeastStartStock, MostStartStock));
  };
  // The totals must be refreshed here, because DistributeStartRessources may have raised a
  // province's level since they were last added up.
  nation.UpdateNationalResources();
  give(ResourceKind::Metal, nation.ResourceMetal.ProductionPerRound, settings.StartMetalPerIncome);
  give(ResourceKind::Oil, nation.ResourceOil.ProductionPerRound, settings.StartOilPerIncome);
  give(ResourceKind::Material, nation.ResourceMaterial.ProductionPerRound, settings.StartMaterialPerIncome);
  give(ResourceKind::Money, static_cast<float>(nation.World().CountOwnedProvinces(nation)),
       settings.StartMoneyPerProvince);
}

// The owner of the nearest owned province, with distances counted in whole cell widths, rounded up; the first
// of equally near provinces wins, and one that is `cellLimit` or more away does not count. A generated map
// has one province in each cell, row by row, so the search can widen ring by ring around the island's cell;
// it ends once no province further out could be as near.
Nation* FindNearestOwner(const WorldController& world, const Province& island, float cellLimit) {
  const Cell centre = CellAt(island.Position);
  // Holds only for worlds from CreateProvinces, where no cell is left out.
  const auto provinceAt = [&](int column, int row) { return world.Provinces()[row * world.Width + column]; };
  // The box around the centre that holds every province within `reach` cell widths, with a cell to spare.
  const auto columnsWithin = [](int reach) { return reach + 2; };
  const auto rowsWithin = [](int reach) {
    return TruncateToInt(CellWidth * static_cast<float>(reach) / RowDistance) + 2;
  };

  const Province* nearest = nullptr;
  float nearestCells = 0;
  const auto consider = [&](int column, int row) {
    const Province* province = provinceAt(column, row);
    if (!province->OwnedBy()) return;
    // Rounding up makes 2.3 and 2.9 cell widths equally near, and then the lower index decides.
    const float cells = std::ceil(Distance(province->Position, island.Position) / CellWidth);
    if (cells >= cellLimit) return;
    if (!nearest || cells < nearestCells || (cells == nearestCells && province->Index() < nearest->Index())) {
      nearest = province;
      nearestCells = cells;
    }
  };

  for (int reach = 0; static_cast<float>(reach) < cellLimit; ++reach) {
    const int columns = columnsWithin(reach);
    const int rows = rowsWithin(reach);
    // The box of the previous round has been searched already. At reach 0 there is none, and -1
    // makes both tests for it fail.
    const int innerColumns = reach > 0 ? columnsWithin(reach - 1) : -1;
    const int innerRows = reach > 0 ? rowsWithin(reach - 1) : -1;
    for (int row = std::max(0, centre.Row - rows); row <= std::min(world.Height - 1, centre.Row + rows);
         ++row) {
      const bool crossesInnerBox = std::abs(row - centre.Row) <= innerRows;
      for (int column = std::max(0, centre.Column - columns);
           column <= std::min(world.Width - 1, centre.Column + columns); ++column) {
        if (crossesInnerBox && std::abs(column - centre.Column) <= innerColumns) {
          // Jumps to the last column of the inner box, and the loop's increment then moves on to
          // the first new one.
          column = centre.Column + innerColumns;
          continue;
        }
        consider(column, row);
      }
    }
    // Whatever lies outside the searched box is more than `reach` cell widths away and so rounds
    // up to at least reach + 1. A find at 3 is thus final once reach 3 has been searched, and ties
    // have been settled too.
    if (nearest && nearestCells <= static_cast<float>(reach)) return nearest->OwnedBy();
  }
  return nearest ? nearest->OwnedBy() : nullptr;
}

}  // namespace

WorldGenerator::WorldGenerator(WorldController& world) : world(world), settings(world.Data().Generator) {}

void WorldGenerator::GenerateWorld(int width, int height, int amountNations) {
  if (amountNations < 1) throw Error("A world needs at least one nation");
  // The frame takes two cells on each side, so 5 x 5 is the smallest world, with a single cell of
  // land.
  if (std::min(width, height) <= 2 * FrameWidth) {
    throw Error("A world of {} x {} cells has no room for land", width, height);
  }

  CreateProvinces(width, height);
  world.WorldEffect = true;
  DetectProvinceNeighbours(world, world.WorldEffect);

  // Each kind starts its clusters on planes but may spread over any land, so later kinds can cover
  // parts of earlier ones. Resources depend on the terrain and have to wait for all of them.
  CreateTerrain(TerrainKind::Water, settings.Amount_Of_Waters, settings.Size_Min_Waters,
                settings.Size_Max_Waters);
  CreateForests();
  CreateTerrain(TerrainKind::Mountains, settings.Amount_Of_Mountains, settings.Size_Min_Mountains,
                settings.Size_Max_Mountains);
  CreateTerrain(TerrainKind::Desert, settings.Amount_Of_Deserts, settings.Size_Min_Deserts,
                settings.Size_Max_Deserts);
  CreateAllResources();

  CreateNations(amountNations);
  // Nations are created only while there is free land, so having none means that there was no land
  // at all.
  if (world.Nations().empty()) throw Error("The seas have left this world no land");
  CreateGlobalAims();
  BindEmptyProvinces();
  // Incomes and province counts decide the stocks, so all land must have been given out by now.
  DistributeStartRessources();

  DetectCoastsAndWaters(world);
  world.Pathfinder().InitializeMap(*world.Nations().front(), /*fullReset=*/true);
}

// Creates the cells row by row without gaps. FindNearestOwner relies on this to compute an index
// from a row and a column.
void WorldGenerator::CreateProvinces(int width, int height) {
  world.Width = width;
  world.Height = height;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      Province& province = world.CreateProvince();
      province.Position = CellPosition({column, row});
      const int cellsToEdge = std::min({column, row, width - 1 - column, height - 1 - row});
      if (cellsToEdge < FrameWidth) province.SetTerrain(TerrainKind::Water);
    }
  }
}

void WorldGenerator::CreateTerrain(TerrainKind kind, float amount, float minSize, float maxSize) {
  Random& random = world.Random();
  // The fraction is cut off: an amount of 0.25 on 1001 provinces makes 250 clusters.
  const int clusters = TruncateToInt(amount * static_cast<float>(Count(world.Provinces())));
  const int smallest = TruncateToInt(minSize);
  const int largest = TruncateToInt(maxSize);

  FreeProvinces planes(world.Provinces(),
                       [](const Province& p) { return p.Terrain().Kind == TerrainKind::Plane; });
  // Covering a province turns it into this kind, so it no longer counts as outside, as Growth
  // demands of its caller.
  const auto isOtherTerrain = [&](const Province& province) { return province.Terrain().Kind != kind; };
  const auto cover = [&](Province& province) {
    province.SetTerrain(kind);
    // The cluster may also have spread to land that was no plane, and for that the removal does
    // nothing.
    planes.Remove(province);
  };

  for (int made = 0; made < clusters && !planes.empty(); ++made) {
    Province& first = planes.Pick(random);
    cover(first);
    Growth cluster(random, first);
    // The upper limit is exclusive and the first province is already covered. Sizes 3 and 6 give 2
    // to 5 steps, hence 3 to 6 provinces. A step that finds no room is used up all the same, so a
    // hemmed-in cluster stays smaller.
    for (int steps = largest > 1 ? random.Range(smallest - 1, largest) : 0; steps > 0; --steps) {
      if (Province* next = cluster.Step(isOtherTerrain, IsLand)) cover(*next);
    }
  }
}

void WorldGenerator::CreateForests() {
  CreateTerrain(TerrainKind::Forest, settings.Amount_Of_Forests, settings.Size_Min_Forests,
                settings.Size_Max_Forests);
}

void WorldGenerator::CreateAllResources() {
  for (Province* province : world.Provinces()) {
    if (IsLand(*province)) CreateRessources(*province);
  }
}

// Mountains can hold metal, and deserts and planes oil, each with its own chance, while forests
// get no deposit. A deposit yields between 1 and 5 per round.
void WorldGenerator::CreateRessources(Province& province) {
  Random& random = world.Random();
  const TerrainKind terrain = province.Terrain().Kind;
  const auto happens = [&](float chance) { return random.Value() <= chance; };
  const auto drawDeposit = [&](ResourceKind kind, float chance) {
    if (happens(chance)) {
      province.GetResource(kind).ProductionPerRound = random.Range(PoorestDeposit, RichestDeposit);
    }
  };

  if (terrain == TerrainKind::Mountains) drawDeposit(ResourceKind::Metal, settings.Chance_Province_Metal);
  if (terrain == TerrainKind::Desert) drawDeposit(ResourceKind::Oil, settings.Chance_Province_Oil);
  if (terrain == TerrainKind::Plane) drawDeposit(ResourceKind::Oil, settings.Chance_Province_Oil_Plane);

  // Level 0 is applied too, for the manpower that all land produces.
  const int civilStructures = happens(settings.Chance_Province_CS) ? 1 : 0;
  SetLevel(province, EnhancementKind::CS, civilStructures);
  province.GetResource(ResourceKind::Manpower).Amount = BaseManpower + static_cast<float>(civilStructures);

  // Deserts start without material and industry.
  if (terrain == TerrainKind::Desert) return;
  if (happens(settings.Chance_Province_Material)) {
    SetLevel(province, EnhancementKind::Material, RollDie(random, MostStartMaterial));
  }
  if (happens(settings.Chance_Province_Industry)) {
    SetLevel(province, EnhancementKind::Industry, RollDie(random, MostStartIndustry));
  }
}

void WorldGenerator::CreateNations(int amountNations) {
  Random& random = world.Random();
  FreeProvinces freeLand(world.Provinces(), IsLand);
  // The rest of the division stays free for BindEmptyProvinces: 1000 provinces for 7 nations give
  // 142 each and leave 6. With fewer provinces than nations the share is 0, each nation gets just
  // its start, and the loop ends when the land runs out.
  const int share = freeLand.Count() / amountNations;

  for (int made = 0; made < amountNations && !freeLand.empty(); ++made) {
    Nation& nation = world.CreateNation();
    // Drawn in separate statements because C++ does not fix the order in which arguments are
    // evaluated, and the order of draws decides the colour.
    const float red = random.Range(DarkestChannel, LightestChannel);
    const float green = random.Range(DarkestChannel, LightestChannel);
    const float blue = random.Range(DarkestChannel, LightestChannel);
    nation.SetColor(red, green, blue);

    const auto settle = [&](Province& province) {
      GiveProvince(province, nation);
      freeLand.Remove(province);
    };
    Province& start = freeLand.Pick(random);
    settle(start);
    Growth territory(random, start);
    for (int steps = share - 1; steps > 0; --steps) {
      // An enclosed nation uses up its steps without growing and ends below its share.
      if (Province* next = territory.Step(IsFreeLand, IsLand)) settle(*next);
    }
  }
}

void WorldGenerator::GiveProvince(Province& province, Nation& nation) {
  world.SetProvinceOwner(province, &nation);
  world.SetProvinceController(province, &nation);
}

void WorldGenerator::CreateGlobalAims() {
  for (Nation* nation : world.Nations()) {
    if (!nation->WorldGenerator_IgnoreAims) DrawGlobalAims(*nation, world.Random());
  }
}

// The mainland goes first, so that only land without a path to any nation is left to be judged by
// distance.
void WorldGenerator::BindEmptyProvinces() {
  BindMainland();
  BindIslands();
}

// The nations spread ring by ring over all the land that they can walk to.
void WorldGenerator::BindMainland() {
  std::vector<Province*> freeLand = Select(world.Provinces(), IsFreeLand);
  // A ring is picked before any of it is given away, so the land is filled in passes from the
  // borders outwards. Each pass gives an owner to its whole ring, so the loop comes to an end.
  for (auto ring = Select(freeLand, BordersOnNation); !ring.empty();
       ring = Select(freeLand, BordersOnNation)) {
    for (Province* province : ring) {
      // As a set, it gives each bordering nation the same chance, however many of the neighbours
      // it owns. It cannot be empty, since every province of the ring borders on a nation.
      OrderedSet<Nation*> claimants;
      for (const Province* neighbour : province->Neighbours) {
        if (neighbour->OwnedBy()) claimants.Add(neighbour->OwnedBy());
      }
      GiveProvince(*province, *world.Random().Pick(claimants));
    }
    freeLand = Select(freeLand, IsFreeLand);
  }
}

// An island more than half the map away from everybody stays without an owner.
void WorldGenerator::BindIslands() {
  // On a map 50 cells wide, an owner 24 cell widths away still counts and one 25 away does not.
  const float cellLimit = static_cast<float>(world.Width) / 2;
  for (Province* province : Select(world.Provinces(), IsFreeLand)) {
    // Owners given here count at once for the provinces that follow, so an island can pass its
    // owner on to its own remaining cells.
    if (Nation* owner = FindNearestOwner(world, *province, cellLimit)) GiveProvince(*province, *owner);
  }
}

// Makes sure that every nation produces some material, then hands out the stocks. A nation without
// any gets level 1 in one of its provinces, drawn from all of them, deserts included. The draw
// needs each nation to own at least one province.
void WorldGenerator::DistributeStartRessources() {
  for (Nation* nation : world.Nations()) {
    nation->UpdateNationalResources();
    if (nation->ResourceMaterial.ProductionPerRound != 0) continue;
    SetLevel(*world.Random().Pick(world.GetOwnedProvinces_Internal(*nation)), EnhancementKind::Material, 1);
  }
  for (Nation* nation : world.Nations()) GiveStartStocks(*nation);
}

}  // namespace hexfront
