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
  // A search queues each node once at most, so room for all the nodes of the map is room enough.
  explicit PriorityNodeQueue(std::size_t nodeCount = 0) { Resize(nodeCount); }

  void Resize(std::size_t nodeCount) {
    entries.resize(nodeCount + 1);
    entries.front() = {std::numeric_limits<float>::infinity(), -1};
    Clear();
  }
  void Clear() { head = entries.data(); }
  bool IsEmpty() const { return head == entries.data(); }

  // The list is short, so that walking it beats searching it.
  void Push(int node, float estimate) {
    Entry* place = ++head;
    for (; place[-1].Estimate <= estimate; --place) *place = place[-1];
    *place = {estimate, node};
  }
  // The node must be queued.
  void Lower(int node, float estimate) {
    Entry* place = head;
    while (place->Node != node) --place;
    place->Estimate = estimate;
  }
  int Pop() { return (head--)->Node; }

private:
  struct Entry {
    float Estimate;
    int Node;
  };

  // The head is last, where it is cheap to take. The first entry is no node: it stops every walk. The list
  // has room for every node, so that queueing one never has to ask for more.
  std::vector<Entry> entries;
  Entry* head = nullptr;
};

}  // namespace hexfront
