#pragma once

#include <memory>
#include <vector>

#include "ai/orders/StrategicOrder.h"

namespace hexfront {

class WorldController;

// Owns the player's standing orders and carries them out at the end of each round: it divides the player's
// corps among the orders and lets each order move its share.
class StrategicManager {
public:
  explicit StrategicManager(WorldController& world) : world(world) {}

  WorldController& World() const { return world; }

  // An order that is not given, to ask for its texts and whether it could be.
  std::unique_ptr<StrategicOrder> MakeOrder(OrderKind kind);
  // The target is kept only by a kind that needs one.
  StrategicOrder& AddOrder(OrderKind kind, Nation* target = nullptr, Armytype troops = Armytype::UseAll);
  // In the order of their giving. StrategicOrder::Destroy removes one.
  const std::vector<std::unique_ptr<StrategicOrder>>& Orders() const { return orders; }
  void DestroyAllOrders();
  void RemoveDestroyed();

  // Only while the player has a nation.
  void DoNextRound();

  // The element "orders".
  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

private:
  std::vector<StrategicOrder*> GetValidOrders() const;

  WorldController& world;
  std::vector<std::unique_ptr<StrategicOrder>> orders;
};

}  // namespace hexfront
