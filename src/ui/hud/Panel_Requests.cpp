/*
 * Keeps the rows of waiting matters sorted by kind and finds, counts out or removes them by what
 * they are linked to. There is no list of rows beside the widgets: each query walks the children
 * of the scroll area through Entries. CreateRow makes the panel visible, and OnFrame hides it once
 * the last row has gone.
 */
#include "ui/hud/Panel_Requests.h"

#include <algorithm>

#include "platform/widgets/Interface.h"
#include "rules/diplomacy/Sides.h"
#include "ui/Game.h"
#include "ui/hud/RequestEntry.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

// An active alliance of the receiver makes any alliance offer obsolete, whoever sent it. A
// non-aggression offer depends on the sender, and other kinds stay valid.
bool IsObsolete(const DiplomaticMessage& offer, const Nation& receiver) {
  const Diplomacy& diplomacy = receiver.Diplomacy;
  switch (offer.Template->Kind) {
    case ContractKind::Alliance: return diplomacy.HasActive(ContractKind::Alliance);
    case ContractKind::NonAggression: return AtWarOrHasDeclared(receiver, *offer.Sender);
    default: return false;
  }
}

}  // namespace

Panel_Requests::RowKind Panel_Requests::KindOf(const RequestEntry& row) {
  if (row.LinkedMessage()) return RowKind::Offer;
  // Asks for the row's type and not for its division, which can be gone while the row is still
  // listed.
  return row.IsDivisionRow() ? RowKind::Division : RowKind::Action;
}

Panel_Requests::Panel_Requests(Game& game) : View(game.GetInterface(), "hud/requests"), game(game) {}

RequestEntry& Panel_Requests::CreateEntry() {
  return CreateRow(RowKind::Action);
}

void Panel_Requests::CreateEntry(Division& placable) {
  CreateRow(RowKind::Division).LinkPlacableDivision(placable);
}

void Panel_Requests::CreateEntry(const Message& message) {
  CreateRow(RowKind::Offer).LinkMessage(message);
  // An offer lapses with the round, and the offers lie at the top, under the action for all divisions.
  list.ScrollToStart();
}

// The kind is passed in because the new row is not linked yet, so KindOf could not tell it. Kinds
// ascend down the list, and equal ones keep their order of arrival: among rows of kinds 0, 1, 1,
// 2, a new 1 goes right before the 2.
RequestEntry& Panel_Requests::CreateRow(RowKind kind) {
  SetActive(true);
  RequestEntry& entry = list.Create<RequestEntry>(game);
  for (const RequestEntry* row : Entries()) {
    if (row != &entry && KindOf(*row) > kind) {
      list.MoveChildBefore(entry, *row);
      break;
    }
  }
  return entry;
}

// Returns the first row with exactly this caption, or null if there is none.
RequestEntry* Panel_Requests::GetRequestByText(std::string_view text) const {
  for (RequestEntry* entry : Entries()) {
    if (entry->Text() == text) return entry;
  }
  return nullptr;
}

bool Panel_Requests::EntryExists(const Division& placable) const {
  return std::ranges::any_of(
      Entries(), [&](const RequestEntry* entry) { return entry->LinkedPlacableDiv() == &placable; });
}

std::vector<Panel_Requests::Message> Panel_Requests::GetShownRequests() const {
  std::vector<Message> messages;
  for (const RequestEntry* entry : Entries()) {
    if (entry->LinkedMessage()) messages.push_back(entry->LinkedMessage());
  }
  return messages;
}

// Only the rows go; the offers are not answered by this, unlike in ClearObsolete, which refuses
// them.
void Panel_Requests::ClearMessageEntries() {
  for (RequestEntry* entry : Entries()) {
    if (entry->LinkedMessage()) entry->Destroy();
  }
}

void Panel_Requests::ClearDivisionEntries() {
  for (RequestEntry* entry : Entries()) {
    if (entry->LinkedPlacableDiv()) entry->Destroy();
  }
}

void Panel_Requests::ClearObsolete() {
  Nation& nation = game.PlayedNation();
  for (RequestEntry* entry : Entries()) {
    const Message& message = entry->LinkedMessage();
    if (!message || !IsObsolete(*message, nation)) continue;
    nation.Diplomacy.Refuse(*message);
    entry->Destroy();
  }
}

void Panel_Requests::OnFrame(float /*frameTime*/) {
  if (Entries().empty()) SetActive(false);
}

// Returns a separate vector, so callers can destroy or move rows while they loop over it. The cast
// relies on the list holding nothing but the rows made by CreateRow.
std::vector<RequestEntry*> Panel_Requests::Entries() const {
  std::vector<RequestEntry*> entries;
  for (Widget* row : list.ShownChildren()) entries.push_back(static_cast<RequestEntry*>(row));
  return entries;
}

}  // namespace hexfront
