#include "rules/military/PriorityNodeQueue.h"

namespace hexfront {

void PriorityNodeQueue::Reset(std::size_t nodeCount) {
  entries.clear();
  estimates.resize(nodeCount);
}

// The node passes every entry whose bound is no greater than its estimate, and with it all those ahead of
// that one. The bounds are nearly sorted, so a bisection finds such an entry close to the place, and the rest
// of the way is walked.
void PriorityNodeQueue::Push(int node, float estimate) {
  std::size_t place = entries.size();
  for (std::size_t low = 0; low < place;) {
    const std::size_t middle = (low + place) / 2;
    if (entries[middle].Bound <= estimate) {
      place = middle;
    } else {
      low = middle + 1;
    }
  }
  while (place > 0 && estimates[entries[place - 1].Node] <= estimate) --place;
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), {estimate, node});
  estimates[node] = estimate;
}

int PriorityNodeQueue::Pop() {
  const int node = entries.back().Node;
  entries.pop_back();
  return node;
}

}  // namespace hexfront
