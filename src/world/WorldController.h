#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/SeaIndex.h"
#include "base/OrderedSet.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/diplomacy/ContractRegister.h"
#include "world/Identities.h"
#include "world/InfoMessage.h"
#include "world/Listeners.h"

namespace hexfront {

class Division;
class MarketController;
class MilitaryController;
class Pathfinder;
class Player;
class RelationController;
struct ContractTemplate;
struct GameData;
struct ScenarioEntry;
struct WorldSettings;

enum class RoundOutcome { GameGoesOn, PlayerWon, PlayerLost };

// The root of one game. It owns the nations, provinces, corps and contracts and the controllers that work on
// them, finds them by identity, and is the only place where a province changes hands. Nothing in the
// simulation is global, so several worlds can exist side by side.
//
// A name that ends in _Internal gives the live collection; copy it before changing what it lists.
class WorldController : public Referable {
public:
  // In cells.
  static constexpr int LargestSide = 4096;
  // The count of rounds stops here, so that a savegame can always hold it.
  static constexpr int LastRound = XmlElement::LargestInt;

  // An empty world, without a map.
  WorldController(const GameData& data, std::uint64_t seed);
  ~WorldController();

  // A world that is ready to play: generated, imported or loaded. On failure they throw Error and leave no
  // world.
  static std::unique_ptr<WorldController> SetupWorld(const GameData& data, std::uint64_t seed, int width,
                                                     int height, int amountNations);
  static std::unique_ptr<WorldController> SetupWorld(const GameData& data, std::uint64_t seed,
                                                     const ScenarioEntry& scenario);
  static std::unique_ptr<WorldController> SetupWorld(const GameData& data, std::uint64_t seed,
                                                     const std::filesystem::path& xmlPath);

  const GameData& Data() const { return data; }
  const WorldSettings& Settings() const;
  hexfront::Random& Random() { return random; }
  hexfront::Player& Player() const { return *player; }
  hexfront::Pathfinder& Pathfinder() const { return *pathfinder; }
  MilitaryController& Military() const { return *military; }
  MarketController& Market() const { return *market; }
  RelationController& Relations() const { return *relations; }

  // A listener must stay until it is replaced; none puts back the one that ignores everything.
  void SetMapListener(MapListener* listener) { map = listener ? listener : &noMap; }
  void SetInterfaceListener(InterfaceListener* listener) { interface = listener ? listener : &noInterface; }
  void SetHistoryListener(HistoryListener* listener) { history = listener ? listener : &noHistory; }
  MapListener& Map() const { return *map; }
  InterfaceListener& Interface() const { return *interface; }
  HistoryListener& History() const { return *history; }

  // Computes one whole round. Saving when it is due, and the waits and the animation around it, are the
  // caller's.
  RoundOutcome DoNextRound();
  bool IsAutosaveDue() const;
  void CreateInfoMessage(std::string content, bool hideIfPlayerIsRelated, bool showAsNewsItem,
                         std::vector<Nation*> related);
  // Frees every Destroyable that was destroyed. The round ends with it, and the interface calls it each
  // frame.
  void RemoveDestroyed();

  // The "uid" of a saved nation, province or corps, checked to be free. The three Create operations take it;
  // without one the object gets a new identity.
  std::string ReadIdentity(const XmlElement& element) const;

  Nation& CreateNation(std::string uid = {});
  void DeleteNation(Nation& toDelete);
  const std::vector<Nation*>& Nations() const { return nations; }
  const std::vector<Nation*>& DeletedNations() const { return deletedNations; }
  // Living and deleted: one more than the highest Nation::Index.
  int CountNationsEver() const { return static_cast<int>(allNations.size()); }
  // Finds living nations only.
  Nation* GetNationByUID(const std::string& uid) const;

  Province& CreateProvince(std::string uid = {});
  // Only while the map is made.
  void DeleteProvince(const OrderedSet<Province*>& toDelete);
  const std::vector<Province*>& Provinces() const { return provinces; }
  const std::vector<Province*>& GetAllWaters_Internal() const { return allWaters; }
  // Once the terrain is final.
  void SaveWaterProvinces();
  Province* GetProvinceByUID(const std::string& uid) const;

  void SetProvinceOwner(Province& province, Nation* owner, bool markWorldAsDirty = true);
  void SetProvinceController(Province& province, Nation* controller, bool markWorldAsDirty = true);
  const OrderedSet<Province*>& GetOwnedProvinces_Internal(const Nation& nation) const;
  const OrderedSet<Province*>& GetControlledProvinces_Internal(const Nation& nation) const;
  std::vector<Province*> GetOwnedProvinces(const Nation& nation) const;
  std::vector<Province*> GetOwnedAndControlledProvinces(const Nation& nation) const;
  int CountOwnedProvinces(const Nation& nation) const;
  int CountOwnedAndControlledProvinces(const Nation& nation) const;
  Province* GetCentralProvince(const Nation& nation) const;

  // Puts every map analysis and every path out of date, at no cost: each remembers the stamp it was made
  // under.
  void MarkWorldAsDirty() { ++dirtyStamp; }
  std::uint64_t DirtyStamp() const { return dirtyStamp; }
  // Which nations reach which body of water, kept for the computer players.
  SeaIndex& Seas() { return seas; }

  // For the military controller and the savegame. A new corps has no divisions yet; a removed one is gone at
  // once.
  Corps& CreateCorps(Nation& owner, Province& place, std::string uid = {});
  void RemoveCorps(Corps& corps);
  const std::vector<std::unique_ptr<Corps>>& CorpsList() const { return corpsList; }
  const std::vector<Corps*>& GetCorpsOf_Internal(const Nation& nation) const;
  std::vector<Corps*> GetCorpsOf(const Nation& nation) const { return GetCorpsOf_Internal(nation); }
  bool HasCorps(const Nation& nation) const { return !GetCorpsOf_Internal(nation).empty(); }
  std::vector<Division*> GetDivisionsOf(const Nation& nation) const;
  int CountDivisionsOf(const Nation& nation) const;
  int GetTotalArmyOrg(const Nation& nation) const;
  Corps* GetCorpsByUID(const std::string& uid) const;

  ContractRegister& Contracts() { return contracts; }
  const std::vector<std::unique_ptr<ContractGeneral>>& GetAllContracts() const { return contracts.All(); }
  const ContractTemplate* GetContractTemplate(std::string_view name) const;

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // Rounds completed.
  int Round = 0;
  int Width = 0;
  int Height = 0;
  // The map wraps east to west and north to south.
  bool WorldEffect = false;
  // Set by the interface from the end of the player's turn until the next one begins.
  bool IsCalculating = false;
  std::vector<InfoMessage> InfoMessages;
  // The bodies of water, counted once the map is complete.
  int OceanCount = 0;

private:
  // What one nation has, each in the order of its getting.
  struct Holdings {
    OrderedSet<Province*> Owned;
    OrderedSet<Province*> Controlled;
    std::vector<Corps*> CorpsList;
  };

  void HandOver(Province& province, Nation*& holder, Nation* newHolder, OrderedSet<Province*> Holdings::*set,
                bool markWorldAsDirty);
  std::string SavedOrNew(std::string uid);

  const GameData& data;
  hexfront::Random random;
  Identities identities;
  std::uint64_t dirtyStamp = 0;
  SeaIndex seas;

  MapListener noMap;
  InterfaceListener noInterface;
  HistoryListener noHistory;
  MapListener* map = &noMap;
  InterfaceListener* interface = &noInterface;
  HistoryListener* history = &noHistory;

  std::vector<std::unique_ptr<Province>> allProvinces;
  std::vector<Province*> provinces;
  std::vector<Province*> allWaters;
  std::vector<std::unique_ptr<Nation>> allNations;
  std::vector<Nation*> nations;
  std::vector<Nation*> deletedNations;
  std::deque<Holdings> holdings;
  std::vector<std::unique_ptr<Corps>> corpsList;
  ContractRegister contracts;

  std::unique_ptr<MilitaryController> military;
  std::unique_ptr<MarketController> market;
  std::unique_ptr<RelationController> relations;
  std::unique_ptr<hexfront::Pathfinder> pathfinder;
  std::unique_ptr<hexfront::Player> player;
};

}  // namespace hexfront
