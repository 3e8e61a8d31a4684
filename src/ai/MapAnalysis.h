#pragma once

#include <cstdint>
#include <vector>

#include "base/OrderedSet.h"
#include "world/Province.h"

namespace hexfront {

// Answers one nation's questions about the map: its neighbours, borders and coasts, and whom it can reach by
// sea. A name that ends in _Internal gives a cache, which is refilled at the first call after the world was
// marked dirty.
class MapAnalysis {
public:
  explicit MapAnalysis(Nation& viewer) : viewer(viewer) {}

  // The nations next to it by land, then those that it reaches by sea.
  const std::vector<Nation*>& GetNeighbours_Internal();
  const std::vector<Nation*>& LandNeighbours();
  // With `landOnly` its land neighbours alone, unless it has none.
  const std::vector<Nation*>& GetNeighbours_Internal(bool landOnly);

  const std::vector<Province*>& GetControlledBorderProvinces_Internal(bool includeBeaches);
  std::vector<Province*> GetControlledBorderProvincesTo(const Nation& to, bool includeBeaches);
  std::vector<Province*> GetOwnedBorderProvincesTo(const Nation& to, bool compareOwnershipOnly) const;
  // The provinces of `from` that the nation and its allies can see.
  std::vector<Province*> GetVisibleProvinces(const Nation& from) const;

  bool HasBeaches();
  int CountControlledBeaches() const;
  // Its coast segments: the provinces along each connected stretch of its coastal waters.
  const std::vector<OrderedSet<Province*>>& GetWholeBeaches_Internal();
  // The first province of each segment.
  const std::vector<Province*>& GetProvincesFromWholeBeaches_Internal();
  OrderedSet<Province*> GetControlledBeachesConnectedTo(const Nation& to);
  std::vector<Province*> GetOwnedBeachesConnectedTo(const Nation& to) const;
  // The bodies of water that its coast lies on.
  const std::vector<Ocean>& CoastOceans();

  // Whether every cache that counts as fresh agrees with the map. It refills none.
  bool CachesAreSound() const;

private:
  template <typename T>
  struct Cached {
    T Value{};
    std::uint64_t Stamp = 0;
  };
  struct Coast {
    std::vector<OrderedSet<Province*>> Segments;
    std::vector<Province*> Representatives;
    // The bodies of water that the representatives touch.
    std::vector<Ocean> Oceans;
    // The controlled provinces at the time of the survey, which is all that it depends on.
    std::vector<Province*> Land;
  };

  // Tells whether the cache must be refilled, and counts it as fresh from then on.
  template <typename T>
  bool Renew(Cached<T>& cache) const;
  // Both fill the list given, so that a cache keeps its room from one refill to the next.
  void FindLandNeighbours(std::vector<Nation*>& found) const;
  void FindBorder(bool includeBeaches, std::vector<Province*>& found) const;
  const Coast& GetCoast();
  void SurveyCoast();
  // Whether its coast lies on one of these bodies of water.
  bool Reaches(const std::vector<Ocean>& oceans);
  const OrderedSet<Province*>& Controlled() const;

  Nation& viewer;
  Cached<std::vector<Nation*>> neighbours;
  Cached<std::vector<Nation*>> landNeighbours;
  Cached<std::vector<Province*>> controlledBorderProvinces;
  Cached<std::vector<Province*>> controlledBorderProvincesWithBeaches;
  Cached<Coast> coast;
};

}  // namespace hexfront
