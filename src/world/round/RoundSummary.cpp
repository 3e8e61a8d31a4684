/*
 * Turns what has gathered during a round into output for the player. General messages are shown
 * first, even if nobody plays a nation. For a played nation the inbox is then read twice:
 * ShowNotices reports answers and contracts that need no reply, and PresentRequests handles those
 * that still await one. AlreadyProcessed marks a notice as dealt with.
 */
#include "world/round/RoundSummary.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "rules/diplomacy/ContractPeace.h"
#include "rules/diplomacy/DiplomaticMessage.h"
#include "world/FogOfWar.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

using Message = InterfaceListener::Message;

void ShowInfoMessages(WorldController& world) {
  const Nation* played = world.Player().Controlling();
  for (const InfoMessage& message : world.InfoMessages) {
    if (message.HideIfPlayerIsRelated && Contains(message.RelatedNations, played)) continue;
    if (message.IsNewsItem) {
      world.Interface().CreateNews(message.Content, message.RelatedNations);
    } else {
      world.Interface().ShowInfo("Information", message.Content, message.RelatedNations);
    }
  }
  // Hidden messages are dropped along with the shown ones, so none comes up again next round.
  world.InfoMessages.clear();
}

void ShowWaitingDivisions(InterfaceListener& interface, const Nation& played) {
  const int waiting = Count(played.Production.PlacableDivisions);
  if (waiting > 0) interface.CreateNews(fmt::format("We have {} divisions that can be placed.", waiting), {});
}

const std::string& NameOf(const DiplomaticMessage& message) {
  return message.Template->ContractName;
}

void ShowPopup(InterfaceListener& interface, const DiplomaticMessage& message, const std::string& content) {
  interface.ShowInfo(NameOf(message), content, {message.Sender});
}

// A contract that could not be refused is no news to its sender.
void ShowAcceptance(InterfaceListener& interface, DiplomaticMessage& message) {
  if (!message.NotDeniable()) {
    ShowPopup(interface, message, "They have accepted our diplomatic offer:\n" + NameOf(message));
  }
  // Set even when no popup was shown, so the later passes of ShowNotices skip the message.
  message.AlreadyProcessed = true;
}

void ShowImposedContract(InterfaceListener& interface, DiplomaticMessage& message) {
  if (message.Template->Kind == ContractKind::War) {
    ShowPopup(interface, message, "The nation above has declared war on us!");
  } else {
    interface.CreateNews("A nation (right) sent us a contract:\n" + NameOf(message), {message.Sender});
  }
  message.AlreadyProcessed = true;
}

void ShowRefusal(InterfaceListener& interface, DiplomaticMessage& message) {
  ShowPopup(interface, message, "They refused our diplomatic offer:\n" + NameOf(message));
  message.AlreadyProcessed = true;
}

void ShowCancellation(InterfaceListener& interface, DiplomaticMessage& message) {
  const ContractKind kind = message.Template->Kind;
  if (kind == ContractKind::Alliance || kind == ContractKind::Peace) {
    ShowPopup(interface, message, "They canceled the following contract: " + NameOf(message));
  }
  message.AlreadyProcessed = true;
}

// Three passes put acceptances and imposed contracts before refusals, and refusals before
// cancellations, whatever their order in the inbox.
void ShowNotices(InterfaceListener& interface, const std::vector<Message>& inbox) {
  for (const Message& message : inbox) {
    if (message->Accepted()) ShowAcceptance(interface, *message);
    if (message->IsOffer() && message->NotDeniable()) ShowImposedContract(interface, *message);
  }
  for (const Message& message : inbox) {
    if (message->Declined() && !message->AlreadyProcessed) ShowRefusal(interface, *message);
  }
  for (const Message& message : inbox) {
    if (message->Canceled() && !message->AlreadyProcessed) ShowCancellation(interface, *message);
  }
}

// A dictated peace is tested first and gets its own popup. Auto-accept never applies to a peace:
// with a sender on the list, an alliance is accepted at once, while an undictated peace from the
// same sender becomes an entry that waits for the player.
void PresentRequest(Nation& played, const Message& request) {
  WorldController& world = played.World();
  const bool isPeace = request->Template->Kind == ContractKind::Peace;
  if (ContractPeace::IsDictated(*request)) {
    world.Interface().CreatePopupRequest(request);
  } else if (!isPeace && world.Player().HasContractInAutoAccept(*request->Sender, NameOf(*request))) {
    played.Diplomacy.Accept(*request);
    // The fog and the map were drawn before the summary began, so they are drawn again to show
    // what the accepted contract has changed.
    DrawFogOfWarForPlayer(world);
    world.Map().UpdateCurrentMapmode();
  } else {
    world.Player().Requests.CreateEntry(request);
  }
}

// Accepting one request can answer or withdraw others, so each is looked at only when its turn comes.
void PresentRequests(Nation& played) {
  const std::vector<Message>& inbox = played.Diplomacy.IncomingMessages();
  // The loop runs over a copy, since Accept can change the inbox. The Contains test against the
  // real inbox then skips a message that has been withdrawn meanwhile.
  for (const Message& message : std::vector(inbox)) {
    const bool isOpen = message->AwaitsAnswer() && !message->NotDeniable() && Contains(inbox, message);
    if (isOpen && message->RelatedContract->Initiator) PresentRequest(played, message);
  }
}

}  // namespace

void CreateSummaryPopups(WorldController& world) {
  InterfaceListener& interface = world.Interface();
  ShowInfoMessages(world);
  interface.EnableHiddenPopups();

  Nation* played = world.Player().Controlling();
  if (!played) return;
  ShowWaitingDivisions(interface, *played);
  ShowNotices(interface, played->Diplomacy.IncomingMessages());
  PresentRequests(*played);
  // Comes last, because an automatic acceptance may have outdated an entry that was made earlier
  // in the same loop.
  world.Player().Requests.ClearObsolete();
}

}  // namespace hexfront
