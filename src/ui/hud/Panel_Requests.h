#pragma once

#include <memory>
#include <vector>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Division;
class Game;
class RequestEntry;
struct DiplomaticMessage;

// The list of matters that wait for the player, oldest first: the offers of the player's requests
// (Player::Requests), the divisions waiting to be placed, and other actions such as placing all divisions. It
// is shown while it has a row.
class Panel_Requests : public View {
public:
  using Message = std::shared_ptr<DiplomaticMessage>;

  explicit Panel_Requests(Game& game);

  // A row for the caller to link.
  RequestEntry& CreateEntry();
  void CreateEntry(Division& placable);
  // The row of one of the player's requests. It goes when the request leaves that list.
  void CreateEntry(const Message& message);

  RequestEntry* GetRequestByText(std::string_view text) const;
  bool EntryExists(const Division& placable) const;

  void Clear() { list.Clear(); }
  void ClearDivisionEntries();

private:
  RequestEntry& CreateRow();
  void OnFrame(float frameTime) override;
  std::vector<RequestEntry*> Entries() const;

  Game& game;
  ScrollArea& list = Get<ScrollArea>("requests");
};

}  // namespace hexfront
