#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/Vec2.h"

namespace hexfront {

class Nation;
class Province;
class WorldController;

// The map as one nation may walk it, frozen at the latest UpdateMap. Nodes are numbered like the provinces.
// No edges are stored: an update only notes the nation's friends and foes and the few provinces that troops
// make special, and the edges of a node follow from these when a search asks for them.
class NodeMap {
public:
  struct Link {
    int To;
    float Length;
  };

  // The costs of a node that any way would improve on, and of one that none can.
  static constexpr float Unreached = std::numeric_limits<float>::infinity();
  static constexpr float Closed = -1;

  // All that a search sees of the map beyond its provinces and their neighbours, as an update left it. Two
  // maps of one world that hold equal views give every search the same answer.
  struct View {
    std::uint64_t HoldersStamp = 0;
    std::vector<std::uint8_t> Access;
    std::vector<std::pair<int, float>> Starts;
    std::vector<std::pair<int, std::uint8_t>> Marks;
  };

  explicit NodeMap(const WorldController& world);

  void UpdateMap(const Nation& perspective);
  // Brings the holders and their regions up to date with the world, for itself and for others to follow.
  void RefreshHolders();
  // Takes the holders and regions over from another map of the same world, refreshed and left alone while
  // this one follows: they are the same for every nation.
  void FollowHolders(const NodeMap& model);
  View CurrentView() const;
  // Whether it holds the view, as the same updates in the same order would leave it. Another order may fail
  // to match although the two views agree, which costs only a search.
  bool Shows(const View& view) const;
  // Whether it agrees with the view on who holds each province and which holders may be entered.
  bool SharesHolders(const View& view) const;
  // With the holders shared: the nodes whose marks or start costs differ from the view's, and their
  // neighbours, some of them more than once. A search reads nothing of a node but these, and those only for
  // the nodes that it reaches; so a search that reached none of them finds the same way in both.
  std::vector<int> ChangesSince(const View& view);
  // Whether the holders, if they count as fresh, are those of the map.
  bool HoldersAreSound() const;

  Vec2 Position(int node) const { return positions[node]; }
  std::span<const Vec2> Positions() const { return positions; }

  // False only where no path exists. It crosses whole countries and seas in one step, which spares most
  // hopeless searches.
  bool MayLeadTo(int from, int to);

  // Unreached for each node that some edge may lead into, and Closed for all others. A search may work on
  // them in place, as long as it puts back what it changed before the next call.
  std::span<float> StartCosts() { return startCosts; }
  // The edges that leave the node, valid until the next call. Links to nodes that cannot be entered at all
  // may be among them: leaving those to the search is what makes this free for nearly every node.
  std::span<const Link> EdgesOf(int from) {
    const Node& node = nodes[from];
    const bool isPlain = access[node.Holder] && !(node.Marks & (Foothold | NextToObstacle));
    return isPlain ? LinksOf(node) : SelectEdges(node);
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
    // It borders on a node that only some of its neighbours lead into.
    NextToObstacle = 8,
  };

  struct Node {
    int FirstLink = 0;
    int LinkCount = 0;
    int Holder = Nobody;
    std::uint8_t Marks = 0;
  };
  // Connected provinces of one holder.
  struct Region {
    int Holder = Nobody;
    std::vector<int> Neighbours;
  };
  struct Regions {
    std::vector<Region> List;
    // The region of each node.
    std::vector<int> Of;
  };

  static int HolderOf(const Nation& nation);
  static int HolderOf(const Province& province);
  std::span<const Link> LinksOf(const Node& node) const {
    return {links.data() + node.FirstLink, links.data() + node.FirstLink + node.LinkCount};
  }
  bool CanStep(const Node& from, const Node& to) const {
    if (!access[to.Holder] || to.Marks & Abandoned) return false;
    return !(to.Marks & Blockaded) || from.Holder == Sea;
  }

  std::span<const Link> SelectEdges(const Node& from);

  void UpdateHolders();
  void FindRegions();
  void GrowRegion(Regions& found, int seed);
  void GrantAccess(const Nation& holder, Access reason);
  void NoteAllies(const Nation& perspective);
  void NoteEnemies(const Nation& perspective);
  void NoteEnemy(const Nation& enemy);
  void NoteTroops(const Nation& perspective, bool hasWar);
  void SetMark(int node, Mark mark);
  void SetStartCost(int node, float cost);
  void SetObstacle(int node, Mark mark);

  const WorldController& world;
  std::vector<Node> nodes;
  std::vector<Vec2> positions;
  std::vector<Link> links;
  // The start costs of a nation that may enter no land at all.
  std::vector<float> seaCosts;

  // These follow the world's dirty stamp.
  std::uint64_t holdersStamp = 0;
  // Found when first needed, and shared with the maps that follow this one.
  std::shared_ptr<const Regions> regions;
  // The latest flood that reached each region.
  std::vector<std::uint64_t> lastFlood;

  // These follow the perspective.
  std::vector<std::uint8_t> access;
  std::vector<float> startCosts;
  // Where the start costs differ from those at sea: the only entries that a new perspective must reset.
  std::vector<int> landStarts;
  std::vector<int> markedNodes;

  std::uint64_t flood = 0;
  std::vector<int> pending;
  std::vector<Link> selectedEdges;
  // What a view holds for each node, while ChangesSince looks; otherwise no marks and the costs at sea.
  std::vector<std::uint8_t> viewMarks;
  std::vector<float> viewStarts;
};

}  // namespace hexfront
