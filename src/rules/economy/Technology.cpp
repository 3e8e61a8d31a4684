/*
 * Keeps one technology's level, countdown and lock. SetActive fills the countdown, each call of
 * DoNextRound takes one round off, and at zero the level rises and SetActive either starts the
 * next level or stops. UpdateLockedState only opens locks and never closes one.
 */
#include "rules/economy/Technology.h"

#include <algorithm>

#include "base/Text.h"
#include "world/Nation.h"

namespace hexfront {

Technology::Technology(const TechnologyTemplate& definition, Nation& owner)
    : Level(definition.StartLevel),
      Locked(!definition.RequiresFully.empty() || !definition.RequiresOneLevel.empty()),
      definition(definition),
      owner(owner) {}

void Technology::SetActive(bool value) {
  active = value;
  if (active) TimeLeft = definition.NeededTime;
}

// The player goes on to the next level by itself; a computer player stops and chooses anew.
void Technology::DoNextRound() {
  if (!active || IsAtMaxLevel()) return;
  // With a NeededTime of 3 the countdown goes 2, 1, 0, and the third paid round raises the level.
  if (--TimeLeft != 0) return;
  ++Level;
  SetActive(!IsAtMaxLevel() && owner.IsPlayers());
}

void Technology::UpdateLockedState() {
  if (!Locked) return;
  const auto isUnfinished = [&](TechKind kind) { return !owner.Research.GetTech(kind).IsAtMaxLevel(); };
  const auto isUnknown = [&](TechKind kind) { return owner.Research.GetTech(kind).Level == 0; };
  Locked = std::ranges::any_of(definition.RequiresFully, isUnfinished) ||
           std::ranges::any_of(definition.RequiresOneLevel, isUnknown);
}

void Technology::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild(ToElementName(definition.TechName))
      .Bool("locked", Locked)
      .Int("level", Level)
      .Bool("active", active)
      .Int("timeLeft", TimeLeft);
}

void Technology::ParseFromXML(const XmlElement& element) {
  Locked = element.Bool("locked");
  Level = element.Int("level", definition.StartLevel, definition.MaxLevel);
  active = element.Bool("active");
  // An active technology needs at least 1 round left: from 0 the countdown would go to -1 and miss
  // the zero that ends a level.
  TimeLeft = element.Int("timeLeft", active ? 1 : 0);
  if (active && IsAtMaxLevel()) element.Fail("a finished technology is being researched");
}

}  // namespace hexfront
