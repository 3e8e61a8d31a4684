#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/diplomacy/ContractTemplate.h"
#include "ui/menus/FullscreenMenu.h"
#include "ui/menus/diplomacy/ContractListEntry.h"

namespace hexfront {

class Nation;
class Panel_Contract_Details;

// The diplomacy menu: every living nation from friend to foe, the contracts of the selected one, and what the
// player may offer it.
class PopupDiplomacy final : public FullscreenMenu {
public:
  explicit PopupDiplomacy(Game& game);

  void Show(Nation* preselected);
  // Brings the menu up to date, if it is open, after an offer has been sent.
  static void ShowAgain(Game& game);

private:
  void UpdateNationList();
  void UpdateSelection();
  void UpdateContracts();
  void MarkSelectedContract();
  void UpdateSelectedNationPanel();
  void UpdateActionButtons();
  // Tells whether there is any.
  bool ShowOffersTo(const Nation& receiver);
  bool IsForeignSelected() const { return selectedNation && selectedNation != &played; }

  void Nation_Click(Nation& nation);
  void Contract_Click(int index);
  void BtnContract_Click(ContractKind kind);
  void Btn_InviteToAlliance_Click();
  void BtnContractPeace_Click();
  void ShowYesNoForNewContract(ContractKind kind, std::function<void(Nation&)> send);
  void ToggleAutoAcceptNAP_Changed();

  Nation& played;
  std::vector<Nation*> nations;
  Nation* selectedNation = nullptr;
  std::vector<ContractListEntry> contractListEntries;
  std::optional<int> selectedContract;

  List& nationList = Get<List>("nations");
  ScrollArea& contractList = Get<ScrollArea>("contracts");
  Toggle& toggleAutoAcceptNAP = Get<Toggle>("auto-accept");
  Panel_Contract_Details& details;
};

}  // namespace hexfront
