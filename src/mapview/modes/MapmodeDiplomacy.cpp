/*
 * Colours the map in layers, where later colours replace earlier ones: first a grey for each
 * alliance or lone nation, then the tapped nation and its partners. Each tap repaints all the
 * greys, which wipes the colours of the tap before.
 */
#include "mapview/modes/MapmodeDiplomacy.h"

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float DarkestGrey = 0.2f;
constexpr Color OwnColor = colors::Green * 0.75f;
constexpr Color TruceColor = Color{0, 1, 1, 1} * 0.75f;
constexpr Color AllyColor = colors::Green * 0.66f;
constexpr Color EnemyColor = colors::Red * 0.75f;

// Every alliance, open offers included, and then every nation that is in none.
std::vector<std::vector<Nation*>> FindFractions(const WorldController& world) {
  std::vector<std::vector<Nation*>> fractions;
  OrderedSet<Nation*> allied;
  for (const auto& contract : world.GetAllContracts()) {
    // A nation in two alliances is listed in both and ends up in the grey of the later one.
    if (contract->Kind() == ContractKind::Alliance)
      allied.AddAll(fractions.emplace_back(contract->Members()));
  }
  for (Nation* nation : world.Nations()) {
    if (!allied.Contains(nation)) fractions.push_back({nation});
  }
  return fractions;
}

}  // namespace

void MapmodeDiplomacy::Activate(Nation* viewer) {
  Mapmode::Activate(viewer);
  // Has to follow the base activation, which may reset provinces to their political colours.
  UpdateColors(nullptr);
}

void MapmodeDiplomacy::OnProvinceClick(Province& clicked) {
  // A province without an owner passes null, which leaves just the greys.
  UpdateColors(clicked.OwnedBy());
}

std::string MapmodeDiplomacy::Tooltip() const {
  return map.Parts().Style.TooltipDiplomacy;
}

void MapmodeDiplomacy::UpdateColors(const Nation* selectedNation) {
  ColorFractions();
  if (!selectedNation) return;
  ColorNation(*selectedNation, OwnColor);
  ColorPartners(*selectedNation, ContractKind::NonAggression, TruceColor);
  ColorPartners(*selectedNation, ContractKind::Peace, TruceColor);
  ColorPartners(*selectedNation, ContractKind::Alliance, AllyColor);
  // War comes last, so it wins where a nation is tied to the selected one by several contracts.
  ColorPartners(*selectedNation, ContractKind::War, EnemyColor);
}

void MapmodeDiplomacy::ColorFractions() {
  const auto fractions = FindFractions(world);
  // Greys belong to positions in the list. Growing from 4 fractions to 6 keeps the first four
  // greys and rolls two more; shrinking drops the last ones.
  while (fractionColors.size() < fractions.size()) {
    fractionColors.push_back(colors::White * map.Parts().Chance.Range(DarkestGrey, 1.0f));
  }
  fractionColors.resize(fractions.size());
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    for (const Nation* member : fractions[i]) ColorNation(*member, fractionColors[i]);
  }
}

void MapmodeDiplomacy::ColorPartners(const Nation& nation, ContractKind kind, Color color) {
  for (const ContractGeneral* contract : nation.Diplomacy.ContractsOf(kind)) {
    for (const Nation* member : contract->Members()) {
      // The members include the nation itself, which must keep its own colour.
      if (member != &nation) ColorNation(*member, color);
    }
  }
}

void MapmodeDiplomacy::ColorNation(const Nation& nation, Color color) {
  // The colour is set without UnderFog, so fogged provinces look the same as those in sight.
  for (const Province* province : world.GetOwnedProvinces_Internal(nation))
    provinces.SetColor(*province, color);
}

}  // namespace hexfront
