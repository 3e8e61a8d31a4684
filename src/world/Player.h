#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/OrderedSet.h"
#include "world/RequestList.h"
#include "world/TutorialController.h"

namespace hexfront {

class Corps;
class Nation;
class StrategicManager;

// The human side of a game: the nation that is played, the offers that wait for its answer and those that are
// accepted without asking, the standing orders, and the tips and tutorials.
class Player {
public:
  explicit Player(WorldController& world);
  ~Player();

  // Leaves the played nation as it is.
  void ResetPlayer();

  // None while nobody plays. After a lost game it is a deleted nation.
  Nation* Controlling() const { return controlling; }
  // Also empties the requests and the auto-accept list, ends every standing order, and draws the fog of war
  // for the new nation.
  void SetControlling(Nation* nation);

  hexfront::StrategicManager& StrategicManager() const { return *strategicManager; }

  std::vector<Corps*> GetSelectedCorps() const;
  void DeselectCorps() const;

  void AddContractToAutoAccept(const Nation& sender, const std::string& contractName);
  void RemoveContractFromAutoAccept(const Nation& sender, const std::string& contractName);
  void RemoveNationFromAutoAccept(const Nation& sender);
  bool HasContractInAutoAccept(const Nation& sender, const std::string& contractName) const;

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  RequestList Requests;
  TutorialController Tutorials;
  // The corps panel selects all the corps that it lists.
  bool AutoSelect = false;

private:
  WorldController& world;
  Nation* controlling = nullptr;
  OrderedMap<const Nation*, OrderedSet<std::string>> contractsAutoAccept;
  std::unique_ptr<hexfront::StrategicManager> strategicManager;
};

}  // namespace hexfront
