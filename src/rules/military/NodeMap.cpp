#include "rules/military/NodeMap.h"

#include "base/Lists.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/DiplomaticMessage.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr int NoRegion = -1;

}  // namespace

NodeMap::NodeMap(const WorldController& world) : world(world) {
  for (const Province* province : world.Provinces()) {
    nodes.push_back({province->Position, Count(links), Count(province->Neighbours)});
    for (const Province* neighbour : province->Neighbours) {
      links.push_back({neighbour->Index(), Distance(province->Position, neighbour->Position)});
    }
  }
  UpdateHolders();
}

void NodeMap::UpdateMap(const Nation& perspective) {
  if (holdersStamp != world.DirtyStamp()) UpdateHolders();
  for (const int node : markedNodes) nodes[node].Marks = 0;
  markedNodes.clear();

  access.assign(FirstNation + world.CountNationsEver(), 0);
  access[Sea] = access[HolderOf(perspective)] = Friendly;
  NoteAllies(perspective);
  const bool hasWar = perspective.Diplomacy.HasPendingOrActive<ContractWar>();
  if (hasWar) NoteEnemies(perspective);
  NoteTroops(perspective, hasWar);
}

bool NodeMap::MayLeadTo(int from, int to) {
  const Node& goal = nodes[to];
  if (from == to) return true;
  if (goal.Marks & Abandoned && !(access[goal.Holder] & Enemy)) return false;
  if (!access[goal.Holder]) return false;
  if (regions.empty()) FindRegions();

  regions[regionOf[from]].LastFlood = ++flood;
  pending.assign(1, regionOf[from]);
  while (!pending.empty() && regions[regionOf[to]].LastFlood != flood) {
    const Region& region = regions[pending.back()];
    pending.pop_back();
    for (const int number : region.Neighbours) {
      Region& neighbour = regions[number];
      if (!access[neighbour.Holder] || neighbour.LastFlood == flood) continue;
      neighbour.LastFlood = flood;
      pending.push_back(number);
    }
  }
  return regions[regionOf[to]].LastFlood == flood;
}

int NodeMap::HolderOf(const Nation& nation) {
  return FirstNation + nation.Index();
}

void NodeMap::UpdateHolders() {
  for (const Province* province : world.Provinces()) {
    const Nation* controller = province->ControlledBy();
    int& holder = nodes[province->Index()].Holder;
    holder = controller ? HolderOf(*controller) : Nobody;
    if (province->IsWater()) holder = Sea;
  }
  holdersStamp = world.DirtyStamp();
  regions.clear();
}

void NodeMap::FindRegions() {
  regionOf.assign(nodes.size(), NoRegion);
  for (int seed = 0; seed < Count(nodes); ++seed) {
    if (regionOf[seed] == NoRegion) GrowRegion(seed);
  }
}

// Links the new region, both ways, with the earlier ones that it touches.
void NodeMap::GrowRegion(int seed) {
  const int number = Count(regions);
  Region& region = regions.emplace_back(Region{.Holder = nodes[seed].Holder});
  regionOf[seed] = number;
  pending.assign(1, seed);
  while (!pending.empty()) {
    const Node& node = nodes[pending.back()];
    pending.pop_back();
    for (const Link& link : LinksOf(node)) {
      const int other = regionOf[link.To];
      if (other == NoRegion && nodes[link.To].Holder == region.Holder) {
        regionOf[link.To] = number;
        pending.push_back(link.To);
      } else if (other != NoRegion && other != number) {
        std::vector<int>& theirs = regions[other].Neighbours;
        if (!theirs.empty() && theirs.back() == number) continue;
        theirs.push_back(number);
        region.Neighbours.push_back(other);
      }
    }
  }
}

void NodeMap::NoteAllies(const Nation& perspective) {
  for (const ContractGeneral* alliance : perspective.Diplomacy.ContractsOf(ContractKind::Alliance)) {
    for (const Nation* ally : alliance->Members()) access[HolderOf(*ally)] |= Friendly;
  }
}

void NodeMap::NoteEnemies(const Nation& perspective) {
  for (const ContractGeneral* war : perspective.Diplomacy.ContractsOf(ContractKind::War)) {
    for (const Nation* member : war->Members()) {
      if (member != &perspective) NoteEnemy(*member);
    }
  }
  for (const auto& message : perspective.Diplomacy.OutgoingMessages()) {
    if (message->IsOffer() && message->Template->Kind == ContractKind::War) NoteEnemy(*message->Receiver);
  }
}

void NodeMap::NoteEnemy(const Nation& enemy) {
  access[HolderOf(enemy)] |= Enemy;
  for (const Corps* corps : world.GetCorpsOf_Internal(enemy)) {
    const int place = corps->GetPlace().Index();
    if (nodes[place].Holder == Sea) SetMark(place, Blockaded);
  }
}

// Only a province in which a surrendered corps stands, or has just stood, can be abandoned.
void NodeMap::NoteTroops(const Nation& perspective, bool hasWar) {
  for (const Corps* corps : world.GetCorpsOf_Internal(perspective)) {
    const Province& place = corps->GetPlace();
    if (!place.IsWater() && place.OwnedBy() != &perspective && place.ControlledBy() != &perspective) {
      SetMark(place.Index(), Foothold);
    }
    if (!hasWar || !corps->Surrendered) continue;
    for (const Province* province : {&corps->GetPlace(), corps->OldPlace}) {
      const bool friendly = access[nodes[province->Index()].Holder] & Friendly;
      if (friendly && province->AbandonedBy(perspective)) SetMark(province->Index(), Abandoned);
    }
  }
}

void NodeMap::SetMark(int node, Mark mark) {
  nodes[node].Marks |= mark;
  markedNodes.push_back(node);
}

}  // namespace hexfront
