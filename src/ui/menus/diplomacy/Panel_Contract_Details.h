#pragma once

#include <functional>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class ContractGeneral;
class Nation;

// The pane of the diplomacy menu that explains a contract, shows its members and lets the player leave it.
class Panel_Contract_Details final : public View {
public:
  Panel_Contract_Details(Interface& interface, Nation& played);

  void Show(ContractGeneral& contract);
  // Takes only the cancel button away. The text stays to be read.
  void Hide();

  std::function<void()> Cancelled;

private:
  void Btn_Cancel_Click();

  Nation& played;
  Ref<ContractGeneral> lastShown;
  Button& buttonCancel = Get<Button>("cancel-contract");
};

}  // namespace hexfront
