#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ai/aims/Aims.h"
#include "base/Color.h"
#include "base/OrderedSet.h"
#include "rules/diplomacy/Diplomacy.h"
#include "rules/economy/Industry.h"
#include "rules/economy/Production.h"
#include "rules/economy/Research.h"
#include "world/Resource.h"
#include "world/Statistics.h"
#include "world/UIDContainer.h"

namespace hexfront {

class AIMain;
class Province;
class WorldController;

inline constexpr std::array NationalResources{ResourceKind::Industry, ResourceKind::Metal,
                                              ResourceKind::Material, ResourceKind::Oil,
                                              ResourceKind::Money,    ResourceKind::Manpower};
inline constexpr std::array TradableResources{ResourceKind::Metal, ResourceKind::Material, ResourceKind::Oil,
                                              ResourceKind::Money};

// One country, with its economy, diplomacy and computer player. Its goods lie in the provinces that it
// controls, and its own figures are their sums; only money is held by the nation itself. A defeated nation
// leaves the list of the living but lasts as long as its world, so the simulation may keep plain pointers to
// it.
class Nation : public UIDContainer {
  // The parts below read these while they are made, so they come first.
  WorldController& world;
  int index;

public:
  Nation(WorldController& world, int index, std::string uid);
  ~Nation();

  WorldController& World() const { return world; }
  // Its number among all nations that the world has ever had, for tables with an entry for each nation.
  int Index() const { return index; }
  bool IsLiving() const { return living; }
  bool IsPlayers() const;

  void SetColor(float r, float g, float b) { NationColor = {r, g, b, 1}; }

  AIMain& AI() const { return *ai; }
  void SetAI(bool enable);
  template <typename Kind>
  bool HasGlobalAim() const {
    return Aims.HasGlobal<Kind>();
  }
  template <typename Kind>
  bool HasLocalAim(const Nation& withTarget) const {
    return Aims.HasLocal<Kind>(withTarget);
  }

  void DoNextRound();
  int CountTechnologyLevels() const;

  // Any kind but civil structures, which only provinces have.
  Resource& GetResource(ResourceKind kind);
  const Resource& GetResource(ResourceKind kind) const;
  Resource* GetResourceByName(std::string_view name);
  void UpdateNationalResources();
  void UpdateNationalResourceAmount(ResourceKind kind);
  // Neither recomputes the national figures. Goods with no province to go to, or to come from, are dropped.
  void IncreaseResource(ResourceKind kind, float amount);
  void ReduceResource(ResourceKind kind, float amount);

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);
  void ParseFlagFromXML(const XmlElement& element);
  void ParseProductionFromXML(const XmlElement& element);
  void ParseAimsFromXML(const XmlElement& element);

  Color NationColor;
  // The flag's picture. A generic flag is shown tinted with the nation's colour.
  std::string Flag;
  bool HasRealFlag = false;
  // The stock stops growing here, so that a savegame can always hold it.
  static constexpr int MostICBMs = XmlElement::LargestInt;
  int ICBMs = 0;
  OrderedSet<Province*> ICBMTargets;
  bool WorldGenerator_IgnoreAims = false;

  Resource ResourceIndustry;
  Resource ResourceMetal;
  Resource ResourceMaterial;
  Resource ResourceOil;
  Resource ResourceMoney;
  Resource ResourceManpower;

  hexfront::Industry Industry;
  hexfront::Production Production;
  hexfront::Research Research;
  hexfront::Diplomacy Diplomacy;
  hexfront::Statistics Statistics;
  hexfront::Aims Aims;

private:
  friend class WorldController;

  void GrowProvinceResources();
  void SumProvinceResources();
  void SubtractRunningCosts();

  bool living = true;
  std::unique_ptr<AIMain> ai;
};

}  // namespace hexfront
