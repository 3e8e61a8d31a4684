#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Vec2.h"

namespace hexfront {

class Nation;
class WorldController;

// The map as one nation may walk it, frozen at the latest UpdateMap. Nodes are numbered like the provinces.
// No edges are stored: an update only notes the nation's friends and foes and the few provinces that troops
// make special, and the edges of a node follow from these when a search asks for them.
class NodeMap {
public:
  explicit NodeMap(const WorldController& world);

  void UpdateMap(const Nation& perspective);

  Vec2 Position(int node) const { return nodes[node].Position; }

  // False only where no path exists. It crosses whole countries and seas in one step, which spares most
  // hopeless searches.
  bool MayLeadTo(int from, int to);

  // Calls visit(neighbour, distance) for each edge that leaves the node. An edge may come twice.
  template <typename Visit>
  void ForEachEdge(int from, Visit visit) const {
    const Node& node = nodes[from];
    if (node.Marks & Foothold) {
      for (const Link& link : LinksOf(node)) {
        if (CanStep(node, nodes[link.To])) visit(link.To, link.Length);
      }
    }
    if (!access[node.Holder]) return;
    const bool inEnemyLand = access[node.Holder] & Enemy;
    for (const Link& link : LinksOf(node)) {
      const Node& next = nodes[link.To];
      if (CanStep(node, next) || (inEnemyLand && next.Holder == node.Holder)) visit(link.To, link.Length);
    }
  }

private:
  // Who holds a province: these two, or a nation.
  enum : int { Sea, Nobody, FirstNation };
  // Why a holder's provinces may be entered.
  enum Access : std::uint8_t { Friendly = 1, Enemy = 2 };
  enum Mark : std::uint8_t {
    // Foreign land in which the nation's troops stand. They can leave it even where they could not enter it.
    Foothold = 1,
    // Water with enemy troops, which cannot be entered from land.
    Blockaded = 2,
    Abandoned = 4,
  };

  struct Link {
    int To;
    float Length;
  };
  struct Node {
    Vec2 Position;
    int FirstLink = 0;
    int LinkCount = 0;
    int Holder = Nobody;
    std::uint8_t Marks = 0;
  };
  // Connected provinces of one holder.
  struct Region {
    int Holder = Nobody;
    std::vector<int> Neighbours;
    std::uint64_t LastFlood = 0;
  };

  static int HolderOf(const Nation& nation);
  std::span<const Link> LinksOf(const Node& node) const {
    return {links.data() + node.FirstLink, links.data() + node.FirstLink + node.LinkCount};
  }
  bool CanStep(const Node& from, const Node& to) const {
    if (!access[to.Holder] || to.Marks & Abandoned) return false;
    return !(to.Marks & Blockaded) || from.Holder == Sea;
  }

  void UpdateHolders();
  void FindRegions();
  void GrowRegion(int seed);
  void NoteAllies(const Nation& perspective);
  void NoteEnemies(const Nation& perspective);
  void NoteEnemy(const Nation& enemy);
  void NoteTroops(const Nation& perspective, bool hasWar);
  void SetMark(int node, Mark mark);

  const WorldController& world;
  std::vector<Node> nodes;
  std::vector<Link> links;

  // These follow the world's dirty stamp.
  std::uint64_t holdersStamp = 0;
  std::vector<Region> regions;
  std::vector<int> regionOf;

  // These follow the perspective.
  std::vector<std::uint8_t> access;
  std::vector<int> markedNodes;

  std::uint64_t flood = 0;
  std::vector<int> pending;
};

}  // namespace hexfront
