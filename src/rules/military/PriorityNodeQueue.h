#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hexfront {

// The open list of a path search. A node enters before the first queued node whose estimate is greater, and
// keeps its place when its estimate falls later. The list is therefore not quite sorted, and since its order
// decides between routes, a heap cannot stand in for it.
class PriorityNodeQueue {
public:
  // A search queues each node once at most, so room for all the nodes of the map is room enough.
  explicit PriorityNodeQueue(std::size_t nodeCount = 0) { Resize(nodeCount); }

  void Resize(std::size_t nodeCount) {
    estimates.resize(Stops + nodeCount);
    nodes.resize(Stops + nodeCount);
    std::fill_n(estimates.begin(), Stops, std::numeric_limits<float>::infinity());
    Clear();
  }
  void Clear() { head = Stops - 1; }
  bool IsEmpty() const { return head == Stops - 1; }

  // A new node nearly always enters a few dozen places behind the head, so that walking the list beats
  // searching it.
  void Push(int node, float estimate) {
    float* const estimateAt = estimates.data();
    int* const nodeAt = nodes.data();
    std::size_t place = PassFourAtATime(estimateAt, nodeAt, ++head, estimate);
    for (; estimateAt[place - 1] <= estimate; --place) {
      estimateAt[place] = estimateAt[place - 1];
      nodeAt[place] = nodeAt[place - 1];
    }
    estimateAt[place] = estimate;
    nodeAt[place] = node;
  }
  // The node must be queued. A node whose way has just become shorter was mostly queued a moment ago, near
  // the head.
  void Lower(int node, float estimate) {
    std::size_t place = head;
    while (nodes[place] != node) --place;
    estimates[place] = estimate;
  }
  int Pop() { return nodes[head--]; }

private:
  // The entries in front of the first node. Their estimates are infinite, so that they stop every walk, even
  // one that takes four steps at once.
  static constexpr std::size_t Stops = 4;

  // Walks on from the place, four entries at a time, as long as the new estimate passes all four. Moving them
  // up by one is then a single copy of each of the two arrays.
  static std::size_t PassFourAtATime(float* estimateAt, int* nodeAt, std::size_t place,
                                     [[maybe_unused]] float estimate) {
#if defined(__SSE2__)
    const __m128 bound = _mm_set1_ps(estimate);
    for (;;) {
      const __m128 four = _mm_loadu_ps(estimateAt + place - 4);
      if (_mm_movemask_ps(_mm_cmple_ps(four, bound)) != 0b1111) break;
      const __m128i theirNodes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nodeAt + place - 4));
      _mm_storeu_ps(estimateAt + place - 3, four);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(nodeAt + place - 3), theirNodes);
      place -= 4;
    }
#endif
    return place;
  }

  // The head is last, where it is cheap to take. The estimates and the nodes lie apart, so that four
  // estimates can be weighed together.
  std::vector<float> estimates;
  std::vector<int> nodes;
  std::size_t head = Stops - 1;
};

}  // namespace hexfront
