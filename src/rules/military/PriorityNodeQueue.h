#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace hexfront {

// The open list of a path search. A node enters before the first queued node whose estimate is greater, and
// keeps its place when its estimate falls later. The list is therefore not quite sorted, and since its order
// decides between routes, a heap cannot stand in for it.
class PriorityNodeQueue {
public:
  PriorityNodeQueue() { Clear(); }

  void Clear() { entries.assign(1, {std::numeric_limits<float>::infinity(), -1}); }
  bool IsEmpty() const { return entries.size() == 1; }

  // The list is short, so that walking it beats searching it.
  void Push(int node, float estimate) {
    entries.emplace_back();
    Entry* place = &entries.back();
    for (; place[-1].Estimate <= estimate; --place) *place = place[-1];
    *place = {estimate, node};
  }
  // The node must be queued.
  void Lower(int node, float estimate) {
    Entry* place = entries.data();
    while (place->Node != node) ++place;
    place->Estimate = estimate;
  }
  int Pop() {
    const int node = entries.back().Node;
    entries.pop_back();
    return node;
  }

private:
  struct Entry {
    float Estimate;
    int Node;
  };

  // The head is last, where it is cheap to take. The first entry is no node: it stops every walk.
  std::vector<Entry> entries;
};

}  // namespace hexfront
