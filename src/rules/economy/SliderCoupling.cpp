#include "rules/economy/SliderCoupling.h"

#include <algorithm>
#include <utility>

namespace hexfront {
namespace {

// The three sliders with their change handler. Positions are read afresh at every step, since any write may
// come back through the handler and move the supplies slider.
class Sliders {
public:
  Sliders(IndustryShares positions, const SliderCoupling& coupling)
      : positions(positions), coupling(coupling) {}

  // A track holds its knob between 0 and 1; only a real change reaches the handler.
  void Set(IndustryUse use, float wanted) {
    const float before = positions[use];
    positions[use] = wanted > 0 ? std::min(wanted, 1.0f) : 0;
    if (positions[use] != before) Changed(use);
  }

  void Changed(IndustryUse changed) {
    if (positions.Supplies > coupling.MaxSupplies) Set(IndustryUse::Supplies, coupling.MaxSupplies);
    if (slidersLocked) return;
    const auto [a, b] = TheOthers(changed);
    slidersLocked = true;
    if (coupling.Locked) {
      GiveTheRestToTheFreeOne(changed, a, b);
    } else {
      ShareTheRest(changed, a, b);
    }
    slidersLocked = false;
  }

  IndustryShares Positions() const { return positions; }

private:
  // The other two, in the order of the menu.
  static std::pair<IndustryUse, IndustryUse> TheOthers(IndustryUse x) {
    return {x == IndustryUse::CivilEco ? IndustryUse::Supplies : IndustryUse::CivilEco,
            x == IndustryUse::Production ? IndustryUse::Supplies : IndustryUse::Production};
  }

  // Each of the others is set to what x and the other one leave, so whatever x gave up is counted twice and
  // then halved, and whatever x took is taken from both.
  void ShareTheRest(IndustryUse x, IndustryUse a, IndustryUse b) {
    const float formerA = positions[a];
    Set(a, 1 - positions[x] - positions[b]);
    Set(b, 1 - positions[x] - formerA);
    if (positions[a] + positions[b] + positions[x] <= 1) return;
    const float excess = (positions[a] + positions[b] + positions[x] - 1) * 0.5f;
    Set(a, positions[a] - excess);
    Set(b, positions[b] - excess);
  }

  // The free slider takes the rest, and x can then rise no further than what the other two leave.
  void GiveTheRestToTheFreeOne(IndustryUse x, IndustryUse a, IndustryUse b) {
    if (coupling.Locked == a) Set(b, 1 - positions[x] - positions[a]);
    if (coupling.Locked == b) Set(a, 1 - positions[x] - positions[b]);
    const float rest = 1 - (positions[a] + positions[b]);
    if (positions[x] > rest) Set(x, rest);
    if (positions[x] + positions[a] + positions[b] < 1) {
      Set(x, std::max(positions[x], 1 - (positions[a] + positions[b])));
    }
  }

  IndustryShares positions;
  const SliderCoupling& coupling;
  // Set while the handler moves sliders itself, so that those moves do not couple in turn.
  bool slidersLocked = false;
};

}  // namespace

IndustryShares CoupleSliders(IndustryShares positions, IndustryUse changed, const SliderCoupling& coupling) {
  Sliders sliders(positions, coupling);
  sliders.Changed(changed);
  return sliders.Positions();
}

IndustryShares MoveSliderToNeed(IndustryShares positions, IndustryUse use, float share,
                                const SliderCoupling& coupling) {
  Sliders sliders(positions, coupling);
  sliders.Set(use, share);
  sliders.Changed(use);
  return sliders.Positions();
}

}  // namespace hexfront
