/*
 * Resolves the fighting between two sides of corps by wearing down the organisation of the
 * divisions struck. A strike passes through a chain of factors: a random attack, the target's
 * defence and research, the striker's supplies and, when the attacking side strikes, the ground
 * the defender holds. Battle and corps list each other, and joining and leaving change both lists
 * together. Loading goes through the same joining methods, so the corps must be in the world
 * before its battles are read.
 */
#include "rules/military/Battle.h"

#include <algorithm>
#include <cmath>

#include "base/Lists.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float WorstLuck = 0.75f;
constexpr float BestLuck = 1.25f;
constexpr float UnarmedAttack = 0.1f;
// The share of an attack that gets through any defence. It shrinks with each point of defence to spare.
constexpr float LeastShare = 0.1f;
constexpr float LeastShareDecay = 0.985f;
constexpr float FactorPerFortressLevel = 0.66f;
constexpr float LandingFactor = 0.1f;
constexpr float FactorPerFurtherDirection = 1.25f;

// A bonus of 1 lets all damage through, and one of 1.5 half of it.
float ShareLetThrough(float bonus) {
  // This reaches 0 at a bonus of 2 and would turn damage negative above it. The template reader
  // therefore refuses terrain bonuses that research would raise to 2.
  return 2 - bonus;
}

// One of the entries that pass the test. Where none does, nothing is drawn.
template <typename List, typename Test>
auto PickAmong(const List& list, Test passes, Random& random) -> decltype(&*list.front()) {
  const auto candidates = static_cast<int>(std::ranges::count_if(list, passes));
  if (candidates == 0) return nullptr;
  int remaining = random.Range(0, candidates);
  // Entries that fail the test do not count down. With three candidates and a draw of 1, the first
  // candidate lowers it to 0 and the second is picked. The draw must stay below the number of
  // candidates, or the search would run off the end.
  return &**std::ranges::find_if(list, [&](const auto& entry) { return passes(entry) && remaining-- == 0; });
}

float DrawAttack(const Division& striker, const Division& target, Random& random) {
  const float attack =
      (target.HardTarget() ? striker.HardAttack : striker.SoftAttack) * random.Range(WorstLuck, BestLuck);
  // Luck is at least 0.75, so the product is 0 just when the striker has no attack of the needed
  // type.
  return attack == 0 ? UnarmedAttack : attack;
}

float ApplyDefense(float attack, const Division& striker, const Division& target, bool targetDefends) {
  float damage = attack * striker.OwnedBy().Research.OffensiveFactor;
  damage -= targetDefends ? target.StaticDefense : target.Defense;
  const float defensiveFactor = target.OwnedBy().Research.DefensiveFactor;
  // Both branches work in the target's favour. With a factor of 1.2, a surplus of 20 falls to 16,
  // while a shortfall of -20 grows to -24.
  damage *= damage > 0 ? ShareLetThrough(defensiveFactor) : defensiveFactor;

  const float least = LeastShare * attack;
  // An attack of 40 has a least damage of 4. If the defence exceeds it by 20, about 2.96 of that
  // remains. At a damage of 0 both branches give 4, so there is no jump between them.
  return damage < 0 ? least * std::pow(LeastShareDecay, -damage) : std::max(damage, least);
}

float ApplySupplies(float damage, const Division& striker) {
  const Industry& industry = striker.OwnedBy().Industry;
  // Plenty of supplies gives no extra damage. For a division that uses oil both ratios count, so
  // two halves leave a quarter.
  damage *= std::clamp(industry.GetRealSuppliesRatio(), 0.0f, 1.0f);
  if (striker.UsesOil()) damage *= std::clamp(industry.GetRealSuppliesOilRatio(), 0.0f, 1.0f);
  return damage;
}

float ApplyPosition(float damage, const Corps& attacker, const Division& defender) {
  const Corps& corps = *defender.GetCorps();
  const Province& ground = corps.GetPlace();
  const int fortress = ground.GetEnhancement(EnhancementKind::Fortress).Level;
  // Without a fortress the power is 1. Two levels let 0.66 * 0.66, about 0.44, through.
  damage *= std::pow(FactorPerFortressLevel, static_cast<float>(fortress));
  damage *= ShareLetThrough(defender.GetBonusDef(ground.Terrain().Kind));
  if (attacker.GetPlace().IsWater() && !ground.IsWater()) damage *= LandingFactor;
  // Directions are counted over all battles the corps defends in, not just this one. One direction
  // changes nothing, and three give 1.25 squared, about 1.56.
  return damage *
         std::pow(FactorPerFurtherDirection, static_cast<float>(corps.CountAttackingDirections() - 1));
}

void WriteSide(XmlBuilder element, const std::vector<Corps*>& side) {
  for (const Corps* corps : side) element.AddChild("corps").Text("uid", corps->UID());
}

}  // namespace

void Battle::LetJoinAsAttacker(Corps& corps) {
  attackers.push_back(&corps);
  corps.InBattles.push_back(this);
}

void Battle::LetJoinAsDefender(Corps& corps) {
  defenders.push_back(&corps);
  corps.InBattles.push_back(this);
}

// The side need not be known: erasing a corps from a list that lacks it does nothing.
void Battle::LetLeave(Corps& corps) {
  std::erase(attackers, &corps);
  std::erase(defenders, &corps);
  std::erase(corps.InBattles, this);
}

void Battle::DoAction(Corps& sender) {
  const auto corpsIsAble = [](const Corps* corps) { return corps->GetOrg() > 0; };
  const auto divisionIsAble = [](const auto& division) { return division->Organisation > 0; };
  const bool attacks = Contains(attackers, &sender);
  Random& random = world.Random();

  for (const auto& striker : sender.Divisions) {
    if (!divisionIsAble(striker)) continue;
    // Each striker draws its own enemy, so the strikes of one corps can spread over several.
    const Corps* enemy = PickAmong(attacks ? defenders : attackers, corpsIsAble, random);
    if (!enemy) return;
    // An enemy whose organisation sums to more than 0 has at least one division above 0, so this
    // draw cannot come back empty.
    Division& target = *PickAmong(enemy->Divisions, divisionIsAble, random);

    float damage = ApplyDefense(DrawAttack(*striker, target, random), *striker, target, attacks);
    damage = ApplySupplies(damage, *striker);
    if (attacks) damage = ApplyPosition(damage, sender, target);
    // A division at 0 stays in its corps, but it neither strikes nor is drawn as a target.
    target.Organisation = std::max(0.0f, target.Organisation - damage);
  }
}

bool Battle::DestroyNeeded() const {
  for (const Corps* attacker : attackers) {
    for (const Corps* defender : defenders) {
      // One pair that no longer stands side by side is enough to end the battle for all its
      // members.
      if (!attacker->GetPlace().Neighbours.Contains(&defender->GetPlace())) return true;
    }
  }
  return attackers.empty() || defenders.empty();
}

void Battle::DestroySelf() {
  while (!defenders.empty()) LetLeave(*defenders.back());
  while (!attackers.empty()) LetLeave(*attackers.back());
}

void Battle::CreateParticleEmitters() const {
  if (!attackers.empty() && !defenders.empty()) world.Map().CreateParticleEmitters(*this);
}

void Battle::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("battle");
  WriteSide(element.AddChild("attackingCorps"), attackers);
  WriteSide(element.AddChild("defendingCorps"), defenders);
}

void Battle::ParseFromXML(const XmlElement& element) {
  ParseSide(element.Child("attackingCorps"), &Battle::LetJoinAsAttacker);
  ParseSide(element.Child("defendingCorps"), &Battle::LetJoinAsDefender);
}

// A corps that was dropped while loading loses its place.
void Battle::ParseSide(const XmlElement& element, void (Battle::*join)(Corps&)) {
  for (const XmlElement& member : element.Children("corps")) {
    Corps* corps = world.GetCorpsByUID(member.Text("uid"));
    if (!corps) continue;
    // InBattles covers both sides, so a corps listed once as attacker and once as defender is
    // refused too.
    if (Contains(corps->InBattles, this)) member.Fail("the corps takes part in this battle twice");
    (this->*join)(*corps);
  }
}

}  // namespace hexfront
