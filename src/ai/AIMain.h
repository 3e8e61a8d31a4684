#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ai/AIAbstract.h"
#include "ai/MapAnalysis.h"

namespace hexfront {

class AIDiplomacy;
class AIIndustry;
class AILocalAims;
class AIMilitary;
class AIProduction;
class AIResearch;
class AITrading;

// The driver of a nation's computer player, which runs the seven other modules in their order. It also gives
// the nation's view of the map and of other armies, for the rules and menus too, so the player's nation has
// one as well.
class AIMain : public AIAbstract, public MapAnalysis {
public:
  // The war score of a nation that holds all the land of its enemy and has lost none.
  static constexpr int TotalVictory = 100;

  explicit AIMain(Nation& nation);
  ~AIMain() override;

  void DoNextRound() override;

  // Exact for the nation itself and its allies. For any other nation each call is off by a new random factor.
  int GuessArmyOrg(const Nation& of) const;
  float GuessArmySupplyUsage(const Nation& of) const;
  // Summed over the members of that nation's alliance, if it has one.
  int GuessArmyOrgAlliance(const Nation& of) const;
  float GuessArmySupplyUsageAlliance(const Nation& of) const;
  // The war score, from -100 to 100; 0 without a war.
  int GetWarpoints(const Nation& against) const;

  // While the other computer players take their turns, nothing but a contract can change this nation's army,
  // and that marks the world dirty. Told so, it counts its army's organisation and supplies, each once for
  // all who ask, and keeps the counts for as long as the army stays at rest.
  void SetArmyAtRest(bool atRest);

  AILocalAims& LocalAims() const { return *localAims; }
  AIProduction& Production() const { return *production; }
  AIIndustry& Industry() const { return *industry; }
  AIMilitary& Military() const { return *military; }
  AIResearch& Research() const { return *research; }
  AITrading& Trading() const { return *trading; }
  AIDiplomacy& Diplomacy() const { return *diplomacy; }

  // Off for the nation that the player took over. It stops neither the round nor any query.
  bool Enabled = true;
  bool Char_ArmyType_Infanterist;
  bool Char_ArmyType_Motorized;

private:
  template <typename T>
  struct ArmyCount {
    T Value{};
    std::optional<std::uint64_t> Stamp;
  };

  int CountOrganisation();
  float CountSupplyUsage();
  template <typename T, typename Count>
  T Recall(ArmyCount<T>& kept, Count count);
  bool KnowsExactly(const Nation& other) const;
  float DrawNoise() const;

  bool armyAtRest = false;
  ArmyCount<int> organisation;
  ArmyCount<float> supplyUsage;

  std::unique_ptr<AILocalAims> localAims;
  std::unique_ptr<AIProduction> production;
  std::unique_ptr<AIIndustry> industry;
  std::unique_ptr<AIMilitary> military;
  std::unique_ptr<AIResearch> research;
  std::unique_ptr<AITrading> trading;
  std::unique_ptr<AIDiplomacy> diplomacy;
};

}  // namespace hexfront
