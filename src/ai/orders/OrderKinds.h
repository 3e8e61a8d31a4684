/*
 * Each kind of order tells the base class what it is called and which provinces it covers, and
 * inherits the constructor that takes the manager. The base class and the manager use these
 * answers to give corps, move them and save the order. Only the defence order also changes its
 * priority, the condition for giving it and the course of its round.
 */
#pragma once

// The five kinds of standing order.

#include "ai/orders/StrategicOrder.h"

namespace hexfront {

// Covers border provinces that the nation itself owns, so conquered land is left out.
class OrderProtectBorders : public StrategicOrder {
public:
  using StrategicOrder::StrategicOrder;

  OrderKind Kind() const override { return OrderKind::ProtectBorders; }
  std::string GetName() const override { return "Protect all borders"; }
  std::string GetDescription() const override {
    return "Your troops will spread evenly on all your border provinces.";
  }
  std::vector<Province*> GetTargetProvinces() const override;
};

// Ends by itself once the selected nation is no longer living.
class OrderProtectBordersTo : public StrategicOrder {
public:
  using StrategicOrder::StrategicOrder;

  OrderKind Kind() const override { return OrderKind::ProtectBordersTo; }
  std::string GetName() const override { return "Protect borders to ..."; }
  std::string GetDescription() const override {
    return "Your troops will spread evenly on the provinces bordering on the selected nation.";
  }
  // This makes AddOrder keep the target and lets several orders of this kind exist, one for each
  // nation.
  bool NeedsTarget() const override { return true; }
  std::vector<Province*> GetTargetProvinces() const override;
};

// Leaves out beaches that another nation controls.
class OrderProtectBeaches : public StrategicOrder {
public:
  using StrategicOrder::StrategicOrder;

  OrderKind Kind() const override { return OrderKind::ProtectBeaches; }
  std::string GetName() const override { return "Protect beaches"; }
  std::string GetDescription() const override {
    return "Your troops will spread evenly on all your beach provinces.";
  }
  std::vector<Province*> GetTargetProvinces() const override;
};

// Covers one province at most. If there is no central province the list is empty, and the corps
// get no move orders.
class OrderCentralizeTroops : public StrategicOrder {
public:
  using StrategicOrder::StrategicOrder;

  OrderKind Kind() const override { return OrderKind::CentralizeTroops; }
  std::string GetName() const override { return "Centralize troops"; }
  std::string GetDescription() const override {
    return "Your troops will gather in the central province of your nation.";
  }
  std::vector<Province*> GetTargetProvinces() const override;
};

// Takes all corps from the other orders, lines them up along the occupied land and wins it back.
class OrderDefendNation : public StrategicOrder {
public:
  using StrategicOrder::StrategicOrder;

  OrderKind Kind() const override { return OrderKind::DefendNation; }
  std::string GetName() const override { return "Defend nation"; }
  std::string GetDescription() const override {
    return "Your troops will reconquer the provinces your enemies have taken from you and afterwards "
           "protecting your national borders.";
  }
  // The other kinds keep priority 0, so while an order of this kind is active they lose their
  // corps and rest.
  int GetPriority() const override { return 1; }
  std::vector<Province*> GetTargetProvinces() const override;

  // Needs an active war besides what the base class asks.
  bool CanBeGiven(std::string& errorMsg, const Nation* target) const override;
  void DoNextRound() override;

private:
  std::vector<Province*> GetProvsNextToLostLand() const;
  std::vector<Province*> GetProvsFacingEnemies() const;
  std::vector<Province*> GetProvsToAttack(const std::vector<Province*>& front) const;
};

}  // namespace hexfront
