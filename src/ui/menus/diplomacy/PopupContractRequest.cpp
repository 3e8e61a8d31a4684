#include "ui/menus/diplomacy/PopupContractRequest.h"

#include "base/Lists.h"
#include "mapview/MapView.h"
#include "rules/diplomacy/ContractPeace.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/menus/Standing.h"
#include "world/FogOfWar.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

std::string Wording(const ContractGeneral& contract) {
  std::string text = "They are offering us a diplomatic contract: " + contract.ContractName();
  if (const auto* peace = dynamic_cast<const ContractPeace*>(&contract)) {
    text += " with the following conditions:\n" + peace->GetConditions() + ".";
  }
  return text;
}

std::vector<Nation*> PartiesTo(const DiplomaticMessage& request) {
  std::vector<Nation*> parties = request.RelatedContract->Members();
  if (!Contains(parties, request.Sender)) parties.push_back(request.Sender);
  return parties;
}

}  // namespace

PopupContractRequest::PopupContractRequest(Game& game) : PopupGeneral(game, "menus/diplomacy/request") {
  Get<Button>("accept").Clicked = [this] { Accept_Click(); };
  Get<Button>("decline").Clicked = [this] { Decline_Click(); };
}

void PopupContractRequest::Show(const std::shared_ptr<DiplomaticMessage>& message) {
  request = message;
  if (!IsOpen()) return;

  const ContractTemplate& contract = *request->Template;
  Get<Image>("icon").SetPicture(contract.Icon);
  Get<Label>("title").SetText(contract.ContractName);
  Get<Label>("content").SetText(Wording(*request->RelatedContract));
  Get<Label>("description").SetText(contract.Description);
  ShowNationSummary(Get("summary"), *request->Sender, game.PlayedNation());

  // The summary already has the flag of a sender who stands alone.
  const std::vector<Nation*> parties = PartiesTo(*request);
  ShowFlags(Get("flags"), parties);
  Get("flags").SetActive(parties.size() > 1);

  toggleAutoAccept.SetActive(contract.PlayerAutoAcceptable);
  const bool isDictated = ContractPeace::IsDictated(*request);
  Get("dictated").SetActive(isDictated);
  Get<Button>("decline").SetInteractable(!isDictated);
}

void PopupContractRequest::OnFrame(float /*frameTime*/) {
  if (!IsOpen()) Close();
}

bool PopupContractRequest::IsOpen() const {
  return request->AwaitsAnswer() && request->Sender->IsLiving();
}

void PopupContractRequest::Accept_Click() {
  if (!IsOpen()) return;
  Nation& played = game.PlayedNation();
  played.Diplomacy.Accept(*request);
  DrawFogOfWarForPlayer(game.World());
  game.Map().UpdateCurrentMapmode(&played);
  if (toggleAutoAccept.IsOn()) {
    game.World().Player().AddContractToAutoAccept(*request->Sender, request->Template->ContractName);
  }
  game.World().Player().Requests.ClearObsolete();
  Close();
}

void PopupContractRequest::Decline_Click() {
  game.PlayedNation().Diplomacy.Refuse(*request);
  Close();
}

}  // namespace hexfront
