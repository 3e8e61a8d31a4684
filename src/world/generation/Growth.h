#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/Random.h"
#include "world/Province.h"

namespace hexfront {

// A patch of provinces that spreads at random, one neighbour at a time: a sea, a forest or a young nation.
class Growth {
public:
  Growth(Random& random, Province& start) : random(random), edge{&start} {}

  // Draws a member, weighted by its neighbours that are `outside` the patch, and then one of those that is
  // `allowed`. That one joins the patch, and the caller must see to it that it is no longer outside. Gives
  // none when the step finds no room.
  template <typename Outside, typename Allowed>
  Province* Step(Outside outside, Allowed allowed) {
    choices.clear();
    for (Province* member : edge) {
      for (const Province* neighbour : member->Neighbours) {
        if (outside(*neighbour)) choices.push_back(member);
      }
    }
    // An enclosed member stays enclosed, so later steps need not look at it.
    edge.clear();
    std::unique_copy(choices.begin(), choices.end(), std::back_inserter(edge));
    if (choices.empty()) return nullptr;

    const Province& member = *random.Pick(choices);
    choices.clear();
    for (Province* neighbour : member.Neighbours) {
      if (outside(*neighbour) && allowed(*neighbour)) choices.push_back(neighbour);
    }
    return choices.empty() ? nullptr : edge.emplace_back(random.Pick(choices));
  }

private:
  Random& random;
  std::vector<Province*> edge;
  std::vector<Province*> choices;
};

}  // namespace hexfront
