/*
 * Keeps the orders from their creation to their removal and runs their round. A round first drops
 * vanished corps and ends orders without a living target, then picks the valid orders, frees the
 * corps of the others, distributes the free corps and finally lets the valid orders move. Saving
 * and loading go through the same list, in its order.
 */
#include "ai/orders/StrategicManager.h"

#include <algorithm>

#include "ai/orders/CorpsDistribution.h"
#include "ai/orders/OrderKinds.h"
#include "base/Lists.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {

std::unique_ptr<StrategicOrder> StrategicManager::MakeOrder(OrderKind kind) {
  switch (kind) {
    case OrderKind::ProtectBorders: return std::make_unique<OrderProtectBorders>(*this);
    case OrderKind::ProtectBordersTo: return std::make_unique<OrderProtectBordersTo>(*this);
    case OrderKind::ProtectBeaches: return std::make_unique<OrderProtectBeaches>(*this);
    case OrderKind::CentralizeTroops: return std::make_unique<OrderCentralizeTroops>(*this);
    case OrderKind::DefendNation: break;
  }
  // Stands behind the switch so that every path returns an order.
  return std::make_unique<OrderDefendNation>(*this);
}

StrategicOrder& StrategicManager::AddOrder(OrderKind kind, Nation* target, Armytype troops) {
  StrategicOrder& order = *orders.emplace_back(MakeOrder(kind));
  if (order.NeedsTarget()) order.Target = target;
  order.Troops = troops;
  return order;
}

void StrategicManager::DestroyAllOrders() {
  // The orders stay in the list until RemoveDestroyed erases them.
  for (const auto& order : orders) order->Destroy();
}

void StrategicManager::RemoveDestroyed() {
  std::erase_if(orders, [](const auto& order) { return order->IsDestroyed(); });
}

void StrategicManager::DoNextRound() {
  for (const auto& order : orders) {
    // Must come before the orders move, because SpreadCorps dereferences every corps it gets.
    order->ClearFromNulledCorps();
    order->DestroyIfNeeded();
  }
  const std::vector<StrategicOrder*> validOrders = GetValidOrders();
  for (const auto& order : orders) {
    // Must come before the distribution, which takes as free each corps that no valid order holds.
    if (!Contains(validOrders, order.get())) order->CorpsSet.clear();
  }
  CorpsDistribution(*world.Player().Controlling(), validOrders).DistributeCorps();
  for (StrategicOrder* order : validOrders) order->DoNextRound();
}

// The active orders of the highest priority.
std::vector<StrategicOrder*> StrategicManager::GetValidOrders() const {
  std::vector<StrategicOrder*> valid;
  int topPriority = 0;
  for (const auto& order : orders) {
    if (!order->Active()) continue;
    valid.push_back(order.get());
    topPriority = std::max(topPriority, order->GetPriority());
  }
  // The top is known only after all active orders have been seen. Of the priorities 0, 1 and 0
  // only the order with 1 stays; if all are 0, all stay.
  std::erase_if(valid, [&](const StrategicOrder* order) { return order->GetPriority() < topPriority; });
  return valid;
}

void StrategicManager::GetXMLElement(XmlBuilder parent) const {
  const XmlBuilder element = parent.AddChild("orders");
  for (const auto& order : orders) {
    if (!order->IsDestroyed()) order->GetXMLElement(element);
  }
}

void StrategicManager::ParseFromXML(const XmlElement& element) {
  for (const XmlElement& saved : element.Children()) {
    const auto kind = std::ranges::find(OrderKinds, saved.Name(), StrategicOrder::ElementName);
    // An element with an unknown name is skipped. The order starts without a target and reads it
    // from its own element.
    if (kind != OrderKinds.end()) AddOrder(*kind).ParseFromXML(saved);
  }
}

}  // namespace hexfront
