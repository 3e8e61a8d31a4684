/*
 * Keeps what is tied to the person playing: the played nation, the contracts accepted without
 * asking, and the saving and loading of both along with the orders and tutorials. The auto-accept
 * table maps each sending nation to a set of contract names, and a nation leaves it with its last
 * name. SetControlling wipes whatever belonged to the former nation, so loading calls it before
 * anything else is filled in.
 */
#include "world/Player.h"

#include <algorithm>

#include "ai/orders/StrategicManager.h"
#include "rules/military/Corps.h"
#include "world/FogOfWar.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

Player::Player(WorldController& world)
    : Requests(world),
      Tutorials(world),
      world(world),
      strategicManager(std::make_unique<hexfront::StrategicManager>(world)) {}

// Defined here and not in the header, where StrategicManager is only declared: the unique_ptr
// needs the whole type to delete it.
Player::~Player() = default;

void Player::ResetPlayer() {
  contractsAutoAccept.Clear();
  Tutorials.LoadAdvices();
  AutoSelect = false;
}

void Player::SetControlling(Nation* nation) {
  controlling = nation;
  Requests.Clear();
  contractsAutoAccept.Clear();
  strategicManager->DestroyAllOrders();
  DrawFogOfWarForPlayer(world);
}

std::vector<Corps*> Player::GetSelectedCorps() const {
  if (!controlling) return {};
  // The list is this method's own copy, so thinning it out leaves the world's corps untouched.
  std::vector<Corps*> selected = world.GetCorpsOf(*controlling);
  std::erase_if(selected, [](const Corps* corps) { return !corps->Selected; });
  return selected;
}

void Player::DeselectCorps() const {
  for (Corps* corps : GetSelectedCorps()) corps->Selected = false;
}

void Player::AddContractToAutoAccept(const Nation& sender, const std::string& contractName) {
  contractsAutoAccept[&sender].Add(contractName);
}

void Player::RemoveContractFromAutoAccept(const Nation& sender, const std::string& contractName) {
  OrderedSet<std::string>* names = contractsAutoAccept.Find(&sender);
  if (!names) return;
  names->Remove(contractName);
  // Without this the nation would stay with an empty set, and a save would hold a sender without
  // contracts.
  if (names->empty()) RemoveNationFromAutoAccept(sender);
}

void Player::RemoveNationFromAutoAccept(const Nation& sender) {
  contractsAutoAccept.Remove(&sender);
}

bool Player::HasContractInAutoAccept(const Nation& sender, const std::string& contractName) const {
  const OrderedSet<std::string>* names = contractsAutoAccept.Find(&sender);
  return names && names->Contains(contractName);
}

void Player::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("player");
  if (controlling) element.Text("controlling", controlling->UID());

  XmlBuilder autoAccept = element.AddChild("autoAccept");
  for (const auto& [sender, names] : contractsAutoAccept) {
    if (!sender->IsLiving()) continue;
    XmlBuilder from = autoAccept.AddChild("from").Text("uid", sender->UID());
    for (const std::string& name : names) from.AddChild("contract").Text("type", name);
  }
  strategicManager->GetXMLElement(element);
  Tutorials.GetXMLElement(element);
}

void Player::ParseFromXML(const XmlElement& element) {
  if (element.Has("controlling")) {
    const std::string uid = element.Text("controlling");
    // This must come before the auto-accept list and the orders are read, as it empties both.
    SetControlling(world.GetNationByUID(uid));
    const auto& deleted = world.DeletedNations();
    // A uid that leads to no nation is accepted only if it belongs to a deleted one. The game then
    // loads with nobody played.
    if (!controlling && std::ranges::find(deleted, uid, &Nation::UID) == deleted.end()) {
      element.Fail("the player's nation does not exist");
    }
  }

  for (const XmlElement& from : element.Child("autoAccept").Children()) {
    const Nation* sender = world.GetNationByUID(from.Text("uid"));
    if (!sender) continue;
    for (const XmlElement& contract : from.Children()) {
      AddContractToAutoAccept(*sender, contract.Text("type"));
    }
  }
  strategicManager->ParseFromXML(element.Child("orders"));
  Tutorials.ParseFromXML(element.Child("help"));
}

}  // namespace hexfront
