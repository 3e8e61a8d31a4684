#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/orders/StrategicOrder.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class OrderEntry;

// The menu of the player's standing orders. It lists them, and leads through the giving of a new one: its
// kind, its target if it needs one, and its troops.
class PopupCommand final : public PopupGeneral {
public:
  explicit PopupCommand(Game& game);

  void Show();

private:
  enum class Step { Current, Creation, NationSelect, Armytype };

  StrategicManager& Manager() const;
  void AddOrderButton(OrderKind kind);
  void UpdateCurrentOrders();
  void UpdateNationList();
  OrderEntry* GetSelected() const;
  void UpdateButtons();
  Armytype GetChosenTroops();
  // If not, a popup tells the player why.
  bool MayGiveChosenOrder(const Nation* target);

  void EnterStep(Step next, std::string_view instruction);
  void SwitchToCurrent();
  void SwitchToCreation();
  void SwitchToNationSelect();
  void SwitchToArmytype();

  void Order_Click(OrderEntry& entry);
  void OrderBtn_Click(OrderKind kind);
  void Nation_Click(Nation& nation);
  void Add_Click();
  void Remove_Click();
  void Back_Click();
  void ToggleShowNeighbours_Changed() { UpdateNationList(); }
  void Help_Click();
  void Close_Click() { Close(); }
  void OnClose() override;

  Widget& orderTable = Get("orders");
  Widget& panelCreation = Get("order-kinds");
  List& nationList = Get<List>("nations");
  Toggle& toggleShowNeighbours = Get<Toggle>("neighbours");
  Button& addBtn = Get<Button>("add");
  Button& removeBtn = Get<Button>("remove");
  Button& backBtn = Get<Button>("back");
  Label& infoTxt = Get<Label>("instruction");
  const std::string defaultInfoTxt = infoTxt.Text();

  Step step = Step::Current;
  std::vector<OrderEntry*> orderEntries;
  // A sample of the chosen kind, which is never given itself.
  std::unique_ptr<StrategicOrder> lastSelectedNewOrder;
  Nation* lastSelectedTarget = nullptr;
};

}  // namespace hexfront
