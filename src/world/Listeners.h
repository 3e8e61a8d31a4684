#pragma once

// How a world speaks upward. Every operation does nothing by default, which is how a world runs without a
// screen. A listener is attached to a finished world and reads its starting state by itself.

#include <memory>
#include <string>
#include <vector>

namespace hexfront {

class Battle;
class ContractGeneral;
class Corps;
class Nation;
class Province;
struct DiplomaticMessage;
struct HelpAdvice;

enum class FieldSymbolKind { Surrender, Death };

// What the rules want shown on the map. These calls come thousands of times in a round, so a view should only
// note them. None of them may change the world.
class MapListener {
public:
  virtual ~MapListener() = default;

  virtual void OwnerAssigned(const Province&) {}
  virtual void UpdateColor(const Province&) {}
  virtual void UpdateStrips(const Province&) {}
  virtual void UpdateIcons(const Province&) {}
  virtual void UpdateArmySymbol(const Province&) {}
  virtual void UpdateNationBorders() {}
  // Redraws the map for the player's nation.
  virtual void UpdateCurrentMapmode() {}

  // The corps was set down in its province at once, and must not glide there.
  virtual void CorpsPlaced(const Corps&) {}
  virtual void CreateFieldSymbol(FieldSymbolKind, const Corps&) {}

  // The effects last as long as the battle does.
  virtual void CreateParticleEmitters(const Battle&) {}
  virtual void ManageEmitters() {}

  virtual void ClearMissileEffects() {}
  virtual void CreateMissileEffect(const Province&) {}
};

// What the rules have to tell the player, and the panels they want refreshed.
class InterfaceListener {
public:
  using Message = std::shared_ptr<DiplomaticMessage>;
  using Nations = std::vector<Nation*>;

  virtual ~InterfaceListener() = default;

  virtual void ShowInfo(const std::string& /*title*/, const std::string& /*content*/, const Nations&) {}
  // An information popup that waits for EnableHiddenPopups.
  virtual void ShowInfoLater(const std::string& /*title*/, const std::string& /*content*/, const Nations&) {}
  virtual void EnableHiddenPopups() {}
  virtual void CreateNews(const std::string& /*content*/, const Nations&) {}
  // The advice belongs to the world's player. The popup's toggle sets its Hide.
  virtual void CreatePopupAdvice(HelpAdvice&, const std::string& /*title*/) {}

  virtual void CreatePopupRequest(const Message&) {}
  // The player's requests have a new one (Player::Requests).
  virtual void CreateRequestEntry(const Message&) {}

  virtual void ShowNationPanel() {}
  // The province and corps panels, after a round.
  virtual void UpdateSidePanels() {}
  // Lists the corps of the last province again, without selecting any.
  virtual void ShowCorpsPanelAgain() {}
};

// The events of a game's history, for tools and tests that count them.
class HistoryListener {
public:
  virtual ~HistoryListener() = default;

  virtual void ContractAccepted(const ContractGeneral&) {}
  virtual void BattleOpened(const Battle&) {}
  // The troops standing in the province have changed its controller.
  virtual void ProvinceCaptured(const Province&) {}
  virtual void TradeMade() {}
  virtual void MissileStruck(const Province&) {}
};

}  // namespace hexfront
