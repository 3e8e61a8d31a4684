/*
 * Folds triangles of neighbouring cells into single larger provinces. CompressMap tries the marked
 * cells one after another as the top of a triangle, FindGroup looks for the two partners below,
 * and Merge moves what the three hold and their links onto one of them. These steps share the set
 * of deleted provinces: cells that were merged away stay in the world until the loop is over, so
 * lookups have to check that set.
 */
#include "world/generation/ProvinceMerging.h"

#include <array>
#include <optional>
#include <utility>

#include "world/HexGrid.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// A little oversize, so that no seam shows around the large picture.
constexpr float MergedScale = 1.01f;

// The top cell, then the left and the right one below it.
using Group = std::array<Province*, 3>;

template <typename Predicate>
std::optional<Group> FindGroup(Province& top, Predicate isAvailable) {
  Province* left = nullptr;
  Province* right = nullptr;
  for (Province* below : top.Neighbours) {
    // The distance rules out the links across the edge of a wrapping map.
    const Vec2 offset = below->Position - top.Position;
    if (offset.y >= 0 || offset.Length() > CellWidth) continue;
    // Two cells without an owner count as having the same one, so open water can be grouped too.
    if (below->OwnedBy() != top.OwnedBy() || !isAvailable(below)) continue;
    (offset.x < 0 ? left : right) = below;
  }
  if (!left || !right) return std::nullopt;
  return Group{&top, left, right};
}

// The last member that has the most common terrain.
Province& ChooseKept(const Group& group) {
  // With forest on top, forest left and desert right, the left cell is kept. If all three agree,
  // or all three differ, it is the right one. The top is never kept.
  const auto [top, left, right] = group;
  const TerrainKind leftKind = left->Terrain().Kind;
  return leftKind == top->Terrain().Kind && leftKind != right->Terrain().Kind ? *left : *right;
}

// Deposits survive only where the kept terrain can have them.
void PoolResources(const Group& group, Province& kept) {
  // Everything is summed up before anything is written, because the kept province is itself a
  // member of the group.
  int civilStructures = 0;
  int industry = 0;
  int material = 0;
  float metal = 0;
  float oil = 0;
  float manpower = 0;
  for (const Province* member : group) {
    // Mountains count double for CS: level 1 on a mountain and level 1 on each of two planes add
    // up to 4.
    const int weight = member->Terrain().Kind == TerrainKind::Mountains ? 2 : 1;
    civilStructures += weight * member->GetEnhancement(EnhancementKind::CS).Level;
    industry += member->GetEnhancement(EnhancementKind::Industry).Level;
    material += member->GetEnhancement(EnhancementKind::Material).Level;
    metal += member->GetResource(ResourceKind::Metal).ProductionPerRound;
    oil += member->GetResource(ResourceKind::Oil).ProductionPerRound;
    manpower += member->GetResource(ResourceKind::Manpower).Amount;
  }

  kept.GetEnhancement(EnhancementKind::CS).Level = civilStructures;
  kept.GetEnhancement(EnhancementKind::Industry).Level = industry;
  kept.GetEnhancement(EnhancementKind::Material).Level = material;
  for (ProvinceEnhancement& enhancement : kept.Enhancements) enhancement.Calculate();

  const TerrainKind terrain = kept.Terrain().Kind;
  if (terrain == TerrainKind::Mountains) kept.GetResource(ResourceKind::Metal).ProductionPerRound = metal;
  if (terrain == TerrainKind::Desert || terrain == TerrainKind::Plane) {
    kept.GetResource(ResourceKind::Oil).ProductionPerRound = oil;
  }
  kept.GetResource(ResourceKind::Manpower).Amount = manpower;
}

// Links the kept province with everything that bordered on any of the three, in both directions.
// Members of earlier groups may still appear in the neighbour lists, so the whole deleted set is
// filtered out and not just this group.
void PoolNeighbours(const Group& group, Province& kept, const OrderedSet<Province*>& deleted) {
  OrderedSet<Province*> around;
  for (const Province* member : group) around.AddAll(member->Neighbours);
  around.RemoveIf([&](Province* province) { return province == &kept || deleted.Contains(province); });
  for (Province* neighbour : around) neighbour->Neighbours.Add(&kept);
  kept.Neighbours = std::move(around);
}

void Merge(const Group& group, OrderedSet<Province*>& deleted) {
  Province& kept = ChooseKept(group);
  kept.Position = group.front()->Position - Vec2{0, RowDistance / 2};
  kept.ScaleLevel = 1;
  kept.Scale = {MergedScale, MergedScale};
  // The set has to be filled before PoolNeighbours runs, which relies on it to drop the two lost
  // members.
  for (Province* member : group) {
    if (member != &kept) deleted.Add(member);
  }
  PoolResources(group, kept);
  PoolNeighbours(group, kept, deleted);
}

}  // namespace

void CompressMap(WorldController& world, const OrderedSet<Province*>& marked) {
  OrderedSet<Province*> deleted;
  // A cell joins one group at most: the kept one is ruled out by its ScaleLevel of 1, the others
  // by the deleted set.
  const auto isAvailable = [&](Province* cell) {
    return cell->ScaleLevel == 0 && marked.Contains(cell) && !deleted.Contains(cell);
  };
  for (Province* top : marked) {
    if (!isAvailable(top)) continue;
    if (const auto group = FindGroup(*top, isAvailable)) Merge(*group, deleted);
  }
  // Deleting waits until here because the loop still walks over pointers to these provinces.
  world.DeleteProvince(deleted);
}

}  // namespace hexfront
