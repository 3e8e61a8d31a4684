/*
 * Sizes and places children along one axis at a time, keeping no state between calls. Measure adds
 * up the children's demands along the flow and takes the largest across it. Arrange turns each
 * child into a claim, lets Shrink or Grow fit the claims to the room, and then moves a cursor from
 * child to child. Across the flow PlaceAlone settles each child without regard to its siblings.
 */
#include "platform/widgets/BoxLayout.h"

#include <vector>

#include "base/Lists.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Widget.h"

namespace hexfront {
namespace {

// One child's claim on the length of a row or a column.
struct Claim {
  float Length = 0;
  float Least = 0;
  float Most = 0;
  float Grow = 0;
};

// A share of the parent gets equal Length and Least, so Shrink takes nothing from it. A growing
// child enters with its least, so that only what it must have counts when Arrange looks for a
// lack.
Claim ClaimOf(Axis axis, const Widget& child, float room) {
  const SizeRule& rule = child.GetPlacement().Size[axis];
  if (rule.ShareOfParent) return {room * *rule.ShareOfParent, room * *rule.ShareOfParent};
  const Demand demand = child.DemandOn(axis);
  const float grow = rule.Fixed ? 0 : child.GetPlacement().Grow;
  return {grow > 0 ? demand.Least : demand.Natural, demand.Least, std::max(rule.Max, demand.Least), grow};
}

// Every claim gives up the same share of what it can spare.
void Shrink(std::vector<Claim>& claims, float lack) {
  float spare = 0;
  for (const Claim& claim : claims) spare += claim.Length - claim.Least;
  // With nothing to spare, the claims stay at their least and overrun the room; the division below
  // needs a spare above zero.
  if (spare <= 0) return;
  // Lengths 100 and 50 with least 60 and 40 can spare 50. For a lack of 25 each gives up half of
  // that, ending at 80 and 45.
  for (Claim& claim : claims) claim.Length -= (claim.Length - claim.Least) * std::min(1.0f, lack / spare);
}

// The growing claims divide what the others leave, by their weights. One that its limits hold back keeps its
// limit, and the rest divide again.
void Grow(std::vector<Claim>& claims, float room) {
  // Each pass that does not settle takes one claim out of the growing, so the loop ends. With 300
  // to divide at equal weights, a claim whose least is 200 first gets 150 and is held at 200; the
  // next pass leaves 100 to the other.
  for (bool settled = false; !settled;) {
    float weights = 0;
    float free = room;
    for (const Claim& claim : claims) {
      weights += claim.Grow;
      if (claim.Grow == 0) free -= claim.Length;
    }
    for (Claim& claim : claims) {
      if (claim.Grow > 0) claim.Length = free * claim.Grow / weights;
    }
    auto held = std::find_if(claims.begin(), claims.end(),
                             [](const Claim& c) { return c.Grow > 0 && c.Length < c.Least; });
    if (held == claims.end()) {
      held = std::find_if(claims.begin(), claims.end(),
                          [](const Claim& c) { return c.Grow > 0 && c.Length > c.Most; });
    }
    settled = held == claims.end();
    // Setting Length alone leaves Grow at 0, so the next pass takes this length off the free room.
    if (!settled) *held = {std::clamp(held->Length, held->Least, held->Most)};
  }
}

float TotalLength(const std::vector<Claim>& claims) {
  float total = 0;
  for (const Claim& claim : claims) total += claim.Length;
  return total;
}

Align ReadAlign(Attributes& attributes, const char* name, Align fallback) {
  return attributes.Choice(
      name, fallback,
      {{"start", Align::Start}, {"center", Align::Center}, {"end", Align::End}, {"stretch", Align::Stretch}});
}

}  // namespace

BoxLayout BoxLayout::Read(Attributes& attributes, Flow flow) {
  return {flow, attributes.Number("gap", 0),
          ReadAlign(attributes, "align", flow == Flow::Row ? Align::Center : Align::Stretch),
          ReadAlign(attributes, "justify", Align::Start)};
}

Demand BoxLayout::Measure(Axis axis, Widgets children) const {
  Demand total;
  for (const Widget* child : children) {
    const Demand demand = OuterDemand(axis, *child);
    if (RunsAlong(axis)) {
      const float gap = child == children.front() ? 0 : Gap;
      total = {total.Natural + gap + demand.Natural, total.Least + gap + demand.Least};
    } else {
      total = {std::max(total.Natural, demand.Natural), std::max(total.Least, demand.Least)};
    }
  }
  return total;
}

void BoxLayout::Arrange(Axis axis, Span room, Widgets children) const {
  if (!RunsAlong(axis)) {
    for (Widget* child : children) PlaceAlone(axis, room, *child, Across);
    return;
  }

  std::vector<Claim> claims;
  claims.reserve(children.size());
  float available = room.Length - Gap * (Count(children) - 1);
  for (const Widget* child : children) {
    claims.push_back(ClaimOf(axis, *child, room.Length));
    available -= child->GetPlacement().Margin[axis].Total();
  }
  if (const float lack = TotalLength(claims) - available; lack > 0) {
    Shrink(claims, lack);
  } else {
    Grow(claims, available);
  }

  // When the children overrun the room the max gives 0, so they start at its beginning whatever
  // Justify says.
  float cursor = room.Start + std::max(0.0f, available - TotalLength(claims)) * ShareBefore(Justify);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Inset margin = children[i]->GetPlacement().Margin[axis];
    children[i]->Place(axis, {cursor + margin.Before, claims[i].Length});
    cursor += margin.Total() + claims[i].Length + Gap;
  }
}

Demand OuterDemand(Axis axis, const Widget& child) {
  const float margins = child.GetPlacement().Margin[axis].Total();
  return {child.DemandOn(axis).Natural + margins, child.DemandOn(axis).Least + margins};
}

void PlaceAlone(Axis axis, Span room, Widget& child, Align fallback) {
  const Placement& placement = child.GetPlacement();
  const SizeRule& rule = placement.Size[axis];
  const Align align = placement.Anchor[axis].value_or(fallback);
  const Span inner = placement.Margin[axis].Inside(room);

  float length =
      align == Align::Stretch ? inner.Length : std::min(inner.Length, child.DemandOn(axis).Natural);
  if (rule.ShareOfParent) length = inner.Length * *rule.ShareOfParent;
  // Fixed overrides even the share of the parent. Otherwise Min is applied last and beats Max:
  // with Min 80 and Max 50 the length is 80.
  length = rule.Fixed.value_or(std::max(rule.Min, std::min(length, rule.Max)));
  child.Place(axis, {inner.Start + (inner.Length - length) * ShareBefore(align), length});
}

}  // namespace hexfront
