/*
 * Rebuilds a world from a savegame in dependent passes. Nations come first, then provinces, then
 * the production and aims of the nations, and after the coasts are detected, corps, battles,
 * offers, contracts and relations. What the file does not hold is derived near the end, before the
 * player is read. Lists are matched by position: the element at place n belongs to the nation or
 * province with index n.
 */
#include "world/savegame/WorldLoader.h"

#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/economy/MarketController.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "rules/military/Pathfinder.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/generation/DerivedMapData.h"

namespace hexfront {
namespace {

Nation& LoadNation(WorldController& world, const XmlElement& element) {
  Nation& nation = world.CreateNation(world.ReadIdentity(element));
  nation.ParseFromXML(element);
  return nation;
}

void LoadNations(WorldController& world, const XmlElement& living, const XmlElement& deleted) {
  for (const XmlElement& element : living.Children()) LoadNation(world, element);
  // Later steps count on at least one nation; DeriveUnsavedState takes the front of the list.
  if (world.Nations().empty()) living.Fail("there is no nation");
  // Deleted nations are created like the others and then deleted again. They come after the
  // living, so the indexes of the living still match their elements when LoadProductionAndAims
  // looks them up.
  for (const XmlElement& element : deleted.Children()) world.DeleteNation(LoadNation(world, element));
}

void LoadProvinces(WorldController& world, const XmlElement& list) {
  const std::vector<XmlElement> elements = list.Children();
  if (elements.empty()) list.Fail("there is no province");
  for (const XmlElement& element : elements) {
    world.CreateProvince(world.ReadIdentity(element)).ParseFromXML(element);
  }
  // Neighbours need a pass of their own, since a province may border on one that is created after
  // it.
  for (Province* province : world.Provinces()) province->ParseNeighbours(elements[province->Index()]);

  // Borders must hold both ways, which can be checked only once all neighbours are read. If
  // province 3 names 7 but 7 does not name 3, loading fails at the element of 3.
  for (Province* province : world.Provinces()) {
    for (const Province* neighbour : province->Neighbours) {
      if (!neighbour->Neighbours.Contains(province)) {
        elements[province->Index()].Fail("one of its neighbours does not border on it");
      }
    }
  }
}

void LoadProductionAndAims(WorldController& world, const XmlElement& living) {
  const std::vector<XmlElement> elements = living.Children();
  for (Nation* nation : world.Nations()) nation->ParseProductionFromXML(elements[nation->Index()]);
  for (Nation* nation : world.Nations()) nation->ParseAimsFromXML(elements[nation->Index()]);
}

void LoadArmies(WorldController& world, const XmlElement& corps, const XmlElement& battles) {
  for (const XmlElement& element : corps.Children()) Corps::ParseFromXML(world, element);
  for (const XmlElement& element : battles.Children()) world.Military().CreateBattle().ParseFromXML(element);
}

void DeriveUnsavedState(WorldController& world) {
  for (Province* province : world.Provinces()) province->UpdateControlAndArmySymbol();
  for (Nation* nation : world.Nations()) nation->UpdateNationalResources();
  world.Pathfinder().InitializeMap(*world.Nations().front(), /*fullReset=*/true);
}

}  // namespace

std::unique_ptr<WorldController> LoadWorld(const GameData& data, std::uint64_t seed,
                                           const XmlDocument& document) {
  const XmlElement root = document.Root("savegame");
  // The pointer owns the world from the start, so an error thrown in any pass destroys the
  // half-built world.
  auto loaded = std::make_unique<WorldController>(data, seed);
  WorldController& world = *loaded;

  world.ParseFromXML(root.Child("world"));
  LoadNations(world, root.Child("nations"), root.Child("deletedNations"));
  LoadProvinces(world, root.Child("provinces"));
  LoadProductionAndAims(world, root.Child("nations"));
  DetectCoastsAndWaters(world);
  LoadArmies(world, root.Child("allCorps"), root.Child("battles"));
  for (const XmlElement& offer : root.Child("marketOffers").Children()) {
    world.Market().ParseOfferFromXML(offer);
  }
  for (const XmlElement& contract : root.Child("contracts").Children()) {
    ContractGeneral::Load(world, contract);
  }
  world.Relations().ParseFromXML(root.Child("relations"));
  DeriveUnsavedState(world);
  world.Player().ParseFromXML(root.Child("player"));
  return loaded;
}

}  // namespace hexfront
