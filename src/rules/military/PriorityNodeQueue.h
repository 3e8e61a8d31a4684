#pragma once

#include <cstddef>
#include <vector>

namespace hexfront {

// The open list of a path search. A node enters before the first queued node whose estimate is greater, and
// keeps its place when its estimate falls later. The list is therefore not quite sorted, and since its order
// decides between routes, a heap cannot stand in for it.
class PriorityNodeQueue {
public:
  // Empties the list, for nodes numbered from 0 up to the count.
  void Reset(std::size_t nodeCount);
  bool IsEmpty() const { return entries.empty(); }

  void Push(int node, float estimate);
  void Lower(int node, float estimate) { estimates[node] = estimate; }
  int Pop();

private:
  struct Entry {
    // The estimate at entering. No node ahead of this one ever has a greater one.
    float Bound;
    int Node;
  };

  // The head is last, where it is cheap to take and most new nodes go.
  std::vector<Entry> entries;
  std::vector<float> estimates;
};

}  // namespace hexfront
