#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace hexfront {

struct DiplomaticMessage;

// The list of matters that wait for the player.
class Panel_Requests : public SceneObject {
public:
  void CreateEntry(const std::shared_ptr<DiplomaticMessage>& message);
  // The messages of the rows that have one.
  std::vector<std::shared_ptr<DiplomaticMessage>> GetShownRequests() const;
  void ClearMessageEntries();
  // Refuses the offers that can no longer be accepted.
  void ClearObsolete();
};

}  // namespace hexfront
