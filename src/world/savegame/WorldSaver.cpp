/*
 * Collects the state of a world in one XML tree under "savegame" and writes it to disk as text.
 * The container names are those that LoadWorld asks for.
 */
#include "world/savegame/WorldSaver.h"

#include "base/Files.h"
#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/economy/MarketController.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

template <typename List>
void AppendAll(XmlBuilder container, const List& list) {
  for (const auto& entry : list) entry->GetXMLElement(container);
}

// An open offer is not kept.
void AppendActiveContracts(XmlBuilder container, const WorldController& world) {
  // Contracts that are not active are left out, so they are gone after loading.
  for (const auto& contract : world.GetAllContracts()) {
    if (contract->IsActive()) contract->GetXMLElement(container);
  }
}

}  // namespace

std::string SavegameText(const WorldController& world) {
  XmlWriter writer;
  XmlBuilder root = writer.Top().AddChild("savegame");
  world.GetXMLElement(root);
  world.Player().GetXMLElement(root);
  // Entries keep the order of the world's lists, because the loader finds provinces and nations by
  // position. An empty list still gets its container.
  AppendAll(root.AddChild("provinces"), world.Provinces());
  AppendAll(root.AddChild("nations"), world.Nations());
  AppendAll(root.AddChild("deletedNations"), world.DeletedNations());
  AppendAll(root.AddChild("allCorps"), world.CorpsList());
  AppendAll(root.AddChild("battles"), world.Military().Battles());
  AppendAll(root.AddChild("marketOffers"), world.Market().Offers());
  AppendActiveContracts(root.AddChild("contracts"), world);
  world.Relations().GetXMLElement(root);
  return writer.ToString();
}

void SaveToXML(const WorldController& world, const std::filesystem::path& path) {
  // The text is complete before the file is touched, so an error while building it leaves an
  // earlier savegame alone.
  WriteFileSafely(path, SavegameText(world));
}

}  // namespace hexfront
