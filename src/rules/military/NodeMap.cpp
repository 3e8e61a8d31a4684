/*
 * Turns the provinces into a compact graph and works out where one nation may go in it. UpdateMap
 * must run before any question about ways, because the access table is empty until then. It builds
 * on the holders, which are read again only when the world's dirty stamp has moved, and then lays
 * the nation's access, start costs and marks over them. SelectEdges derives the edges of special
 * nodes from these, while MayLeadTo uses only holders and regions for a quick answer. Views record
 * the nation's layer, so that an earlier search can be compared with the present map.
 */
#include "rules/military/NodeMap.h"

#include <algorithm>

#include "base/Lists.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/DiplomaticMessage.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Region numbers are indices from 0 up, so this can never be one.
constexpr int NoRegion = -1;

}  // namespace

// Nodes are looked up by province index everywhere else, so the world must list its provinces in
// the order of their indices.
NodeMap::NodeMap(const WorldController& world) : world(world) {
  for (const Province* province : world.Provinces()) {
    seaCosts.push_back(province->IsWater() ? Unreached : Closed);
    positions.push_back(province->Position);
    // All links lie in one array, and a node keeps its first position and its count. If the first
    // province has three neighbours and the second two, the second node starts at 3 with a count
    // of 2.
    nodes.push_back({Count(links), Count(province->Neighbours)});
    for (const Province* neighbour : province->Neighbours) {
      links.push_back({neighbour->Index(), Distance(province->Position, neighbour->Position)});
    }
  }
  startCosts = seaCosts;
  UpdateHolders();
}

void NodeMap::UpdateMap(const Nation& perspective) {
  // The holders come first, since the steps below look up who holds a node. The troops come last,
  // because they may close provinces that GrantAccess has just opened.
  if (holdersStamp != world.DirtyStamp()) UpdateHolders();
  for (const int node : markedNodes) nodes[node].Marks = 0;
  markedNodes.clear();

  // Sea is 0, Nobody 1, and the nation with index 3 is entry 5. Nobody's entry stays 0, so land
  // without a controller cannot be entered.
  access.assign(FirstNation + world.CountNationsEver(), 0);
  access[Sea] = Friendly;
  for (const int node : landStarts) startCosts[node] = seaCosts[node];
  landStarts.clear();
  GrantAccess(perspective, Friendly);
  NoteAllies(perspective);
  const bool hasWar = perspective.Diplomacy.HasPendingOrActive<ContractWar>();
  if (hasWar) NoteEnemies(perspective);
  NoteTroops(perspective, hasWar);
}

NodeMap::View NodeMap::CurrentView() const {
  View view{.HoldersStamp = holdersStamp, .Access = access};
  for (const int node : landStarts) view.Starts.emplace_back(node, startCosts[node]);
  for (const int node : markedNodes) view.Marks.emplace_back(node, nodes[node].Marks);
  return view;
}

bool NodeMap::Shows(const View& view) const {
  const auto startsAgree = [&](const std::pair<int, float>& start, int node) {
    return start.first == node && start.second == startCosts[node];
  };
  const auto marksAgree = [&](const std::pair<int, std::uint8_t>& mark, int node) {
    return mark.first == node && mark.second == nodes[node].Marks;
  };
  // The lists must also be equally long. A node noted twice appears twice, with its final value
  // both times.
  return SharesHolders(view) && std::ranges::equal(view.Starts, landStarts, startsAgree) &&
         std::ranges::equal(view.Marks, markedNodes, marksAgree);
}

bool NodeMap::SharesHolders(const View& view) const {
  return view.HoldersStamp == holdersStamp && view.Access == access;
}

// Spreads the view over two full arrays, so that each node can be compared directly. Nodes listed
// neither in the view nor here have no marks and the costs at sea in both, so only listed ones
// need a look.
std::vector<int> NodeMap::ChangesSince(const View& view) {
  viewMarks.resize(nodes.size());
  if (viewStarts.empty()) viewStarts = seaCosts;
  for (const auto& [node, mark] : view.Marks) viewMarks[node] = mark;
  for (const auto& [node, cost] : view.Starts) viewStarts[node] = cost;

  std::vector<int> changes;
  const auto noteIfChanged = [&](int node) {
    if (viewMarks[node] != nodes[node].Marks || viewStarts[node] != startCosts[node]) changes.push_back(node);
  };
  for (const auto& mark : view.Marks) noteIfChanged(mark.first);
  for (const auto& start : view.Starts) noteIfChanged(start.first);
  for (const int node : markedNodes) noteIfChanged(node);
  for (const int node : landStarts) noteIfChanged(node);
  // Puts the arrays back to neutral for the next call, touching only what this view had set.
  for (const auto& mark : view.Marks) viewMarks[mark.first] = 0;
  for (const auto& start : view.Starts) viewStarts[start.first] = seaCosts[start.first];

  // The count is fixed before neighbours are appended, so the neighbours' own neighbours are not
  // added. Indexing is needed because push_back may move the array.
  const std::size_t changed = changes.size();
  for (std::size_t number = 0; number < changed; ++number) {
    for (const Link& link : LinksOf(nodes[changes[number]])) changes.push_back(link.To);
  }
  return changes;
}

// Floods from region to region through holders that may be entered. The starting region is not
// tested, since troops may leave land that they could not enter. Blockades are ignored, so true
// does not promise a path.
bool NodeMap::MayLeadTo(int from, int to) {
  if (from == to) return true;
  if (startCosts[to] == Closed) return false;
  if (!regions) FindRegions();

  const std::vector<Region>& list = regions->List;
  const int goal = regions->Of[to];
  // Each call stamps regions with a new number, so the stamps of earlier calls need no clearing.
  lastFlood[regions->Of[from]] = ++flood;
  pending.assign(1, regions->Of[from]);
  while (!pending.empty() && lastFlood[goal] != flood) {
    const Region& region = list[pending.back()];
    pending.pop_back();
    for (const int number : region.Neighbours) {
      if (!access[list[number].Holder] || lastFlood[number] == flood) continue;
      lastFlood[number] = flood;
      pending.push_back(number);
    }
  }
  return lastFlood[goal] == flood;
}

// Within one enemy's land even abandoned provinces may be entered. From a foothold these edges come last.
std::span<const NodeMap::Link> NodeMap::SelectEdges(const Node& from) {
  const bool isFoothold = from.Marks & Foothold;
  if (!isFoothold && !access[from.Holder]) return {};

  selectedEdges.clear();
  int lastEdges = 0;
  for (const Link& link : LinksOf(from)) {
    const Node& to = nodes[link.To];
    if (CanStep(from, to)) {
      // Ordinary edges go in before the ones set aside. From a foothold with links to an open, an
      // abandoned and another open province, the result is first, third, second.
      selectedEdges.insert(selectedEdges.end() - lastEdges, link);
    } else if (access[from.Holder] & Enemy && to.Holder == from.Holder) {
      selectedEdges.push_back(link);
      if (isFoothold) ++lastEdges;
    }
  }
  return selectedEdges;
}

int NodeMap::HolderOf(const Nation& nation) {
  return FirstNation + nation.Index();
}

// Control decides, not ownership, and water counts as Sea whoever controls it.
int NodeMap::HolderOf(const Province& province) {
  if (province.IsWater()) return Sea;
  return province.ControlledBy() ? HolderOf(*province.ControlledBy()) : Nobody;
}

// An outdated stamp passes, because the next update reads the holders again anyway. A failure
// means that control changed without moving the stamp.
bool NodeMap::HoldersAreSound() const {
  return holdersStamp != world.DirtyStamp() ||
         std::ranges::all_of(world.Provinces(), [&](const Province* province) {
           return nodes[province->Index()].Holder == HolderOf(*province);
         });
}

void NodeMap::UpdateHolders() {
  for (const Province* province : world.Provinces()) nodes[province->Index()].Holder = HolderOf(*province);
  holdersStamp = world.DirtyStamp();
  // Regions group provinces by holder, so they are void now. Maps that share the old ones keep
  // them alive through their own pointers.
  regions.reset();
}

void NodeMap::RefreshHolders() {
  if (holdersStamp != world.DirtyStamp()) UpdateHolders();
  if (!regions) FindRegions();
}

// The model must have its regions already, as RefreshHolders ensures. The flood stamps are not
// shared, so they are sized anew for the model's list; 0 suits them, because the first flood is
// number 1.
void NodeMap::FollowHolders(const NodeMap& model) {
  if (holdersStamp == model.holdersStamp && regions == model.regions) return;
  for (std::size_t node = 0; node < nodes.size(); ++node) nodes[node].Holder = model.nodes[node].Holder;
  holdersStamp = model.holdersStamp;
  regions = model.regions;
  lastFlood.assign(regions->List.size(), 0);
}

void NodeMap::FindRegions() {
  auto found = std::make_shared<Regions>();
  found->Of.assign(nodes.size(), NoRegion);
  for (int seed = 0; seed < Count(nodes); ++seed) {
    if (found->Of[seed] == NoRegion) GrowRegion(*found, seed);
  }
  lastFlood.assign(found->List.size(), 0);
  regions = std::move(found);
}

// Links the new region, both ways, with the earlier ones that it touches.
void NodeMap::GrowRegion(Regions& found, int seed) {
  const int number = Count(found.List);
  const int holder = nodes[seed].Holder;
  found.List.push_back({.Holder = holder});
  std::vector<int>& regionOf = found.Of;
  regionOf[seed] = number;
  pending.assign(1, seed);
  while (!pending.empty()) {
    const Node& node = nodes[pending.back()];
    pending.pop_back();
    for (const Link& link : LinksOf(node)) {
      const int other = regionOf[link.To];
      if (other == NoRegion && nodes[link.To].Holder == holder) {
        regionOf[link.To] = number;
        // Marked when queued and not when visited, so no node is queued twice.
        pending.push_back(link.To);
      } else if (other != NoRegion && other != number) {
        std::vector<int>& theirs = found.List[other].Neighbours;
        // Regions grow one at a time, so if this one is already linked, it is the last entry in
        // the other's list. If region 4 touches region 1 at three links, only the first adds
        // anything.
        if (!theirs.empty() && theirs.back() == number) continue;
        theirs.push_back(number);
        found.List[number].Neighbours.push_back(other);
      }
    }
  }
}

void NodeMap::GrantAccess(const Nation& holder, Access reason) {
  // Reasons add up: a nation that is both ally and enemy carries both flags.
  access[HolderOf(holder)] |= reason;
  for (const Province* province : world.GetControlledProvinces_Internal(holder)) {
    SetStartCost(province->Index(), Unreached);
  }
}

void NodeMap::NoteAllies(const Nation& perspective) {
  for (const ContractGeneral* alliance : perspective.Diplomacy.ContractsOf(ContractKind::Alliance)) {
    for (const Nation* ally : alliance->Members()) GrantAccess(*ally, Friendly);
  }
}

void NodeMap::NoteEnemies(const Nation& perspective) {
  for (const ContractGeneral* war : perspective.Diplomacy.ContractsOf(ContractKind::War)) {
    for (const Nation* member : war->Members()) {
      if (member != &perspective) NoteEnemy(*member);
    }
  }
  // A war that has been offered but not yet answered opens the receiver's land just like one under
  // way.
  for (const auto& message : perspective.Diplomacy.OutgoingMessages()) {
    if (message->IsOffer() && message->Template->Kind == ContractKind::War) NoteEnemy(*message->Receiver);
  }
}

void NodeMap::NoteEnemy(const Nation& enemy) {
  GrantAccess(enemy, Enemy);
  for (const Corps* corps : world.GetCorpsOf_Internal(enemy)) {
    const int place = corps->GetPlace().Index();
    if (nodes[place].Holder == Sea) SetObstacle(place, Blockaded);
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
      const std::uint8_t reasons = access[nodes[province->Index()].Holder];
      if (!(reasons & Friendly) || !province->AbandonedBy(perspective)) continue;
      SetObstacle(province->Index(), Abandoned);
      // Land that is also an enemy's stays open, because SelectEdges still lets abandoned
      // provinces be entered from within it.
      if (!(reasons & Enemy)) SetStartCost(province->Index(), Closed);
    }
  }
}

void NodeMap::SetMark(int node, Mark mark) {
  nodes[node].Marks |= mark;
  markedNodes.push_back(node);
}

void NodeMap::SetStartCost(int node, float cost) {
  startCosts[node] = cost;
  landStarts.push_back(node);
}

// A blockade does not hinder those who come by sea.
void NodeMap::SetObstacle(int node, Mark mark) {
  // Several corps in one province would otherwise mark its neighbours again and again.
  if (nodes[node].Marks & mark) return;
  SetMark(node, mark);
  for (const Link& link : LinksOf(nodes[node])) {
    // A marked neighbour loses the shortcut in EdgesOf and has its links checked one by one.
    if (mark != Blockaded || nodes[link.To].Holder != Sea) SetMark(link.To, NextToObstacle);
  }
}

}  // namespace hexfront
