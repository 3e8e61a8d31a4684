/*
 * Prepares the states for the diplomacy popup, the peace and request popups and the statistics.
 * The helpers pick a large foreign nation, sign contracts through the same offer and acceptance
 * that the game uses, and occupy land by changing only its controller. The openers play to the
 * midgame first, then shape the world, and open the popup last, so that it is built from the
 * finished state. Each case pairs such an opener with a list of element names.
 */
#include "base/Lists.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

// The largest other nation, rid of all its contracts.
Nation& Stranger(TestGame& game) {
  // The player counts as 0 provinces, so any other nation that owns land comes before it. Among
  // equals the first in the world's list wins.
  Nation& largest = **std::ranges::max_element(game.World().Nations(), {}, [&](const Nation* nation) {
    return nation->IsPlayers() ? 0 : game.World().CountOwnedProvinces(*nation);
  });
  // This makes the function more than a lookup: it also ends the contracts of the nation it
  // returns. Call it once and before Sign, or it would wipe out what was just signed.
  largest.Diplomacy.LeaveTheWorld();
  return largest;
}

std::vector<Nation*> Bystanders(TestGame& game, const Nation& other) {
  // The list is copied, so that erasing from it leaves the world's own nations alone.
  std::vector<Nation*> nations = game.World().Nations();
  std::erase_if(nations, [&](const Nation* nation) { return nation == &other || nation->IsPlayers(); });
  return nations;
}

ContractGeneral& Sign(ContractKind kind, Nation& sender, Nation& receiver) {
  const auto offer = sender.Diplomacy.Send(kind, receiver);
  receiver.Diplomacy.Accept(*offer);
  // Accepting leaves the answered message with the receiver, and it is dropped here so that it
  // does not show up as a request. Messages still waiting for an answer stay.
  receiver.Diplomacy.DropIncomingIf(
      [](const DiplomaticMessage& message) { return message.AlreadyProcessed; });
  return *offer->RelatedContract;
}

void Occupy(Nation& loser, Nation& winner, float share) {
  const std::vector<Province*> land = loser.World().GetOwnedProvinces(loser);
  // The count is cut down to a whole number: a share of 0.6 of 7 provinces is 4.2 and gives 4. The
  // loser stays the owner of them all.
  for (int i = 0; i < static_cast<int>(share * static_cast<float>(Count(land))); ++i) {
    loser.World().SetProvinceController(*land[i], &winner);
  }
}

void OpenStranger(TestGame& game) {
  game.PlayMidgame();
  game.Played().Diplomacy.LeaveTheWorld();
  game->Popups().CreatePopupDiplomacy(&Stranger(game));
}

void OpenEnemy(TestGame& game) {
  game.PlayMidgame();
  Nation& enemy = Stranger(game);
  Sign(ContractKind::War, enemy, game.Played());
  Occupy(enemy, game.Played(), 0.6f);
  game->Popups().CreatePopupDiplomacy(&enemy);
  // Stranger has ended all other contracts of the enemy, so its first row is the war just signed.
  game.Tap("contracts/0");
}

void OpenPeace(TestGame& game) {
  OpenEnemy(game);
  game.Tap("offer-peace");
  game.SlideTo("claims/slider", 0.4f);
  game.Type("resources/amount", "15");
}

// A war that the player is losing: the enemy holds a third of our land, and we hold nothing of theirs.
void OpenLosingPeace(TestGame& game) {
  game.PlayMidgame();
  Nation& enemy = Stranger(game);
  Sign(ContractKind::War, enemy, game.Played());
  Occupy(game.Played(), enemy, 0.34f);
  game->Popups().CreatePopupDiplomacy(&enemy);
  game.Tap("contracts/0");
  game.Tap("offer-peace");
}

void OpenInvitation(TestGame& game) {
  game.PlayMidgame();
  Nation& sender = Stranger(game);
  const std::vector<Nation*> allies = Bystanders(game, sender);
  // Sign returns the general contract type. The cast holds only because the kind asked for is an
  // alliance.
  auto& alliance = static_cast<ContractAlliance&>(Sign(ContractKind::Alliance, sender, *allies.at(0)));
  // The call through at(i) is evaluated before the argument, so a world with too few nations
  // throws before allies[i] is read. The sender and four allies make five members, the last of
  // them flag 4 when counted from 0, and the player is invited after that.
  for (int i = 1; i < 4; ++i) allies.at(i)->Diplomacy.Accept(*sender.Diplomacy.Invite(alliance, *allies[i]));
  game->Popups().CreatePopupRequest(sender.Diplomacy.Invite(alliance, game.Played()));
}

// The player in an alliance of a dozen nations, with a few other contracts below it.
void OpenGreatAlliance(TestGame& game) {
  game.PlayMidgame();
  game.Played().Diplomacy.LeaveTheWorld();
  Nation& stranger = Stranger(game);
  const std::vector<Nation*> allies = Bystanders(game, stranger);
  auto& alliance = static_cast<ContractAlliance&>(Sign(ContractKind::Alliance, game.Played(), *allies.at(0)));
  // Allies 0 to 11 and the player make thirteen members, so the last flag is number 12. Ally 12
  // stays outside and gets the pact offer below, which means at least thirteen bystanders are
  // needed.
  for (int i = 1; i < 12; ++i)
    allies.at(i)->Diplomacy.Accept(*game.Played().Diplomacy.Invite(alliance, *allies[i]));
  Sign(ContractKind::TradeEmbargo, game.Played(), stranger);
  // Sign clears only the receiver's messages, so the player's answered offers are removed here.
  // The pact offer sent next is left unanswered and stays among the outgoing ones.
  game.Played().Diplomacy.DropOutgoingIf(
      [](const DiplomaticMessage& message) { return message.AlreadyProcessed; });
  game.Played().Diplomacy.Send(ContractKind::NonAggression, *allies.at(12));
  game->Popups().CreatePopupDiplomacy(&game.Played());
  game.Tap("contracts/0");
}

void OpenDictatedPeace(TestGame& game) {
  game.PlayMidgame();
  Nation& victor = Stranger(game);
  Sign(ContractKind::War, victor, game.Played());
  // Everything the player controls goes to the victor, occupied foreign land included, so the
  // player is left with nothing to bargain with. Ownership does not change, which leaves provinces
  // to claim.
  for (Province* province : game.World().Provinces()) {
    if (province->ControlledBy() == &game.Played()) game.World().SetProvinceController(*province, &victor);
  }
  const PeaceTerms terms{.TakeResourcesPercent = 0.25f, .ClaimedProvinces = 3};
  game->Popups().CreatePopupRequest(victor.Diplomacy.Send(terms, game.Played()));
}

// Gives up the game through the menu, which leads to the final statistics, and then opens the
// given tab. The plain statistics case opens them from the menu of a running game instead.
void OpenStatistics(TestGame& game, std::string_view tab) {
  game.PlayMidgame();
  game.Tap("menu");
  game.Tap("surrender");
  game.Tap("yes");
  game.Tap(tab);
}

}  // namespace

std::vector<ScreenCase> DiplomacyScreens() {
  return {
      {"diplomacy",
       [](TestGame& game) {
         game.PlayMidgame();
         game.Tap("open-diplomacy");
         game.Tap("contracts/0");
       },
       {"nations/0", "description", "pick-another", "help", "close"}},
      {"diplomacy-nobody",
       [](TestGame& game) {
         game.PlayMidgame();
         game->Popups().CreatePopupDiplomacy(nullptr);
       },
       {"no-nation"}},
      {"diplomacy-help",
       [](TestGame& game) {
         game.PlayMidgame();
         game.Tap("open-diplomacy");
         game.Tap("help");
         game.App.StepFor(FadeSeconds);
       },
       {"help-title"}},
      {"diplomacy-stranger", OpenStranger, {"auto-accept", "no-contracts", "offer-war", "offer-alliance"}},
      {"diplomacy-invitation",
       [](TestGame& game) {
         game.PlayMidgame();
         Nation& other = Stranger(game);
         // The player needs an alliance that the shown nation is not in, or there would be nothing
         // to invite it to.
         Sign(ContractKind::Alliance, *Bystanders(game, other).front(), game.Played());
         game->Popups().CreatePopupDiplomacy(&other);
       },
       {"invite"}},
      {"diplomacy-question",
       [](TestGame& game) {
         OpenStranger(game);
         game.Tap("offer-pact");
       },
       {"yes", "no"}},
      {"diplomacy-locked",
       [](TestGame& game) {
         // The lock is set before the game is played and the embargo signed, so that the contract
         // is made under it.
         game.Data.Settings.LockForDiplomaticActions = 3;
         game.PlayMidgame();
         Nation& other = Stranger(game);
         Sign(ContractKind::TradeEmbargo, game.Played(), other);
         game.Played().Diplomacy.Send(ContractKind::NonAggression, other);
         game->Popups().CreatePopupDiplomacy(&other);
         game.Tap("contracts/0");
       },
       {"lock", "cancel-contract"}},
      {"diplomacy-enemy", OpenEnemy, {"offer-peace"}},
      {"diplomacy-alliance",
       OpenGreatAlliance,
       {"contracts/0/flags/12", "contracts/2/name", "cancel-contract"}},
      {"peace", OpenPeace, {"white-peace", "annex", "send", "cancel", "covered"}},
      {"peace-too-greedy",
       [](TestGame& game) {
         OpenPeace(game);
         game.Type("resources/amount", "100");
         game.Tap("send");
       },
       {"too-much", "ok"}},
      {"peace-losing", OpenLosingPeace, {"white-peace", "send", "too-much"}},
      {"request-pact",
       [](TestGame& game) {
         game.PlayMidgame();
         game->Popups().CreatePopupRequest(
             Stranger(game).Diplomacy.Send(ContractKind::NonAggression, game.Played()));
       },
       {"auto-accept", "accept", "decline"}},
      {"request-invitation", OpenInvitation, {"flags/4", "accept"}},
      {"request-dictated-peace", OpenDictatedPeace, {"dictated", "accept"}},
      {"statistics",
       [](TestGame& game) {
         game.PlayMidgame();
         game.Tap("menu");
         game.Tap("open-statistics");
         game.Tap("our-place");
       },
       {"secrecy", "ok"}},
      {"statistics-final", [](TestGame& game) { OpenStatistics(game, "tab-summary"); }, {"farewell", "ok"}},
      {"statistics-eliminated",
       [](TestGame& game) {
         game.PlayMidgame();
         Nation& loser = Stranger(game);
         // The land changes hands before the nation is deleted, so that none of these provinces is
         // left with an owner that no longer exists.
         for (Province* province : game.World().GetOwnedProvinces(loser)) {
           game.World().SetProvinceOwner(*province, &game.Played());
           game.World().SetProvinceController(*province, &game.Played());
         }
         game.World().DeleteNation(loser);
         game->Popups().CreatePopupStats(true, false);
       },
       {"ranking/0"}},
      {"statistics-military", [](TestGame& game) { OpenStatistics(game, "tab-military"); }, {"titles/2"}},
      {"statistics-economy", [](TestGame& game) { OpenStatistics(game, "tab-eco"); }, {"titles/1"}},
      {"statistics-technology", [](TestGame& game) { OpenStatistics(game, "tab-tech"); }, {"ranking/0"}},
      {"statistics-territory", [](TestGame& game) { OpenStatistics(game, "tab-territory"); }, {"titles/1"}},
  };
}

}  // namespace hexfront
