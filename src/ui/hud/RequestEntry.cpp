#include "ui/hud/RequestEntry.h"

#include <algorithm>

#include "mapview/MapView.h"
#include "rules/diplomacy/DiplomaticMessage.h"
#include "rules/military/Division.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float RowFadeInPerSecond = 4;

}  // namespace

RequestEntry::RequestEntry(Game& game) : View(game.GetInterface(), "hud/request-entry"), game(game) {
  Content().As<Button>().Clicked = [this] { Click(); };
  SetOpacity(0);
}

void RequestEntry::LinkMessage(const std::shared_ptr<DiplomaticMessage>& message) {
  linkedMessage = message;
  LinkClick(message->Template->ContractName, [this] { game.Popups().CreatePopupRequest(linkedMessage); });
  SetDetail(message->IsInvitation() ? "Invitation" : "Offer");
  ShowFlag(RevealPicture("flag"), *message->Sender);
}

void RequestEntry::LinkPlacableDivision(Division& division) {
  linkedPlacableDiv = &division;
  isDivisionRow = true;
  LinkClick(division.DivisionName(), [this] {
    if (linkedPlacableDiv) game.Map().BeginPlacing(*linkedPlacableDiv);
  });
  SetDetail("Ready to be placed");
  RevealPicture("icon").SetPicture(division.Template().Buildable.Sprite);
}

void RequestEntry::LinkClick(std::string_view text, Action action) {
  label.SetText(text);
  linkedClick = std::move(action);
}

void RequestEntry::OnFrame(float frameTime) {
  SetOpacity(std::min(1.0f, Opacity() + RowFadeInPerSecond * frameTime));
  if (HasLostItsSubject()) Destroy();
}

// The row of an offer stays while the offer is on the player's list and its contract lasts, even once it has
// been answered some other way. The division of a row goes when its nation does.
bool RequestEntry::HasLostItsSubject() const {
  if (linkedMessage) {
    return RequestList::IsGone(*linkedMessage) || !game.World().Player().Requests.Contains(linkedMessage);
  }
  return isDivisionRow && !linkedPlacableDiv;
}

Image& RequestEntry::RevealPicture(std::string_view id) {
  auto& picture = Get<Image>(id);
  picture.SetActive(true);
  picture.Parent()->SetActive(true);
  return picture;
}

void RequestEntry::SetDetail(std::string_view text) {
  auto& detail = Get<Label>("detail");
  detail.SetText(text);
  detail.SetActive(true);
}

// A tapped row goes, whatever its action could do. A tapped request leaves the player's list, so the round
// does not refuse it; if its popup leaves it unanswered, the round puts it to the player again. The popup of
// a request that has been answered meanwhile closes itself.
void RequestEntry::Click() {
  if (game.Popups().HasActivePopups()) return;
  if (linkedClick) linkedClick();
  if (linkedMessage) game.World().Player().Requests.DeleteEntry(linkedMessage);
  Destroy();
}

}  // namespace hexfront
