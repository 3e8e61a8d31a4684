/*
 * Leads the player through giving an order: the current orders, the kind, a target if the kind
 * needs one, and the troops. The click handlers choose the next step, EnterStep shows its panels,
 * and the SwitchTo functions add what is special to it. The order being prepared is only a sample
 * for texts and checks; Add_Click passes its kind, with target and troops, to the manager.
 */
#include "ui/menus/army/PopupCommand.h"

#include <algorithm>

#include "ai/AIMain.h"
#include "ai/orders/StrategicManager.h"
#include "base/Lists.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/menus/army/NationSelectEntry.h"
#include "ui/menus/army/OrderEntry.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr Vec2 OrdersHelpSize{700, 450};
constexpr const char* OrdersHelp =
    "Strategic orders menu\n\n"
    "As your nation grows, so does its army, and moving every corps by hand becomes complex and tiring. You "
    "do not have to.\n\n"
    "In this menu you give your army strategic orders, which the computer carries out for you every round. "
    "It can protect your borders with your troops, for example, or guard your beaches.";

}  // namespace

PopupCommand::PopupCommand(Game& game) : PopupGeneral(game, "menus/army/orders") {
  for (const OrderKind kind : OrderKinds) AddOrderButton(kind);
  toggleShowNeighbours.Changed = [this] { ToggleShowNeighbours_Changed(); };
  addBtn.Clicked = [this] { Add_Click(); };
  removeBtn.Clicked = [this] { Remove_Click(); };
  backBtn.Clicked = [this] { Back_Click(); };
  Get<Button>("help").Clicked = [this] { Help_Click(); };
  Get<Button>("close").Clicked = [this] { Close_Click(); };
}

void PopupCommand::Show() {
  // The rows come first, since entering a step walks over orderEntries.
  UpdateCurrentOrders();
  SwitchToCurrent();
}

StrategicManager& PopupCommand::Manager() const {
  return game.World().Player().StrategicManager();
}

void PopupCommand::AddOrderButton(OrderKind kind) {
  // Made only to be asked for its name and description, and freed at the end of this function.
  const std::unique_ptr<StrategicOrder> sample = Manager().MakeOrder(kind);
  auto& button = panelCreation.AddItem().As<Button>();
  button.Get<Image>("icon").SetPicture(IconOf(kind));
  button.Get<Label>("name").SetText(sample->GetName());
  button.Get<Label>("description").SetText(sample->GetDescription());
  button.Clicked = [this, kind] { OrderBtn_Click(kind); };
}

void PopupCommand::UpdateCurrentOrders() {
  orderTable.Clear();
  // These are plain pointers to rows that the table holds, so both are emptied together.
  orderEntries.clear();
  for (const auto& order : Manager().Orders()) {
    // A removed order can still be in the manager's list, as when Remove_Click has just destroyed
    // it.
    if (order->IsDestroyed()) continue;
    auto& entry =
        orderTable.Create<OrderEntry>(GetInterface(), [this](OrderEntry& row) { Order_Click(row); });
    entry.SetOrder(*order);
    orderEntries.push_back(&entry);
  }
  orderTable.SetActive(!orderEntries.empty());
  Get("no-orders").SetActive(orderEntries.empty());
}

void PopupCommand::UpdateNationList() {
  Nation& played = game.PlayedNation();
  // A copy, so taking out the played nation leaves the world's own list untouched.
  std::vector<Nation*> nations =
      toggleShowNeighbours.IsOn() ? played.AI().GetNeighbours_Internal() : game.World().Nations();
  RemoveFirst(nations, &played);

  // The list is captured by value, so filling a row does not depend on this function's local
  // variable.
  nationList.Show(Count(nations), [this, nations](Widget& row, int index) {
    Nation& nation = *nations[index];
    NationSelectEntry{nation}.ShowIn(row, game.PlayedNation());
    row.As<Button>().Clicked = [this, &nation] { Nation_Click(nation); };
  });
  nationList.ScrollToStart();
  nationList.SetActive(!nations.empty());
  Get("no-nations").SetActive(nations.empty());
}

// The selection is kept in the rows themselves. Order_Click leaves at most one selected, and the
// result is null when none is.
OrderEntry* PopupCommand::GetSelected() const {
  const auto selected = std::ranges::find_if(orderEntries, &OrderEntry::Selected);
  return selected == orderEntries.end() ? nullptr : *selected;
}

void PopupCommand::UpdateButtons() {
  removeBtn.SetActive(GetSelected() != nullptr);
}

Armytype PopupCommand::GetChosenTroops() {
  // With neither toggle on, all troops are used; with both on, this one would win.
  if (Get<Toggle>("guards-only").IsOn()) return Armytype::GuardsOnly;
  return Get<Toggle>("no-guards").IsOn() ? Armytype::NoGuards : Armytype::UseAll;
}

bool PopupCommand::MayGiveChosenOrder(const Nation* target) {
  std::string refusal;
  // A refusal comes with its reason, which becomes the popup's text. The target is null for a kind
  // that needs none.
  if (lastSelectedNewOrder->CanBeGiven(refusal, target)) return true;
  game.Popups().CreatePopupInfo("Info", refusal, /*showLater=*/false, {&game.PlayedNation()});
  return false;
}

void PopupCommand::EnterStep(Step next, std::string_view instruction) {
  step = next;
  infoTxt.SetText(instruction);
  Get("current-step").SetActive(step == Step::Current);
  panelCreation.SetActive(step == Step::Creation);
  Get("target-step").SetActive(step == Step::NationSelect);
  Get("troops-step").SetActive(step == Step::Armytype);

  toggleShowNeighbours.SetActive(step == Step::NationSelect);
  backBtn.SetActive(step != Step::Current);
  // Going back from the troops step leaves the button visible, so here it is disabled; the other
  // steps set its visibility themselves.
  addBtn.SetInteractable(step != Step::NationSelect);
  // Must come before UpdateButtons, which then hides the remove button as nothing is selected.
  for (OrderEntry* entry : orderEntries) entry->SetSelected(false);
  UpdateButtons();
}

void PopupCommand::SwitchToCurrent() {
  EnterStep(Step::Current, defaultInfoTxt);
  addBtn.SetActive(true);
}

void PopupCommand::SwitchToCreation() {
  EnterStep(Step::Creation, "Select the order you want to add...");
  addBtn.SetActive(false);
}

void PopupCommand::SwitchToNationSelect() {
  EnterStep(Step::NationSelect, "Select the target nation for the chosen order...");
  // Silent, so that the list is built once, by the call below, and not by the toggle's handler as
  // well.
  toggleShowNeighbours.SetOnSilently(false);
  UpdateNationList();
}

void PopupCommand::SwitchToArmytype() {
  EnterStep(Step::Armytype, "Select the type of troops for the chosen order...");
  addBtn.SetActive(true);

  const StrategicOrder& order = *lastSelectedNewOrder;
  Get<Image>("chosen-icon").SetPicture(IconOf(order.Kind()));
  Get<Label>("chosen-name").SetText(order.GetName());
  Get<Label>("order-info").SetText(order.GetDescription());
  auto& flag = Get<Image>("chosen-target");
  flag.SetActive(order.NeedsTarget());
  // Nation_Click has set the target by now, as a kind that needs one reaches this step only
  // through it.
  if (order.NeedsTarget()) ShowFlag(flag, *lastSelectedTarget);
}

void PopupCommand::Order_Click(OrderEntry& entry) {
  // A second tap takes the selection back. With A selected, tapping A clears it, while tapping B
  // clears A and selects B.
  for (OrderEntry* other : orderEntries) other->SetSelected(other == &entry && !entry.Selected());
  UpdateButtons();
}

void PopupCommand::OrderBtn_Click(OrderKind kind) {
  lastSelectedNewOrder = Manager().MakeOrder(kind);
  // Whether such an order may be given depends on the target, so the check waits for Nation_Click.
  if (lastSelectedNewOrder->NeedsTarget()) {
    SwitchToNationSelect();
  } else if (MayGiveChosenOrder(nullptr)) {
    SwitchToArmytype();
  }
}

void PopupCommand::Nation_Click(Nation& nation) {
  // After a refusal the list stays open for another choice.
  if (!MayGiveChosenOrder(&nation)) return;
  lastSelectedTarget = &nation;
  SwitchToArmytype();
}

void PopupCommand::Add_Click() {
  if (step == Step::Current) {
    SwitchToCreation();
  } else if (step == Step::Armytype) {
    Manager().AddOrder(lastSelectedNewOrder->Kind(), lastSelectedTarget, GetChosenTroops());
    // Rebuilds the rows, so the new order is among them, and returns to the first step.
    Show();
  }
}

void PopupCommand::Remove_Click() {
  // The remove button is shown only while a row is selected, so there is an entry here, but its
  // order may be gone already.
  if (StrategicOrder* order = GetSelected()->GetLinkedOrder()) order->Destroy();
  UpdateCurrentOrders();
  // The rebuilt rows are unselected, so this hides the button again.
  UpdateButtons();
}

void PopupCommand::Back_Click() {
  if (step == Step::Creation) {
    SwitchToCurrent();
  } else if (step == Step::Armytype && lastSelectedNewOrder->NeedsTarget()) {
    SwitchToNationSelect();
  } else {
    // Reached from the choice of nation, and from the troops if the kind has no target.
    SwitchToCreation();
  }
}

void PopupCommand::Help_Click() {
  game.Tooltips().CreateTooltip(OrdersHelp, OrdersHelpSize.x, OrdersHelpSize.y, Can_Tooltips::UntilClicked,
                                /*center=*/true,
                                /*maxAlpha=*/1);
}

void PopupCommand::OnClose() {
  // The help waits for a tap and has no time limit, so it is cleared along with the menu.
  game.Tooltips().Clear();
}

}  // namespace hexfront
