/*
 * Holds copies of the listed nations' aggressiveness from Take to Drop, tied to the address of
 * that list, whose contents are kept too so that Drop can check them.
 */
#include "ai/ThreatList.h"

#include <cassert>

#include "world/Nation.h"

namespace hexfront {

const std::vector<float> ThreatList::none;

void ThreatList::Take(const std::vector<Nation*>& nations) {
  takenFrom = &nations;
  takenFor = nations;
  levels.clear();
  for (const Nation* nation : nations) levels.push_back(nation->Diplomacy.Aggressiveness);
}

void ThreatList::Drop([[maybe_unused]] const std::vector<Nation*>& nations) {
  assert(&nations == takenFrom && nations == takenFor);
  for ([[maybe_unused]] std::size_t place = 0; place < levels.size(); ++place) {
    // An exact comparison is right here, since each level is a plain copy.
    assert(levels[place] == nations[place]->Diplomacy.Aggressiveness);
  }
  takenFrom = nullptr;
  takenFor.clear();
  levels.clear();
}

}  // namespace hexfront
