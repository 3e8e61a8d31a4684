/*
 * Works out a nation's borders, neighbours and coasts from the provinces it controls, and keeps
 * some of the results between calls. Each cache carries the world's dirty stamp from its last
 * check, and its getter looks at the map again only when that stamp has changed. The full list of
 * neighbours builds on the land neighbours and on the coast survey, while questions about reaching
 * another nation by sea are put to that nation's own analysis. A reference to a cached list shows
 * new contents once a later call refills it.
 */
#include "ai/MapAnalysis.h"

#include <algorithm>
#include <utility>

#include "ai/AIMain.h"
#include "base/Lists.h"
#include "rules/diplomacy/Sides.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Puts the provinces that have a neighbour of that description in `found`.
template <typename Predicate>
void FindNextTo(const OrderedSet<Province*>& provinces, Predicate isSought, std::vector<Province*>& found) {
  found.clear();
  for (Province* province : provinces) {
    // A province goes in once, however many of its neighbours match, and the order of the set is
    // kept.
    if (std::ranges::any_of(province->Neighbours, isSought)) found.push_back(province);
  }
}

template <typename Predicate>
std::vector<Province*> NextTo(const OrderedSet<Province*>& provinces, Predicate isSought) {
  std::vector<Province*> found;
  FindNextTo(provinces, isSought, found);
  return found;
}

// The flood passes through such water alone. Where two coasts of a nation are joined only by water
// that touches none of its land, they become separate segments.
bool IsCoastalWaterOf(const Province& province, const Nation& nation) {
  return province.IsWater() && std::ranges::any_of(province.Neighbours, [&](const Province* neighbour) {
           return neighbour->ControlledBy() == &nation;
         });
}

// Adds the nation's provinces along the coastal waters that are connected to `start`, depth first. A coast
// can be thousands of provinces long, so the way back is kept in a list and not on the call stack.
void FloodCoast(Province& start, const Nation& nation, OrderedSet<Province*>& segment) {
  struct Step {
    const Province* Water;
    std::size_t NextNeighbour;
  };
  std::vector<Step> way;
  OrderedSet<const Province*> visited;
  const auto enter = [&](const Province& water) {
    // Neighbouring waters lead back to each other, so without this check the walk would never end.
    if (!visited.Add(&water)) return;
    for (Province* neighbour : water.Neighbours) {
      if (neighbour->ControlledBy() == &nation) segment.Add(neighbour);
    }
    way.push_back({&water, 0});
  };

  enter(start);
  while (!way.empty()) {
    Step& step = way.back();
    if (step.NextNeighbour == step.Water->Neighbours.size()) {
      way.pop_back();
    } else if (const Province& next = *step.Water->Neighbours[step.NextNeighbour++];
               IsCoastalWaterOf(next, nation)) {
      // This may grow `way` and leave `step` dangling. The step's counter has already moved on,
      // and `step` is not used again before the next turn of the loop fetches it anew.
      enter(next);
    }
  }
}

}  // namespace

template <typename T>
bool MapAnalysis::Renew(Cached<T>& cache) const {
  const std::uint64_t stamp = viewer.World().DirtyStamp();
  // The new stamp is stored before the refill, so a caller that gets true must refill at once; the
  // next call with the same stamp gets false.
  return std::exchange(cache.Stamp, stamp) != stamp;
}

const OrderedSet<Province*>& MapAnalysis::Controlled() const {
  return viewer.World().GetControlledProvinces_Internal(viewer);
}

const std::vector<Nation*>& MapAnalysis::LandNeighbours() {
  if (Renew(landNeighbours)) FindLandNeighbours(landNeighbours.Value);
  return landNeighbours.Value;
}

void MapAnalysis::FindLandNeighbours(std::vector<Nation*>& found) const {
  found.clear();
  for (const Province* province : Controlled()) {
    for (const Province* neighbour : province->Neighbours) {
      Nation* controller = neighbour->ControlledBy();
      if (controller && controller != &viewer && !Contains(found, controller)) found.push_back(controller);
    }
  }
}

const std::vector<Nation*>& MapAnalysis::GetNeighbours_Internal() {
  std::vector<Nation*>& found = neighbours.Value;
  if (!Renew(neighbours)) return found;
  const std::vector<Nation*>& byLand = LandNeighbours();
  // A copy, since the sea neighbours are appended to it. `byLand` refers to the other cache's list
  // and so stays as it is while `found` grows.
  found = byLand;
  if (!HasBeaches()) return found;
  // Some hundreds of nations may share a sea with it, against a handful of land neighbours.
  const auto isNew = [&](const Nation* other) {
    return other != &viewer &&
           std::ranges::none_of(byLand, [&](const Nation* near) { return near == other; });
  };
  viewer.World().Seas().AddNationsOn(viewer.World(), CoastOceans(), found, isNew);
  return found;
}

const std::vector<Nation*>& MapAnalysis::GetNeighbours_Internal(bool landOnly) {
  // A nation without land neighbours, such as one alone on an island, gets the full list instead.
  return landOnly && !LandNeighbours().empty() ? LandNeighbours() : GetNeighbours_Internal();
}

const std::vector<Province*>& MapAnalysis::GetControlledBorderProvinces_Internal(bool includeBeaches) {
  auto& cache = includeBeaches ? controlledBorderProvincesWithBeaches : controlledBorderProvinces;
  if (Renew(cache)) FindBorder(includeBeaches, cache.Value);
  return cache.Value;
}

void MapAnalysis::FindBorder(bool includeBeaches, std::vector<Province*>& found) const {
  const auto isAcross = [&](const Province* neighbour) {
    // Water counts only on request. Land counts whenever the viewer does not control it, which
    // includes land that nobody controls.
    return neighbour->IsWater() ? includeBeaches : neighbour->ControlledBy() != &viewer;
  };
  FindNextTo(Controlled(), isAcross, found);
}

std::vector<Province*> MapAnalysis::GetControlledBorderProvincesTo(const Nation& to, bool includeBeaches) {
  std::vector<Province*> border =
      NextTo(Controlled(), [&](const Province* neighbour) { return neighbour->ControlledBy() == &to; });
  if (!includeBeaches) return border;
  // A province can both touch the other nation by land and lie on a connected beach. The set keeps
  // it once, with the land border first.
  OrderedSet<Province*> withBeaches;
  withBeaches.AddAll(border);
  withBeaches.AddAll(GetControlledBeachesConnectedTo(to));
  return withBeaches.Items();
}

std::vector<Province*> MapAnalysis::GetOwnedBorderProvincesTo(const Nation& to,
                                                              bool compareOwnershipOnly) const {
  return NextTo(viewer.World().GetOwnedProvinces_Internal(viewer), [&](const Province* neighbour) {
    // A province that `to` owns but another nation controls counts only when ownership is
    // compared.
    return (compareOwnershipOnly ? neighbour->OwnedBy() : neighbour->ControlledBy()) == &to;
  });
}

std::vector<Province*> MapAnalysis::GetVisibleProvinces(const Nation& from) const {
  if (&from == &viewer) return Controlled().Items();
  return NextTo(viewer.World().GetControlledProvinces_Internal(from),
                [&](const Province* neighbour) { return OnSameSide(viewer, neighbour->ControlledBy()); });
}

bool MapAnalysis::HasBeaches() {
  return !GetCoast().Segments.empty();
}

int MapAnalysis::CountControlledBeaches() const {
  return static_cast<int>(std::ranges::count_if(Controlled(), &Province::IsBeach));
}

const std::vector<OrderedSet<Province*>>& MapAnalysis::GetWholeBeaches_Internal() {
  return GetCoast().Segments;
}

const std::vector<Province*>& MapAnalysis::GetProvincesFromWholeBeaches_Internal() {
  return GetCoast().Representatives;
}

const MapAnalysis::Coast& MapAnalysis::GetCoast() {
  // A new stamp alone does not bring a new survey: if the controlled provinces are the same and in
  // the same order, the old one stands.
  if (Renew(coast) && coast.Value.Land != Controlled().Items()) SurveyCoast();
  return coast.Value;
}

void MapAnalysis::SurveyCoast() {
  auto& [segments, representatives, oceans, land] = coast.Value;
  // Kept for GetCoast, which compares it with the provinces of a later round to see whether the
  // survey still holds.
  land = Controlled().Items();
  segments.clear();
  representatives.clear();
  oceans.clear();
  const auto isCovered = [&](Province* beach) {
    return std::ranges::any_of(segments, [&](const auto& segment) { return segment.Contains(beach); });
  };
  for (Province* beach : Controlled()) {
    if (!beach->IsBeach() || isCovered(beach)) continue;
    // Only the first water found is flooded. If the beach also touches a separate water, the coast
    // there gets its own segment from the next beach that is not yet covered, and this beach may
    // then be in both.
    const auto water = std::ranges::find_if(beach->Neighbours, &Province::IsWater);
    if (water == beach->Neighbours.end()) continue;

    OrderedSet<Province*>& segment = segments.emplace_back();
    // Added before the flood so that it is the segment's item 0, which
    // GetControlledBeachesConnectedTo takes to stand for the whole segment.
    segment.Add(beach);
    FloodCoast(**water, viewer, segment);
    representatives.push_back(beach);
    for (const Ocean ocean : beach->ConnectedOceans) {
      if (!Contains(oceans, ocean)) oceans.push_back(ocean);
    }
  }
}

const std::vector<Ocean>& MapAnalysis::CoastOceans() {
  return GetCoast().Oceans;
}

bool MapAnalysis::Reaches(const std::vector<Ocean>& oceans) {
  // If either list is empty there is no match, so a nation without a coast reaches nothing.
  return std::ranges::find_first_of(oceans, GetCoast().Oceans) != oceans.end();
}

OrderedSet<Province*> MapAnalysis::GetControlledBeachesConnectedTo(const Nation& to) {
  OrderedSet<Province*> beaches;
  for (const OrderedSet<Province*>& segment : GetWholeBeaches_Internal()) {
    // The first province decides for the whole segment, so beaches are added even if they do not
    // touch the shared water themselves.
    if (to.AI().Reaches(segment[0]->ConnectedOceans)) beaches.AddAll(segment);
  }
  return beaches;
}

std::vector<Province*> MapAnalysis::GetOwnedBeachesConnectedTo(const Nation& to) const {
  std::vector<Province*> beaches;
  for (Province* province : viewer.World().GetOwnedProvinces_Internal(viewer)) {
    // Here each beach is judged by its own waters, because owned provinces need not be controlled
    // and the segments hold only controlled ones.
    if (province->IsBeach() && to.AI().Reaches(province->ConnectedOceans)) beaches.push_back(province);
  }
  return beaches;
}

// A nation's provinces change their order without a dirty mark, so only the members are compared.
bool MapAnalysis::CachesAreSound() const {
  const auto agrees = [&](std::uint64_t stamp, const auto& kept, const auto& actual) {
    // A cache with an older stamp passes unchecked, since its next use looks at the map again
    // anyway.
    return stamp != viewer.World().DirtyStamp() || std::ranges::is_permutation(kept, actual);
  };
  // The lists are built afresh in local variables, as going through the getters would renew the
  // very caches under test.
  std::vector<Nation*> byLand;
  FindLandNeighbours(byLand);
  std::vector<Province*> inland;
  FindBorder(false, inland);
  std::vector<Province*> coastal;
  FindBorder(true, coastal);
  return agrees(landNeighbours.Stamp, landNeighbours.Value, byLand) &&
         agrees(controlledBorderProvinces.Stamp, controlledBorderProvinces.Value, inland) &&
         agrees(controlledBorderProvincesWithBeaches.Stamp, controlledBorderProvincesWithBeaches.Value,
                coastal) &&
         agrees(coast.Stamp, coast.Value.Land, Controlled());
}

}  // namespace hexfront
