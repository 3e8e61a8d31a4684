#pragma once

#include <memory>
#include <vector>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Division;
class Game;
class RequestEntry;
struct DiplomaticMessage;

// The list of matters that wait for the player, oldest first. It is shown while it has a row.
class Panel_Requests : public View {
public:
  using Message = std::shared_ptr<DiplomaticMessage>;

  explicit Panel_Requests(Game& game);

  // A row for the caller to link.
  RequestEntry& CreateEntry();
  void CreateEntry(Division& placable);
  void CreateEntry(const Message& message);

  RequestEntry* GetRequestByText(std::string_view text) const;
  bool EntryExists(const Division& placable) const;
  // The messages of the rows that have one.
  std::vector<Message> GetShownRequests() const;

  void Clear() { list.Clear(); }
  void ClearMessageEntries();
  void ClearDivisionEntries();
  // Silently refuses the offers that can no longer be accepted.
  void ClearObsolete();

private:
  void OnFrame(float frameTime) override;
  std::vector<RequestEntry*> Entries() const;

  Game& game;
  ScrollArea& list = Get<ScrollArea>("requests");
};

}  // namespace hexfront
