#include "ui/menus/diplomacy/ContractListEntry.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/widgets/Widgets.h"
#include "ui/Flags.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

constexpr float PendingOpacity = 0.25f;

std::string RemarkOn(const ContractGeneral& contract, const Nation& viewed) {
  if (contract.Kind() == ContractKind::Alliance) return fmt::format("{} members", contract.Members().size());
  const bool beganIt = contract.Initiator == &viewed;
  if (contract.Kind() == ContractKind::War) return beganIt ? "Attacker" : "Defender";
  return beganIt ? "Sent" : "Received";
}

}  // namespace

std::vector<ContractListEntry> ContractListEntry::ListFor(const Nation& viewed, const Nation& played) {
  const Diplomacy& diplomacy = viewed.Diplomacy;
  std::vector<ContractListEntry> entries;
  for (ContractGeneral* contract : diplomacy.CurrentContracts()) {
    if (contract->IsActive()) entries.push_back({*contract, viewed});
  }
  for (const auto& message :
       &viewed == &played ? diplomacy.OutgoingMessages() : diplomacy.IncomingMessages()) {
    if (message->IsRequest() && message->Sender == &played) entries.push_back({*message, viewed});
  }
  return entries;
}

ContractListEntry::ContractListEntry(ContractGeneral& active, const Nation& viewed)
    : definition(&active.Template()),
      contract(&active),
      title(active.ContractName()),
      remark(RemarkOn(active, viewed)),
      nations(active.Members()) {
  if (!definition->Infinite) title += fmt::format(" ({} rounds left)", active.Duration);
  PutFirst(viewed);
}

ContractListEntry::ContractListEntry(const DiplomaticMessage& offer, const Nation& viewed)
    : definition(offer.Template),
      pending(true),
      title(definition->ContractName + " (pending)"),
      remark(offer.NotDeniable() ? "Takes effect next round" : "Awaiting their answer"),
      nations{offer.Sender, offer.Receiver} {
  PutFirst(viewed);
}

void ContractListEntry::ShowIn(Widget& row) const {
  auto& icon = row.Get<Image>("icon");
  icon.SetPicture(definition->Icon);
  icon.SetColor(row.ThemeColor(pending ? "faint" : definition->Kind == ContractKind::War ? "bad" : "accent"));
  row.SetFill(row.ThemeColor(pending ? "none" : "raised"));
  row.Get<Label>("name").SetText(title);
  row.Get<Label>("remark").SetText(remark);
  CreateFlagSymbols(row);
}

void ContractListEntry::PutFirst(const Nation& nation) {
  const auto place = std::ranges::find(nations, &nation);
  if (place != nations.end()) std::iter_swap(nations.begin(), place);
}

void ContractListEntry::CreateFlagSymbols(Widget& row) const {
  Widget& flags = row.Get("flags");
  ShowFlags(flags, nations);
  flags.SetOpacity(pending ? PendingOpacity : 1);
}

}  // namespace hexfront
