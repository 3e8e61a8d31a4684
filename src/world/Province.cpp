/*
 * Settles from the corps in a province who controls it, orders those corps for their symbols, and
 * saves and loads the province. Owner and controller are changed through the world's setters and
 * never assigned here. The order of the corps matters to both settling and drawing, and drawing
 * may change it, so UpdateControlAndArmySymbol settles control first. Loading takes two steps:
 * ParseFromXML reads the province itself, and ParseNeighbours links it to others, which must exist
 * by then.
 */
#include "world/Province.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "world/GameData.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// The order must follow ResourceKind, because GetResource uses the kind as an index: CS has the
// value 4 and so stands fifth.
std::array<Resource, ProvinceResourceCount> EmptyResources(const GameData& data) {
  using enum ResourceKind;
  return {Resource(data.Template(Metal)),    Resource(data.Template(Oil)), Resource(data.Template(Material)),
          Resource(data.Template(Manpower)), Resource(data.Template(CS)),  Resource(data.Template(Industry))};
}

// The order must follow EnhancementKind, which GetEnhancement uses as an index. Each entry keeps a
// pointer to the province, which must therefore stay at its address. The province is still being
// constructed here, so only its address may be used.
std::array<ProvinceEnhancement, EnhancementKindCount> UnbuiltEnhancements(const GameData& data,
                                                                          Province& province) {
  using enum EnhancementKind;
  return {{{data.Template(CS), province},
           {data.Template(Industry), province},
           {data.Template(Material), province},
           {data.Template(Fortress), province}}};
}

template <typename Predicate>
int CountIf(const std::vector<Corps*>& list, Predicate holds) {
  return static_cast<int>(std::ranges::count_if(list, [&](const Corps* corps) { return holds(*corps); }));
}

// Hands each child of the list to the first entry that bears its name. Unknown names are skipped.
template <typename Entries, typename NameOf>
void ParseByName(const XmlElement& list, Entries& entries, NameOf nameOf) {
  for (const XmlElement& child : list.Children()) {
    // Writers turn names into element names, so this turns them back before comparing. Entries
    // that the list leaves out keep their values.
    const auto entry = std::ranges::find(entries, FromElementName(child.Name()), nameOf);
    if (entry != entries.end()) entry->ParseFromXML(child);
  }
}

}  // namespace

Province::Province(WorldController& world, std::string uid)
    : UIDContainer(std::move(uid)),
      AllResources(EmptyResources(world.Data())),
      Enhancements(UnbuiltEnhancements(world.Data(), *this)),
      world(world),
      terrain(&world.Data().Template(TerrainKind::Plane)) {}

void Province::SetTerrain(TerrainKind kind) {
  terrain = &world.Data().Template(kind);
}

// Manpower and the fortress are scaled down, the rest counts in full. With 50 manpower, 3
// industry, 2 CS, a material production of 1 and a fortress of level 5 the result is 5 + 3 + 2 + 1
// + 0.05 = 11.05, so the fortress does little more than separate near equals.
float Province::GetNukeImportance() const {
  constexpr float ManpowerPerPoint = 10;
  constexpr float FortressLevelsPerPoint = 100;
  return GetResource(ResourceKind::Manpower).Amount / ManpowerPerPoint +
         GetResource(ResourceKind::Industry).Amount + GetResource(ResourceKind::CS).Amount +
         GetResource(ResourceKind::Material).ProductionPerRound +
         static_cast<float>(GetEnhancement(EnhancementKind::Fortress).Level) / FortressLevelsPerPoint;
}

int Province::CountCorpsOf(const Nation& owner) const {
  return CountIf(corpsHere, [&](const Corps& corps) { return &corps.OwnedBy() == &owner; });
}

int Province::CountStandingCorpsNotInBattleOf(const Nation& owner) const {
  return CountIf(corpsHere, [&](const Corps& corps) {
    return &corps.OwnedBy() == &owner && !corps.IsInBattle() && !corps.HasMoveOrder();
  });
}

int Province::CountStandingCorps() const {
  return CountIf(corpsHere, [](const Corps& corps) { return !corps.HasMoveOrder(); });
}

int Province::CountCorpsInBattle() const {
  return CountIf(corpsHere, [](const Corps& corps) { return corps.IsInBattle(); });
}

bool Province::IsDefendedBy(const Nation& nation) const {
  return std::ranges::any_of(corpsHere, [&](const Corps* corps) {
    return &corps->OwnedBy() == &nation && corps->IsInBattleDefender();
  });
}

// Each owner appears once, in the order of its first corps here: corps of A, B and A give A, B.
std::vector<Nation*> Province::GetNationsOnIt() const {
  std::vector<Nation*> owners;
  for (const Corps* corps : corpsHere) {
    if (!Contains(owners, &corps->OwnedBy())) owners.push_back(&corps->OwnedBy());
  }
  return owners;
}

// An empty province gives false. The front corps is only looked up inside the test, which then
// never runs.
bool Province::HasMoreThan1Nation() const {
  return std::ranges::any_of(
      corpsHere, [&](const Corps* corps) { return &corps->OwnedBy() != &corpsHere.front()->OwnedBy(); });
}

// One corps that has not surrendered is enough for false, and so is finding no corps of the nation
// at all.
bool Province::AbandonedBy(const Nation& nation) const {
  bool anySurrendered = false;
  for (const Corps* corps : corpsHere) {
    if (&corps->OwnedBy() != &nation) continue;
    if (!corps->Surrendered) return false;
    anySurrendered = true;
  }
  if (anySurrendered) return true;

  // Reached only when the nation has no corps here. Those next door whose OldPlace is this
  // province then decide in the same way.
  for (const Province* neighbour : Neighbours) {
    for (const Corps* corps : neighbour->corpsHere) {
      if (&corps->OwnedBy() != &nation || corps->OldPlace != this) continue;
      if (!corps->Surrendered) return false;
      anySurrendered = true;
    }
  }
  return anySurrendered;
}

void Province::UpdateControllingNation() {
  if (IsWater()) {
    world.SetProvinceOwner(*this, nullptr);
    world.SetProvinceController(*this, nullptr);
    return;
  }

  // Settling may change the controller several times. Only the result is compared, so a province
  // that passes to an enemy and back within one call is neither recorded nor announced.
  const Nation* formerController = controlledBy;
  SettleController();
  if (controlledBy != formerController) {
    world.History().ProvinceCaptured(*this);
    if (controlledBy && controlledBy->IsPlayers()) AnnounceCapture();
  }
  world.Map().UpdateStrips(*this);
}

void Province::UpdateArmySymbol() {
  // Cleared first, so that fog or an empty province leaves no pointer to a corps that has gone.
  mainCorps = nullptr;
  if (!Fogged && !corpsHere.empty()) {
    // The loop runs over a copy, since the rotation below reorders corpsHere.
    const std::vector<const Corps*> here(corpsHere.begin(), corpsHere.end());
    mainCorps = &FindMainCorps(here);
    OrderedSet<const Nation*> nations{&mainCorps->OwnedBy()};
    for (const Corps* corps : here) {
      if (!nations.Add(&corps->OwnedBy())) continue;
      const auto entry = std::ranges::find(corpsHere, corps);
      // Moves the corps to the front and keeps the order of the others. With A1 as main corps, A1
      // B1 A2 C1 becomes B1 A1 A2 C1 and then C1 B1 A1 A2, so the nation found last stands first.
      std::rotate(corpsHere.begin(), entry, entry + 1);
    }
  }
  world.Map().UpdateArmySymbol(*this);
}

void Province::UpdateControlAndArmySymbol() {
  UpdateControllingNation();
  UpdateArmySymbol();
}

// Troops of the owner or of its allies have the last word. Others take the province from an enemy, and keep
// it only when its owner is their enemy too. An occupier that is at war at all weighs its own hold the same
// way: it takes anew what it holds from an enemy, which moves the province to the back of its holdings, and
// frees for its owner what it holds from anyone else.
void Province::SettleController() {
  for (const Corps* corps : corpsHere) {
    Nation& nation = corps->OwnedBy();
    // The holder is read anew for each corps, as an earlier one may have changed it.
    const bool fightsHolder =
        &nation == controlledBy ? AtAnyWarOrDeclared(nation) : AtWarOrDeclared(nation, controlledBy);
    if (&nation != ownedBy && fightsHolder) {
      // Say A owns the province, B holds it, and a corps of C is at war with B. If C is at war
      // with A too, C gets it; otherwise it goes back to A.
      world.SetProvinceController(*this, AtWarOrDeclared(nation, ownedBy) ? &nation : ownedBy);
    }
    // This overrides what earlier corps have set, and the return keeps later ones from changing
    // it.
    if (OnSameSide(nation, ownedBy)) {
      world.SetProvinceController(*this, ownedBy);
      return;
    }
  }
}

// Expects a controller, which the caller has checked. CS is listed among the loot but is no reason
// for news by itself: a province with nothing but CS stays silent, while one that also has metal
// reports both.
void Province::AnnounceCapture() const {
  std::vector<std::string> loot;
  bool worthTelling = false;
  for (const Resource& resource : AllResources) {
    if (resource.Amount <= 0) continue;
    loot.push_back(FixedText(resource.Amount, 2) + " " + resource.ResourceName());
    worthTelling = worthTelling || resource.Kind() != ResourceKind::CS;
  }
  if (worthTelling) {
    world.Interface().CreateNews(fmt::format("We captured:\n{}", fmt::join(loot, ", ")), {controlledBy});
  }
}

void Province::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("province").Text("uid", UID()).Text("terrainType", terrain->Name);
  if (controlledBy) element.Text("controlledBy", controlledBy->UID());
  if (ownedBy) element.Text("ownedBy", ownedBy->UID());
  element.Float("x", Position.x).Float("y", Position.y).Float("z", 0);
  // Left out for a single cell. The reader sets the scale only when all three attributes are
  // there, and otherwise keeps level 0 and a scale of 1.
  if (ScaleLevel > 0) element.Float("scaleX", Scale.x).Float("scaleY", Scale.y).Int("scaleLevel", ScaleLevel);

  XmlBuilder neighbours = element.AddChild("neighbours");
  for (const Province* neighbour : Neighbours) neighbours.AddChild("nb").Text("uid", neighbour->UID());
  const XmlBuilder resources = element.AddChild("resources");
  for (const Resource& resource : AllResources) resource.GetXMLElement(resources);
  const XmlBuilder enhancements = element.AddChild("enhancements");
  for (const ProvinceEnhancement& enhancement : Enhancements) enhancement.GetXMLElement(enhancements);
}

void Province::ParseFromXML(const XmlElement& element) {
  // The bounds come from the size of the map, so the world's width and height must be set before
  // provinces are read.
  const Vec2 farCorner = CellPosition({world.Width, world.Height});
  Position = {element.Float("x", 0, farCorner.x), element.Float("y", 0, farCorner.y)};
  element.Float("z");  // The map is flat, so its height is only checked.

  if (element.Has("scaleLevel") && element.Has("scaleX") && element.Has("scaleY")) {
    constexpr float LargestScale = 2;
    ScaleLevel = element.Int("scaleLevel", 0, 1);
    Scale = {element.Float("scaleX", 1 / LargestScale, LargestScale),
             element.Float("scaleY", 1 / LargestScale, LargestScale)};
  }

  const auto& terrains = world.Data().Terrains;
  const auto named = std::ranges::find(terrains, element.Text("terrainType"), &TerrainType::Name);
  // An unknown name leaves the terrain as it is, which is Plane for a new province, so the pointer
  // is never null.
  if (named != terrains.end()) SetTerrain(named->Kind);

  // Nations must be loaded by now, or their uids lead to none.
  world.SetProvinceController(*this, world.GetNationByUID(element.TextOr("controlledBy", "")));
  world.SetProvinceOwner(*this, world.GetNationByUID(element.TextOr("ownedBy", "")));

  ParseByName(element.Child("resources"), AllResources, &Resource::ResourceName);
  ParseByName(element.Child("enhancements"), Enhancements,
              [](const ProvinceEnhancement& entry) -> const std::string& { return entry.Template().Title; });
}

void Province::ParseNeighbours(const XmlElement& element) {
  for (const XmlElement& entry : element.Child("neighbours").Children()) {
    Province* neighbour = world.GetProvinceByUID(entry.Text("uid"));
    if (!neighbour || neighbour == this) entry.Fail("a neighbour must be another province of the map");
    // Links only one way. The neighbour gets its link back from its own list.
    Neighbours.Add(neighbour);
  }
  // Counted after the loop, so that a neighbour listed twice counts once. 64 pass, 65 fail.
  if (Count(Neighbours) > MostNeighbours) element.Fail("the province has too many neighbours");
}

}  // namespace hexfront
