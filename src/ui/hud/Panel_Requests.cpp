#include "ui/hud/Panel_Requests.h"

#include <algorithm>

#include "platform/widgets/Interface.h"
#include "ui/Game.h"
#include "ui/hud/RequestEntry.h"

namespace hexfront {

Panel_Requests::Panel_Requests(Game& game) : View(game.GetInterface(), "hud/requests"), game(game) {}

RequestEntry& Panel_Requests::CreateEntry() {
  return CreateRow();
}

void Panel_Requests::CreateEntry(Division& placable) {
  CreateRow().LinkPlacableDivision(placable);
}

void Panel_Requests::CreateEntry(const Message& message) {
  CreateRow().LinkMessage(message);
}

RequestEntry& Panel_Requests::CreateRow() {
  SetActive(true);
  return list.Create<RequestEntry>(game);
}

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

void Panel_Requests::ClearDivisionEntries() {
  for (RequestEntry* entry : Entries()) {
    if (entry->LinkedPlacableDiv()) entry->Destroy();
  }
}

void Panel_Requests::OnFrame(float /*frameTime*/) {
  if (Entries().empty()) SetActive(false);
}

std::vector<RequestEntry*> Panel_Requests::Entries() const {
  std::vector<RequestEntry*> entries;
  for (Widget* row : list.ShownChildren()) entries.push_back(static_cast<RequestEntry*>(row));
  return entries;
}

}  // namespace hexfront
