#pragma once

#include <optional>

#include "rules/economy/IndustryShares.h"

namespace hexfront {

// How the industry menu's three sliders move one another. A position is a share of the total from 0 to 1;
// each write of one is held within that range, and one that really changes it comes back to the change
// handler for that slider, just as the player's own move does. While the handler itself is moving sliders,
// those calls only hold the supplies slider to its cap.
struct SliderCoupling {
  // The slider that the player holds still, if any.
  std::optional<IndustryUse> Locked;
  // An army has no use for more supplies than it needs, so the supplies slider never rests above this.
  float MaxSupplies = 1;
};

// The positions after the player has moved the slider of one use; `positions` already holds the move.
// Lowering a slider hands what it gave up to the other two by halves. Raising one in a single move takes the
// whole rise from each of the others, which leaves points unassigned until the next move. With a slider
// locked, the free one takes the rest.
IndustryShares CoupleSliders(IndustryShares positions, IndustryUse changed, const SliderCoupling& coupling);

// The positions after a "Needed" button has set the slider of one use to a share: the move couples like the
// player's, and then the coupling runs once more from where it left off, which hands out what the first run
// left unassigned.
IndustryShares MoveSliderToNeed(IndustryShares positions, IndustryUse use, float share,
                                const SliderCoupling& coupling);

}  // namespace hexfront
