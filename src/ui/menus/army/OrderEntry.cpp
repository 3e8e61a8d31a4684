/*
 * Shows one strategic order as a row and writes its toggle back to the order. SetOrder links the
 * order and fills the whole row, while ShowState redoes the parts that depend on whether the order
 * is active, and so runs after each toggle too.
 */
#include "ui/menus/army/OrderEntry.h"

#include <algorithm>

#include "ui/Flags.h"

namespace hexfront {
namespace {

constexpr float InactiveShade = 0.75f;

std::string_view NameOf(Armytype troops) {
  switch (troops) {
    case Armytype::GuardsOnly: return "Border Guards";
    case Armytype::NoGuards: return "All except B. Guards";
    // Leaves the switch for the return below it, which also gives the function a result for a
    // value outside the enum.
    case Armytype::UseAll: break;
  }
  return "All";
}

}  // namespace

std::string_view IconOf(OrderKind kind) {
  switch (kind) {
    case OrderKind::ProtectBorders: return "art/orders/protect-borders";
    case OrderKind::ProtectBordersTo: return "art/orders/protect-borders-to";
    case OrderKind::ProtectBeaches: return "art/orders/protect-beaches";
    case OrderKind::CentralizeTroops: return "art/orders/centralize-troops";
    case OrderKind::DefendNation: break;
  }
  return "art/orders/defend-nation";
}

OrderEntry::OrderEntry(Interface& interface, std::function<void(OrderEntry&)> clicked)
    : View(interface, "menus/army/order-entry") {
  // The row passes itself along, so one handler can serve a whole list of rows.
  button.Clicked = [this, clicked = std::move(clicked)] { clicked(*this); };
  tglActive.Changed = [this] { TglActive_Change(); };
}

void OrderEntry::SetOrder(StrategicOrder& order) {
  linkedOrder = &order;
  kindIcon.SetPicture(IconOf(order.Kind()));
  title.SetText(order.GetName());
  txtArmy.SetText(NameOf(order.Troops));
  targetFlag.SetActive(order.Target != nullptr);
  // Silent, because filling the row is not a choice of the player and must not set the order's
  // state again.
  tglActive.SetOnSilently(order.Active());
  ShowState();
}

void OrderEntry::TglActive_Change() {
  // There is no order before SetOrder, and none once the linked one is gone.
  if (!linkedOrder) return;
  linkedOrder->SetActive(tglActive.IsOn());
  ShowState();
}

void OrderEntry::ShowState() {
  const StrategicOrder& order = *linkedOrder;
  const auto isAlive = [](const Corps* corps) { return corps != nullptr; };
  // Null entries are left out: a set of three with one null shows 2.
  Get<Label>("corps").SetText(std::to_string(std::ranges::count_if(order.CorpsSet, isAlive)));

  const float shade = order.Active() ? 1 : InactiveShade;
  button.SetColor(ThemeColor("text") * shade);
  kindIcon.SetColor(ThemeColor(order.Active() ? "accent" : "faint"));
  if (order.Target) {
    ShowFlag(targetFlag, *order.Target);
    targetFlag.SetColor(targetFlag.GetColor() * shade);
  }
}

}  // namespace hexfront
