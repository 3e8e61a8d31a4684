#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/OrderedSet.h"
#include "base/Vec2.h"
#include "world/ProvinceEnhancement.h"
#include "world/Resource.h"
#include "world/TerrainType.h"
#include "world/UIDContainer.h"

namespace hexfront {

class Corps;
class Nation;
class WorldController;

// One connected body of water, by its number.
enum class Ocean : int {};

// One land or water area of the map: a single cell, or three merged ones. It holds the game's goods, knows
// the corps standing in it, and decides from them who controls it.
class Province : public UIDContainer {
public:
  // Far more than a map can give it. The path finder relies on this limit.
  static constexpr int MostNeighbours = 64;

  Province(WorldController& world, std::string uid);

  WorldController& World() const { return world; }
  // Its place in WorldController::Provinces, for tables with an entry for each province.
  int Index() const { return index; }

  // Only the world changes these two. Water has neither.
  Nation* OwnedBy() const { return ownedBy; }
  Nation* ControlledBy() const { return controlledBy; }

  const TerrainType& Terrain() const { return *terrain; }
  void SetTerrain(TerrainKind kind);
  bool IsWater() const { return terrain->Kind == TerrainKind::Water; }
  bool IsBeach() const { return isBeach; }
  void SetAsBeach() { isBeach = true; }

  // Any kind but money, which only nations hold.
  Resource& GetResource(ResourceKind kind) { return AllResources[static_cast<int>(kind)]; }
  const Resource& GetResource(ResourceKind kind) const { return AllResources[static_cast<int>(kind)]; }
  ProvinceEnhancement& GetEnhancement(EnhancementKind kind) { return Enhancements[static_cast<int>(kind)]; }
  const ProvinceEnhancement& GetEnhancement(EnhancementKind kind) const {
    return Enhancements[static_cast<int>(kind)];
  }
  float GetNukeImportance() const;

  // The corps standing here, in order of arrival but for those that UpdateArmySymbol brings forward. Copy the
  // list before moving or deleting any of them.
  const std::vector<Corps*>& GetCorps() const { return corpsHere; }
  int CountCorps() const { return static_cast<int>(corpsHere.size()); }
  int CountCorpsOf(const Nation& owner) const;
  int CountStandingCorpsNotInBattleOf(const Nation& owner) const;
  int CountStandingCorps() const;
  int CountCorpsInBattle() const;
  bool IsDefendedBy(const Nation& nation) const;
  std::vector<Nation*> GetNationsOnIt() const;
  bool HasMoreThan1Nation() const;
  // Whether the nation's troops that held the province have all surrendered.
  bool AbandonedBy(const Nation& nation) const;

  void UpdateControllingNation();
  // For when the troops here have changed. Unless the province is fogged, the main corps is chosen and then
  // the first corps of each nation other than its own comes to the front, as the symbols show them. The map
  // hears of it.
  void UpdateArmySymbol();
  // The corps whose symbol speaks for all here, as UpdateArmySymbol chose it before it brought the others
  // forward. None in the fog, and none once it has left.
  const Corps* MainCorps() const { return mainCorps; }
  // For when troops have come or gone, or the province has changed hands.
  void UpdateControlAndArmySymbol();

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);
  void ParseNeighbours(const XmlElement& element);

  Vec2 Position;
  // 0 for a single cell, 1 for three merged cells.
  int ScaleLevel = 0;
  Vec2 Scale{1, 1};
  std::array<Resource, ProvinceResourceCount> AllResources;
  std::array<ProvinceEnhancement, EnhancementKindCount> Enhancements;
  OrderedSet<Province*> Neighbours;
  // The body of water that it belongs to, or those that its coast touches.
  std::vector<Ocean> ConnectedOceans;
  // Hidden from the player's nation by the fog of war, as it was last drawn. Not saved.
  bool Fogged = false;

private:
  friend class WorldController;
  friend class Corps;  // A corps keeps the lists of the provinces it enters and leaves.

  void SettleController();
  void AnnounceCapture() const;

  WorldController& world;
  int index = 0;
  Nation* ownedBy = nullptr;
  Nation* controlledBy = nullptr;
  const TerrainType* terrain;
  bool isBeach = false;
  std::vector<Corps*> corpsHere;
  const Corps* mainCorps = nullptr;
};

}  // namespace hexfront
