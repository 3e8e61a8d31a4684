/*
 * Plays a table of slider moves through CoupleSliders and MoveSliderToNeed and checks where the
 * three industry shares come to rest. Each step works on the shares that the step before it left,
 * so a slow drag can end elsewhere than one jump to the same position. The cap on supplies and the
 * total of 1 are checked after every step, the expected split once at the end of a case.
 */
#include <vector>

#include <gmock/gmock.h>

#include "rules/economy/SliderCoupling.h"

namespace hexfront {
namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr IndustryUse CivilEco = IndustryUse::CivilEco;
constexpr IndustryUse Supplies = IndustryUse::Supplies;
constexpr IndustryUse Production = IndustryUse::Production;

// A move of one slider by the player, or a press of a "Needed" button that sets it to a share.
struct Step {
  IndustryUse Use;
  float To;
  bool Needed = false;
};

// A finger dragging a slider in even steps.
std::vector<Step> Drag(IndustryUse use, float from, float by, int steps) {
  std::vector<Step> drag;
  // Counting from 1 leaves out the starting position. Each target is worked out from the start, so
  // rounding errors do not add up over a long drag.
  for (int i = 1; i <= steps; ++i) drag.push_back({use, from + by * static_cast<float>(i)});
  return drag;
}

std::vector<float> Listed(const IndustryShares& shares) {
  return {shares.CivilEco, shares.Supplies, shares.Production};
}

TEST(SliderCoupling, EachSliderMovesTheOthersWithinTheLockAndTheCap) {
  // A rise is taken in full from each of the two others: 0.2 more production turns 0.3 and 0.3
  // into 0.1 and 0.1 and leaves 0.2 idle. In a drag the first 0.01 leaves 0.01 idle, which pays
  // for the next step, so 20 steps take only 0.1 from each and the 21st leaves a total of 0.99.
  const struct {
    const char* What;
    IndustryShares Start;
    SliderCoupling Coupling;
    std::vector<Step> Steps;
    IndustryShares End;
  } cases[] = {
      {"lowering hands out by halves", {0.3f, 0.3f, 0.4f}, {}, {{Production, 0.2f}}, {0.4f, 0.4f, 0.2f}},
      {"a single rise takes it all from each",
       {0.3f, 0.3f, 0.4f},
       {},
       {{Production, 0.6f}},
       {0.1f, 0.1f, 0.6f}},
      {"a drag ends near an even split",
       {0.3f, 0.3f, 0.4f},
       {},
       Drag(Production, 0.4f, 0.01f, 20),
       {0.2f, 0.2f, 0.6f}},
      {"one step more leaves points idle",
       {0.3f, 0.3f, 0.4f},
       {},
       Drag(Production, 0.4f, 0.01f, 21),
       {0.19f, 0.19f, 0.61f}},
      {"the free slider takes the rest, down to 0",
       {0.3f, 0.3f, 0.4f},
       {.Locked = Supplies},
       {{Production, 0.9f}},
       {0, 0.3f, 0.7f}},
      {"supplies stop at the cap and couple twice",
       {0.3f, 0.2f, 0.5f},
       {.MaxSupplies = 0.25f},
       {{Supplies, 0.5f}},
       {0.275f, 0.25f, 0.475f}},
      {"the rest stops at the cap of supplies",
       {0.3f, 0.2f, 0.5f},
       {.MaxSupplies = 0.25f},
       {{CivilEco, 0}},
       {0, 0.225f, 0.775f}},
      {"supplies needed beyond what the points hold",
       {0.5f, 0.1f, 0.4f},
       {.MaxSupplies = 0.6f},
       {{Supplies, 0.6f, true}},
       {0.2f, 0.6f, 0.2f}},
      {"needed hands out what the first coupling left",
       {0.3f, 0.3f, 0.4f},
       {.MaxSupplies = 0.6f},
       {{Supplies, 0.6f, true}},
       {0.15f, 0.6f, 0.25f}},
      {"needed of a locked slider keeps the split",
       {0.3f, 0.3f, 0.4f},
       {.Locked = Supplies, .MaxSupplies = 0.6f},
       {{Supplies, 0.6f, true}},
       {0.3f, 0.3f, 0.4f}},
      {"needed within another lock",
       {0.7f, 0.1f, 0.2f},
       {.Locked = CivilEco, .MaxSupplies = 0.6f},
       {{Supplies, 0.6f, true}},
       {0.7f, 0.3f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    IndustryShares positions = c.Start;
    for (const Step& step : c.Steps) {
      if (step.Needed) {
        positions = MoveSliderToNeed(positions, step.Use, step.To, c.Coupling);
      } else {
        // The moved slider is set first, so the coupling may be handed shares above 1 in total or
        // supplies above the cap.
        positions[step.Use] = step.To;
        positions = CoupleSliders(positions, step.Use, c.Coupling);
      }
      EXPECT_LE(positions.Supplies, c.Coupling.MaxSupplies);
      EXPECT_LE(positions.CivilEco + positions.Supplies + positions.Production, 1 + 1e-6f);
    }
    EXPECT_THAT(Listed(positions), Pointwise(FloatNear(1e-5f), Listed(c.End)));
  }
}

}  // namespace
}  // namespace hexfront
