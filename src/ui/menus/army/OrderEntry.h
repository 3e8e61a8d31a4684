#pragma once

#include <functional>
#include <string_view>

#include "ai/orders/StrategicOrder.h"
#include "platform/widgets/Widgets.h"

namespace hexfront {

std::string_view IconOf(OrderKind kind);

// One of the player's standing orders in the orders menu, with the toggle that switches it on and off.
class OrderEntry final : public View {
public:
  OrderEntry(Interface& interface, std::function<void(OrderEntry&)> clicked);

  void SetOrder(StrategicOrder& order);
  StrategicOrder* GetLinkedOrder() const { return linkedOrder; }

  bool Selected() const { return button.IsSelected(); }
  void SetSelected(bool value) { button.SetSelected(value); }

private:
  void TglActive_Change();
  void ShowState();

  Button& button = Content().As<Button>();
  Label& title = Get<Label>("name");
  Label& txtArmy = Get<Label>("troops");
  Toggle& tglActive = Get<Toggle>("active");
  Image& kindIcon = Get<Image>("icon");
  Image& targetFlag = Get<Image>("target");
  Ref<StrategicOrder> linkedOrder;
};

}  // namespace hexfront
