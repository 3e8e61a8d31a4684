#pragma once

#include <memory>
#include <vector>

namespace hexfront {

class WorldController;
struct DiplomaticMessage;

// The offers and invitations that wait for the player's answer, in the order in which they were put to the
// player. The requests panel shows a row for each, and the round refuses those that are still unanswered
// when the turn ends. It is not saved, so a game is started or loaded with none.
class RequestList {
public:
  using Message = std::shared_ptr<DiplomaticMessage>;

  explicit RequestList(WorldController& world) : world(world) {}

  // Puts the request to the player, and has the requests panel show it.
  void CreateEntry(const Message& request);
  void DeleteEntry(const Message& request);
  bool Contains(const Message& request) const;
  // A copy, so that answering the requests may change the list.
  std::vector<Message> GetShownRequests() const { return entries; }

  void Clear() { entries.clear(); }
  // Drops the requests whose contract is gone, then silently refuses and drops the offers that the played
  // nation can no longer take up.
  void ClearObsolete();

  // Its contract is gone. Its row goes at once, and the list forgets it when it is next cleared.
  static bool IsGone(const DiplomaticMessage& request);

private:
  WorldController& world;
  std::vector<Message> entries;
};

}  // namespace hexfront
