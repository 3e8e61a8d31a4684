#pragma once

#include <algorithm>

#include "ai/AIMain.h"
#include "base/OrderedMap.h"
#include "rules/diplomacy/ContractPeace.h"
#include "rules/diplomacy/ContractWar.h"
#include "support/TestWorld.h"

namespace hexfront {

// A plain but sensible human. It does only what the menus and the map allow, after the same tests as they
// make: it builds factories and infantry, picks on the weakest neighbour, occupies it and annexes it. When
// the front stops moving it claims in the peace popup what its war score allows, and it takes the peace that
// an enemy offers while that enemy is winning.
class ScriptedPlayer {
public:
  explicit ScriptedPlayer(Nation& nation) : nation(nation), world(nation.World()) {
    world.Player().SetControlling(&nation);
    nation.SetAI(false);
  }

  void TakeTurn() {
    PlaceDivisions();
    Build();
    Research();
    SplitIndustry();
    AnswerPeaceOffers();
    Negotiate();
    March();
  }

private:
  bool IsEnemy(const Nation* other) const {
    return other && other != &nation && nation.Diplomacy.HasActive<ContractWar>(nation, *other);
  }
  bool IsAtWar() const { return nation.Diplomacy.HasActive<ContractWar>(); }
  float TotalIP() const { return nation.ResourceIndustry.Amount; }

  void PlaceDivisions() {
    const std::vector<Province*> home = world.GetOwnedAndControlledProvinces(nation);
    auto& waiting = nation.Production.PlacableDivisions;
    while (!waiting.empty() && !home.empty()) {
      world.Military().PlaceNewCorps(nation.Production.TakePlacableDivision(*waiting.back()), *home.back());
    }
  }

  void Build() {
    Production& production = nation.Production;
    const Industry& industry = nation.Industry;
    // Militia is ready sooner, and guards the country until the infantry is trained.
    const Buildable& infantry = *production.FindBuildableDivision(world.Round == 0 ? "Militia" : "Infantry");
    const auto hasRoom = [&] {
      return industry.GetNeededProductionIP() < 0.5f * (TotalIP() - industry.GetNeededSuppliesIP());
    };
    while (hasRoom() && industry.GetNeededSuppliesIP() < 0.6f * TotalIP() &&
           production.CanAfford(infantry.Template())) {
      production.BuildDivision(*infantry.GetDivision());
    }
    for (Province* province : world.GetOwnedAndControlledProvinces(nation)) {
      ProvinceEnhancement& factories = province->GetEnhancement(EnhancementKind::Industry);
      if (hasRoom() && !IsAtWar() && production.CanAfford(factories.Template().Buildable) &&
          factories.Level + production.CountQueuedLevels(factories) < factories.Template().MaxLevel) {
        production.BuildEnhancement(factories);
      }
    }
  }

  void Research() {
    for (const TechKind kind : {TechKind::EarlyIndustry, TechKind::Infantry, TechKind::MilitaryEdTraining,
                                TechKind::Offensive, TechKind::SupplySystem}) {
      Technology& technology = nation.Research.GetTech(kind);
      if (technology.IsAtMaxLevel()) continue;
      if (!technology.Locked && !technology.Active()) technology.SetActive(true);
      if (nation.ResourceMoney.Amount < 20 * nation.Research.GetFinalCosts()) return;
    }
  }

  void SplitIndustry() {
    Industry& industry = nation.Industry;
    const float supplies = std::min(1.0f, industry.GetNeededSuppliesIP() / TotalIP());
    const float production = std::min(1 - supplies, industry.GetNeededProductionIP() / TotalIP());
    industry.SetShares(
        {.CivilEco = 1 - supplies - production, .Supplies = supplies, .Production = production});
    nation.UpdateNationalResources();
  }

  bool MaySend(ContractKind kind, const Nation& receiver) const {
    return nation.Diplomacy.CanOfferSomething(receiver) && ContractGeneral::CanBeSent(kind, nation, receiver);
  }

  // The request row of a peace offer shows both war scores. A white peace offered in a stalemate is refused,
  // so that a war just begun is not given up.
  void AnswerPeaceOffers() {
    for (const auto& request : nation.Diplomacy.GetOpenRequests()) {
      if (!request->AwaitsAnswer() || request->Template->Kind != ContractKind::Peace) continue;
      const Nation& enemy = *request->Sender;
      if (nation.AI().GetWarpoints(enemy) < 0) {
        nation.Diplomacy.Accept(*request);
      } else {
        nation.Diplomacy.Refuse(*request);
      }
    }
  }

  // The peace popup allows a claim up to the war score, of provinces that the player holds. The claim waits
  // while the score still rises, since occupying everything gives the whole nation.
  void OfferPeace(Nation& enemy) {
    const int score = nation.AI().GetWarpoints(enemy);
    Stall& stall = stalls[&enemy];
    if (score > stall.BestScore) stall = {.BestScore = score, .Since = world.Round};
    if (!MaySend(ContractKind::Peace, enemy)) return;
    if (score == AIMain::TotalVictory) {
      nation.Diplomacy.Send(PeaceTerms{.Annexation = true}, enemy);
      return;
    }
    if (score < MinScoreToClaim || world.Round - stall.Since < StallRounds) return;
    const auto held =
        std::ranges::count_if(world.GetOwnedProvinces_Internal(enemy),
                              [&](const Province* province) { return province->ControlledBy() == &nation; });
    const int claim = std::min(static_cast<int>(held), score * world.CountOwnedProvinces(enemy) / 100);
    if (claim > 0) nation.Diplomacy.Send(PeaceTerms{.ClaimedProvinces = claim}, enemy);
  }

  // The statistics menu shows every nation's military rating.
  void Negotiate() {
    Nation* weakest = nullptr;
    const auto strength = [](const Nation* of) { return of->Statistics.Current.Military; };
    for (Nation* other : world.Nations()) {
      if (other == &nation) continue;
      if (IsEnemy(other)) {
        OfferPeace(*other);
      } else {
        stalls[other] = {};
      }
      if (MaySend(ContractKind::War, *other) && (!weakest || strength(other) < strength(weakest)))
        weakest = other;
    }
    if (weakest && !IsAtWar() && world.CountDivisionsOf(nation) >= 6 &&
        strength(&nation) > 1.2f * strength(weakest)) {
      nation.Diplomacy.Send(ContractKind::War, *weakest);
    }
  }

  // Each rested corps makes for the nearest enemy province that does not have enough coming for it yet.
  void March() {
    OrderedMap<Province*, float> wanted;
    for (Province* province : world.Provinces()) {
      if (!IsEnemy(province->ControlledBy())) continue;
      float& organisation = wanted[province] = 1;
      for (const Corps* corps : province->GetCorps()) organisation += 2 * corps->GetOrg();
    }
    for (Corps* corps : world.GetCorpsOf(nation)) {
      if (wanted.empty() || corps->IsInBattle() || corps->Surrendered || corps->GetOrgPercent() < 0.6f)
        continue;
      const auto rank = [&](const auto& entry) {
        return std::pair(entry.second <= 0, Distance(entry.first->Position, corps->GetPlace().Position));
      };
      auto& [target, organisation] = *std::ranges::min_element(wanted, {}, rank);
      organisation -= corps->GetOrg();
      world.Military().GiveOrderMove(*corps, *target);
    }
  }

  // The best war score against an enemy so far, and the round in which it was reached.
  struct Stall {
    int BestScore = 0;
    int Since = 0;
  };
  static constexpr int MinScoreToClaim = 50;
  static constexpr int StallRounds = 10;

  Nation& nation;
  WorldController& world;
  OrderedMap<const Nation*, Stall> stalls;
};

}  // namespace hexfront
