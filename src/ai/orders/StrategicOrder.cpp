/*
 * Holds what all kinds of order share: the check for similar orders, the default round, the care
 * of the corps list and the savegame format. The virtual methods of the kinds steer it. CorpsSet
 * is filled from outside by the distribution, or here on loading, and its references can become
 * null when a corps is gone. ClearFromNulledCorps therefore has to run before a round moves the
 * corps.
 */
#include "ai/orders/StrategicOrder.h"

#include <algorithm>

#include "ai/orders/SpreadCorps.h"
#include "ai/orders/StrategicManager.h"
#include "base/Lists.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// By OrderKind, and by Armytype.
constexpr std::array<std::string_view, OrderKinds.size()> ElementNames{
    "OrderProtectBorders", "OrderProtectBordersTo", "OrderProtectBeaches", "OrderCentralizeTroops",
    "OrderDefendNation"};
// The position is the enum's value for writing and reading alike: "guardsOnly" at index 1 stands
// for GuardsOnly. A change in the order of either must be made in both.
constexpr std::array<std::string_view, 3> ArmytypeNames{"all", "guardsOnly", "noGuards"};

Armytype ParseArmytype(const XmlElement& element) {
  const auto name = std::ranges::find(ArmytypeNames, element.Text("type"));
  if (name == ArmytypeNames.end()) element.Fail("unknown type of troops");
  return static_cast<Armytype>(name - ArmytypeNames.begin());
}

}  // namespace

bool StrategicOrder::CanBeGiven(std::string& errorMsg, const Nation* target) const {
  const bool exists = std::ranges::any_of(manager.Orders(), [&](const auto& order) {
    // For a kind with a target, only an order against the same nation is similar. Borders to two
    // different nations can be protected at once.
    return order->Kind() == Kind() && (!NeedsTarget() || order->Target == target);
  });
  errorMsg = exists ? "You cannot add this order now because a similar one already exists." : "";
  return !exists;
}

void StrategicOrder::DoNextRound() {
  if (!CorpsSet.empty()) SpreadCorps(CorpsSet, GetTargetProvinces());
}

void StrategicOrder::DestroyIfNeeded() {
  // A target that was never set ends the order too.
  if (NeedsTarget() && !HasLivingTarget()) Destroy();
}

void StrategicOrder::SetActive(bool value) {
  active = value;
  // Switching the order on again does not bring the corps back; it waits for the next
  // distribution.
  if (!active) CorpsSet.clear();
}

float StrategicOrder::GetMaxOrg() const {
  float sum = 0;
  for (const Corps* corps : CorpsSet) {
    // The sum may be asked for between rounds, before null references are cleared.
    if (corps) sum += corps->GetMaxOrgLand();
  }
  return sum;
}

void StrategicOrder::ClearFromNulledCorps() {
  std::erase_if(CorpsSet, [](const Corps* corps) { return !corps; });
}

std::string_view StrategicOrder::ElementName(OrderKind kind) {
  return ElementNames[static_cast<int>(kind)];
}

void StrategicOrder::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild(ElementName(Kind()));
  if (Target) element.Text("target", Target->UID());
  element.Text("type", ArmytypeNames[static_cast<int>(Troops)]).Bool("active", active);
  XmlBuilder list = element.AddChild("corps");
  for (const Corps* corps : CorpsSet) {
    if (corps) list.AddChild("corpsUID").Text("uid", corps->UID());
  }
}

void StrategicOrder::ParseFromXML(const XmlElement& element) {
  const WorldController& world = manager.World();
  // Nations and corps are looked up by their UIDs, so they must be loaded before the orders.
  if (NeedsTarget() && element.Has("target")) Target = world.GetNationByUID(element.Text("target"));
  Troops = ParseArmytype(element);
  SetActive(element.Bool("active"));
  for (const XmlElement& entry : element.Child("corps").Children()) {
    Corps* corps = world.GetCorpsByUID(entry.Text("uid"));
    // A corps that no longer exists is passed over, and a repeated one is taken once. A corps of
    // another nation is an error instead.
    if (!corps || Contains(CorpsSet, corps)) continue;
    if (!corps->OwnedBy().IsPlayers()) entry.Fail("the order commands a foreign corps");
    CorpsSet.emplace_back(corps);
  }
}

Nation& StrategicOrder::GetNation() const {
  // The player must control a nation, or this dereferences null.
  return *manager.World().Player().Controlling();
}

bool StrategicOrder::HasLivingTarget() const {
  return Target && Target->IsLiving();
}

}  // namespace hexfront
