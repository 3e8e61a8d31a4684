#include "base/Lists.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

// The largest nation that has no dealings with the player. It is made to have none with anybody.
Nation& Stranger(TestGame& game) {
  WorldController& world = game.World();
  Nation* largest = nullptr;
  for (Nation* nation : world.Nations()) {
    const bool involved =
        std::ranges::any_of(game.Played().Diplomacy.CurrentContracts(),
                            [&](const auto* contract) { return contract->HasMember(*nation); });
    if (involved || nation->IsPlayers()) continue;
    if (!largest || world.CountOwnedProvinces(*nation) > world.CountOwnedProvinces(*largest))
      largest = nation;
  }
  if (!largest) throw Error("The played nation has dealings with everybody");
  largest->Diplomacy.LeaveTheWorld();
  return *largest;
}

ContractGeneral& Sign(ContractKind kind, Nation& sender, Nation& receiver) {
  const auto offer = sender.Diplomacy.Send(kind, receiver);
  receiver.Diplomacy.Accept(*offer);
  return *offer->RelatedContract;
}

void Occupy(Nation& loser, Nation& winner, float share) {
  const std::vector<Province*> land = loser.World().GetOwnedProvinces(loser);
  for (int i = 0; i < static_cast<int>(share * static_cast<float>(Count(land))); ++i) {
    loser.World().SetProvinceController(*land[i], &winner);
  }
}

void OpenStranger(TestGame& game) {
  game.PlayMidgame();
  game->Popups().CreatePopupDiplomacy(&Stranger(game));
}

void OpenEnemy(TestGame& game) {
  game.PlayMidgame();
  Nation& enemy = Stranger(game);
  Sign(ContractKind::War, enemy, game.Played());
  Occupy(enemy, game.Played(), 0.6f);
  game->Popups().CreatePopupDiplomacy(&enemy);
  game.Tap("contracts/0");
}

void OpenPeace(TestGame& game) {
  OpenEnemy(game);
  game.Tap("offer-peace");
  game.SlideTo("claims/slider", 0.4f);
  game.Type("resources/amount", "15");
}

void OpenInvitation(TestGame& game) {
  game.PlayMidgame();
  Nation& sender = Stranger(game);
  std::vector<Nation*> allies = game.World().Nations();
  std::erase_if(allies, [&](const Nation* nation) { return nation == &sender || nation->IsPlayers(); });
  auto& alliance = static_cast<ContractAlliance&>(Sign(ContractKind::Alliance, sender, *allies.at(0)));
  for (int i = 1; i < 4; ++i) allies.at(i)->Diplomacy.Accept(*sender.Diplomacy.Invite(alliance, *allies[i]));
  game->Popups().CreatePopupRequest(sender.Diplomacy.Invite(alliance, game.Played()));
}

void OpenDictatedPeace(TestGame& game) {
  game.PlayMidgame();
  Nation& victor = Stranger(game);
  Sign(ContractKind::War, victor, game.Played());
  for (Province* province : game.World().Provinces()) {
    if (province->ControlledBy() == &game.Played()) game.World().SetProvinceController(*province, &victor);
  }
  const PeaceTerms terms{.TakeResourcesPercent = 0.25f, .ClaimedProvinces = 3};
  game->Popups().CreatePopupRequest(victor.Diplomacy.Send(terms, game.Played()));
}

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
      {"diplomacy-stranger", OpenStranger, {"auto-accept", "no-contracts", "offer-war", "offer-pact"}},
      {"diplomacy-question",
       [](TestGame& game) {
         OpenStranger(game);
         game.Tap("offer-pact");
       },
       {"yes", "no"}},
      {"diplomacy-locked",
       [](TestGame& game) {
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
      {"peace", OpenPeace, {"white-peace", "annex", "send", "cancel", "covered"}},
      {"peace-too-greedy",
       [](TestGame& game) {
         OpenPeace(game);
         game.Type("resources/amount", "100");
         game.Tap("send");
       },
       {"too-much", "ok"}},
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
      {"statistics-military", [](TestGame& game) { OpenStatistics(game, "tab-military"); }, {"titles/2"}},
      {"statistics-economy", [](TestGame& game) { OpenStatistics(game, "tab-eco"); }, {"titles/1"}},
      {"statistics-technology", [](TestGame& game) { OpenStatistics(game, "tab-tech"); }, {"ranking/0"}},
      {"statistics-territory", [](TestGame& game) { OpenStatistics(game, "tab-territory"); }, {"titles/1"}},
  };
}

}  // namespace hexfront
