#include "ui/menus/diplomacy/PopupDiplomacy.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Lists.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractGift.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/diplomacy/Sides.h"
#include "ui/Game.h"
#include "ui/menus/Standing.h"
#include "ui/menus/diplomacy/NationListEntry.h"
#include "ui/menus/diplomacy/Panel_Contract_Details.h"
#include "ui/popups/Can_Popups_Code.h"
#include "ui/popups/PopupYesNo.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr const char* DiplomacyHelp =
    "Diplomacy menu\n\n"
    "This menu makes it possible to manage your diplomatic relations with other nations.\n\n"
    "You can offer new diplomatic contracts to any nation or check their active contracts.";

struct OfferButton {
  ContractKind Kind;
  const char* Id;
};

constexpr std::array<OfferButton, ContractKindCount> OfferButtons{{
    {ContractKind::War, "offer-war"},
    {ContractKind::Alliance, "offer-alliance"},
    {ContractKind::TradeEmbargo, "offer-embargo"},
    {ContractKind::NonAggression, "offer-pact"},
    {ContractKind::Warning, "offer-warning"},
    {ContractKind::Gift, "offer-gift"},
    {ContractKind::Peace, "offer-peace"},
}};

bool MayOffer(ContractKind kind, const Nation& sender, const Nation& receiver) {
  if (kind == ContractKind::Gift && !ContractGift::HasSomethingToGive(sender)) return false;
  return ContractGeneral::CanBeSent(kind, sender, receiver);
}

// Unlike a computer player, the player may invite while either side is at war with others.
bool MayInvite(const Nation& sender, const Nation& receiver) {
  using enum ContractKind;
  const Diplomacy& ours = sender.Diplomacy;
  return ours.HasActive(Alliance) && !receiver.Diplomacy.HasActive(Alliance) &&
         !ours.HasSentOffer(Alliance, receiver) && !AtWarOrHasDeclared(sender, receiver);
}

const std::string& PactName(const Game& game) {
  return game.Data().Template(ContractKind::NonAggression).ContractName;
}

}  // namespace

PopupDiplomacy::PopupDiplomacy(Game& game)
    : FullscreenMenu(game, "menus/diplomacy/diplomacy", DiplomacyHelp),
      played(game.PlayedNation()),
      details(Get("details-place").Create<Panel_Contract_Details>(GetInterface(), played)) {
  for (const OfferButton& offer : OfferButtons) {
    Get<Button>(offer.Id).Clicked = [this, kind = offer.Kind] {
      kind == ContractKind::Peace ? BtnContractPeace_Click() : BtnContract_Click(kind);
    };
  }
  Get<Button>("invite").Clicked = [this] { Btn_InviteToAlliance_Click(); };
  toggleAutoAcceptNAP.Changed = [this] { ToggleAutoAcceptNAP_Changed(); };
  details.Cancelled = [this] { UpdateSelection(); };
}

void PopupDiplomacy::Show(Nation* preselected) {
  selectedNation = preselected && preselected->IsLiving() ? preselected : nullptr;
  UpdateNationList();
  UpdateSelection();
}

void PopupDiplomacy::ShowAgain(Game& game) {
  if (auto* menu = game.Popups().Find<PopupDiplomacy>()) {
    menu->UpdateSelection();
    menu->contractList.ScrollToEnd();
  }
}

void PopupDiplomacy::UpdateNationList() {
  const RelationController& relations = game.World().Relations();
  nations = game.World().Nations();
  std::ranges::stable_sort(nations, std::greater(),
                           [&](const Nation* nation) { return relations.GetRelation(played, *nation); });

  Get<Label>("nation-count").SetText(fmt::format("{} nations", nations.size()));
  nationList.Show(Count(nations), [this](Widget& row, int index) {
    Nation& nation = *nations[index];
    NationListEntry{nation}.ShowIn(row, played);
    row.As<Button>().SetSelected(&nation == selectedNation);
    row.As<Button>().Clicked = [this, &nation] { Nation_Click(nation); };
  });
  if (selectedNation) {
    nationList.ScrollTo(static_cast<int>(std::ranges::find(nations, selectedNation) - nations.begin()));
  }
}

void PopupDiplomacy::UpdateSelection() {
  nationList.Refresh();
  Get("no-nation").SetActive(!selectedNation);
  Get("selection").SetActive(selectedNation != nullptr);
  if (!selectedNation) return;
  UpdateContracts();
  UpdateSelectedNationPanel();
  UpdateActionButtons();
}

void PopupDiplomacy::UpdateContracts() {
  selectedContract.reset();
  details.Hide();
  contractListEntries = ContractListEntry::ListFor(*selectedNation, played);

  Get<Label>("contracts-title").SetText(IsForeignSelected() ? "Their contracts" : "Our contracts");
  Get<Label>("contract-count").SetText(std::to_string(contractListEntries.size()));
  Get("no-contracts").SetActive(contractListEntries.empty());
  contractList.SetActive(!contractListEntries.empty());
  // A row is as tall as the flags of all its members need.
  contractList.Clear();
  for (int index = 0; index < Count(contractListEntries); ++index) {
    Widget& row = contractList.AddItem();
    contractListEntries[index].ShowIn(row);
    row.As<Button>().Clicked = [this, index] { Contract_Click(index); };
  }
  MarkSelectedContract();
}

void PopupDiplomacy::MarkSelectedContract() {
  for (int index = 0; Widget * row : contractList.ShownChildren()) {
    row->As<Button>().SetSelected(index++ == selectedContract);
  }
}

void PopupDiplomacy::UpdateSelectedNationPanel() {
  ShowNationSummary(Get("summary"), *selectedNation, played);
  Get("auto-accept-panel").SetActive(IsForeignSelected());
  toggleAutoAcceptNAP.SetOnSilently(
      game.World().Player().HasContractInAutoAccept(*selectedNation, PactName(game)));
}

void PopupDiplomacy::UpdateActionButtons() {
  const int lock = IsForeignSelected() ? played.Diplomacy.GetLockDuration(*selectedNation) : 0;
  const bool open = IsForeignSelected() && lock == 0;
  const bool anyOffer = open && ShowOffersTo(*selectedNation);

  Get("offers").SetActive(anyOffer);
  Get("nothing-to-offer").SetActive(open && !anyOffer);
  Get("pick-another").SetActive(!IsForeignSelected());
  Get("lock").SetActive(lock > 0);
  Get<Label>("lock/text")
      .SetText(fmt::format(
          "You have to wait {} rounds until you can do any further diplomatic action with this nation.",
          lock));
}

bool PopupDiplomacy::ShowOffersTo(const Nation& receiver) {
  for (const OfferButton& offer : OfferButtons) {
    Get(offer.Id).SetActive(MayOffer(offer.Kind, played, receiver));
  }
  Get("invite").SetActive(MayInvite(played, receiver));
  return !Get("offers").ShownChildren().empty();
}

void PopupDiplomacy::Nation_Click(Nation& nation) {
  selectedNation = &nation == selectedNation ? nullptr : &nation;
  contractList.ScrollToStart();
  UpdateSelection();
}

void PopupDiplomacy::Contract_Click(int index) {
  // Two taps within one frame can reach a row that has just lost its contract.
  if (index >= Count(contractListEntries)) return;
  ContractGeneral* contract = contractListEntries[index].Contract();
  if (!contract) return;
  if (index == selectedContract) {
    selectedContract.reset();
    details.Hide();
  } else {
    selectedContract = index;
    details.Show(*contract);
  }
  MarkSelectedContract();
}

void PopupDiplomacy::BtnContract_Click(ContractKind kind) {
  ShowYesNoForNewContract(kind,
                          [&played = played, kind](Nation& target) { played.Diplomacy.Send(kind, target); });
}

void PopupDiplomacy::Btn_InviteToAlliance_Click() {
  ShowYesNoForNewContract(ContractKind::Alliance, [&played = played](Nation& target) {
    played.Diplomacy.Invite(*played.Diplomacy.GetFirstActiveContract<ContractAlliance>(), target);
  });
}

void PopupDiplomacy::BtnContractPeace_Click() {
  game.Popups().CreatePopupPeace(*selectedNation);
}

// The menu beneath the question still takes input, so the question keeps the nation that it asks about, and
// outlives the menu if the player closes that first.
void PopupDiplomacy::ShowYesNoForNewContract(ContractKind kind, std::function<void(Nation&)> send) {
  const ContractTemplate& contract = game.Data().Template(kind);
  std::string impact = contract.MessageForPopup;
  if (contract.Duration > 0) impact += fmt::format(" (Lasts {} rounds)", contract.Duration);

  PopupYesNo& question = game.Popups().CreatePopupYesNo(
      "Offer diplomatic contract",
      fmt::format("This contract will have the following impact: \n{}\n Send this offer to them?", impact));
  question.YesClicked = [&game = game, &target = *selectedNation, send = std::move(send)] {
    send(target);
    ShowAgain(game);
  };
}

void PopupDiplomacy::ToggleAutoAcceptNAP_Changed() {
  Player& player = game.World().Player();
  if (toggleAutoAcceptNAP.IsOn()) {
    player.AddContractToAutoAccept(*selectedNation, PactName(game));
  } else {
    player.RemoveContractFromAutoAccept(*selectedNation, PactName(game));
  }
}

}  // namespace hexfront
