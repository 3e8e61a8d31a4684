#pragma once

#include <string>
#include <vector>

namespace hexfront {

class Nation;

// Something that happened in a round, waiting for the summary at its end.
struct InfoMessage {
  std::string Content;
  std::vector<Nation*> RelatedNations;
  bool HideIfPlayerIsRelated = false;
  // Shown among the news instead of as a popup.
  bool IsNewsItem = false;
};

}  // namespace hexfront
