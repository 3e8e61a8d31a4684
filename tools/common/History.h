#pragma once

#include <optional>

#include "world/Listeners.h"

namespace hexfront {

class WorldController;

// Counts the events that tell whether a game is alive. It listens to its world for as long as it exists.
class History : private HistoryListener {
public:
  explicit History(WorldController& world);
  History(const History&) = delete;
  History& operator=(const History&) = delete;
  ~History() override;

  // Call it after each round: counts the corps that have just stepped from the sea onto an enemy's coast.
  void CountLandings();

  std::optional<int> FirstWarRound;
  std::optional<int> LastWarRound;
  int Wars = 0;
  int Battles = 0;
  int Captures = 0;
  int Peaces = 0;
  int Alliances = 0;
  int Trades = 0;
  int SeaLandings = 0;
  int MissileStrikes = 0;
  // How the peaces ended their wars: as they stood, by taking the whole loser, or with claimed provinces.
  int WhitePeaces = 0;
  int Annexations = 0;
  int ProvincesClaimed = 0;

private:
  void ContractAccepted(const ContractGeneral& contract) override;
  void BattleOpened(const Battle&) override { ++Battles; }
  void ProvinceCaptured(const Province&) override { ++Captures; }
  void TradeMade() override { ++Trades; }
  void MissileStruck(const Province&) override { ++MissileStrikes; }

  WorldController& world;
};

}  // namespace hexfront
