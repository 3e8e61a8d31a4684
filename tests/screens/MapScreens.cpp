#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "mapview/cameras/PreviewCamera.h"
#include "mapview/ground/ProvinceViews.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "screens/Screens.h"
#include "screens/WaitingDivisions.h"
#include "support/TestArmies.h"
#include "world/HexGrid.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

// The three zoom levels that every scene of the map is looked at: nearest, a middle one and farthest.
constexpr float NearSize = Camera::SmallestSize;
constexpr float MiddleSize = 4;
constexpr float FarSize = Camera::LargestSize;
// How far around a battle an occupied province may lie to be in the same picture.
constexpr float FrontReach = 1.5f;
constexpr float MarkerPulseSeconds = 2;
// Into the round and half-way through the glide that follows it.
constexpr float GlideSeconds = 0.3f;
// A field symbol rises and fades for a second and a half.
constexpr float FieldSymbolSeconds = 0.4f;

bool IsSeen(TestGame& game, const Province& province) {
  return !game->Map().Parts().Provinces[province].Fogged;
}

void LookAt(TestGame& game, Vec2 position, float size) {
  Camera& view = game->Map().GetMainCamera().View();
  view.Position = position;
  view.SetSize(size);
  game.App.Step();
}

Province* Nearest(std::vector<Province*> candidates, Vec2 position) {
  if (candidates.empty()) return nullptr;
  return *std::ranges::min_element(
      candidates, {}, [&](const Province* province) { return Distance(province->Position, position); });
}

// A battle that the player can see, at a front with occupied land beside it, or else any seen battle.
Vec2 FindFront(TestGame& game) {
  std::vector<Province*> occupied;
  for (Province* province : game.World().Provinces()) {
    if (province->ControlledBy() != province->OwnedBy() && IsSeen(game, *province))
      occupied.push_back(province);
  }
  std::vector<Province*> battles;
  for (const auto& battle : game.World().Military().Battles()) {
    if (battle->Defenders().empty()) continue;
    Province& defended = battle->Defenders().front()->GetPlace();
    if (IsSeen(game, defended)) battles.push_back(&defended);
  }
  for (Province* battle : battles) {
    const Province* strips = Nearest(occupied, battle->Position);
    if (strips && Distance(strips->Position, battle->Position) <= FrontReach)
      return Lerp(battle->Position, strips->Position, 0.5f);
  }
  return battles.empty() ? Capital(game).Position : battles.front()->Position;
}

// The merged province nearest to the player's capital.
Vec2 FindMerged(TestGame& game) {
  std::vector<Province*> merged;
  for (Province* province : game.World().Provinces()) {
    if (province->ScaleLevel == 1 && !province->IsWater()) merged.push_back(province);
  }
  const Province* nearest = Nearest(merged, Capital(game).Position);
  return nearest ? nearest->Position : Capital(game).Position;
}

void Political(TestGame& game, float size) {
  game.PlayMidgame();
  LookAt(game, Capital(game).Position, size);
}

void Relations(TestGame& game, float size) {
  game.PlayMidgame();
  game.Tap("diplomacy-map");
  game.TapProvince(Capital(game));
  LookAt(game, Capital(game).Position, size);
}

void Missiles(TestGame& game, float size) {
  game.PlayMidgame();
  game.Played().ICBMs = 3;
  game->RefreshNationPanel();
  game.Tap("open-missiles");
  game.Tap("aim-missile");
  LookAt(game, Capital(game).Position, size);
}

void Placing(TestGame& game, float size) {
  game.PlayMidgame();
  game->Map().BeginPlacingAll();
  LookAt(game, Capital(game).Position, size);
}

void Picking(TestGame& game, float size) {
  game.Tap("new-game");
  game.Tap("generate");
  game.App.Step();
  Camera& view = game->Map().GetPreviewCamera().View();
  std::vector<Province*> land = game.World().Provinces();
  std::erase_if(land, [](const Province* province) { return !province->OwnedBy(); });
  game->Map().OnProvinceClick(*Nearest(land, view.Position));
  view.SetSize(size);
  game.App.StepFor(FadeSeconds);
}

void Front(TestGame& game, float size) {
  game.PlayMidgame();
  LookAt(game, FindFront(game), size);
  game.App.StepFor(FadeSeconds);
}

void Strike(TestGame& game, float size) {
  game.PlayMidgame();
  game.World().Map().CreateMissileEffect(Capital(game));
  LookAt(game, Capital(game).Position, size);
  game.App.Step(1.2f);
}

void Merged(TestGame& game, float size) {
  game.PlayMidgame();
  LookAt(game, FindMerged(game), size);
}

// Two missiles aimed at the nearest enemy land, and the path of the player's first corps into it.
void Orders(TestGame& game, float size) {
  game.PlayMidgame();
  Nation& played = game.Played();
  std::vector<Province*> enemyLand;
  for (const Nation* nation : game.World().Nations()) {
    if (nation == &played || !played.Diplomacy.HasActive(ContractKind::War, played, *nation)) continue;
    for (Province* province : game.World().GetControlledProvinces_Internal(*nation))
      enemyLand.push_back(province);
  }
  std::ranges::sort(enemyLand, {}, [&](const Province* province) {
    return Distance(province->Position, Capital(game).Position);
  });
  played.ICBMs = 2;
  game->RefreshNationPanel();
  game.Tap("open-missiles");
  for (std::size_t i = 0; i < std::min<std::size_t>(2, enemyLand.size()); ++i) {
    game.Tap("aim-missile");
    game.TapProvince(*enemyLand[i]);
  }

  Vec2 middle = Capital(game).Position;
  const std::vector<Corps*> corps = game.World().GetCorpsOf(played);
  if (!corps.empty() && !enemyLand.empty()) {
    Province& goal = *enemyLand[std::min<std::size_t>(2, enemyLand.size() - 1)];
    game.World().Military().GiveOrderMove(*corps.front(), goal);
    game->Map().CreateWaypoints(*corps.front(), false);
    middle = Lerp(corps.front()->GetPlace().Position, goal.Position, 0.5f);
  }
  LookAt(game, middle, size);
  // The markers fade out and back in, and are whole again after two seconds.
  game.App.StepFor(MarkerPulseSeconds);
}

Corps& PlaceCorps(Nation& nation, Province& place) {
  AddWaitingDivisions(nation, 2);
  Production& production = nation.Production;
  Corps& corps = nation.World().Military().PlaceNewCorps(
      production.TakePlacableDivision(*production.PlacableDivisions.back()), place);
  nation.World().Military().PlaceNewCorps(
      production.TakePlacableDivision(*production.PlacableDivisions.back()), place);
  return corps;
}

// The player's fleet attacks an enemy's on the sea nearest to the capital.
void SeaBattle(TestGame& game, float size) {
  game.PlayMidgame();
  std::vector<Province*> seas;
  for (Province* province : game.World().Provinces()) {
    if (province->IsWater() && std::ranges::any_of(province->Neighbours, &Province::IsWater))
      seas.push_back(province);
  }
  Province& attacked = *Nearest(seas, Capital(game).Position);
  Province& origin = **std::ranges::find_if(attacked.Neighbours, &Province::IsWater);
  Nation* enemy = nullptr;
  for (Nation* nation : game.World().Nations()) {
    if (nation != &game.Played() &&
        game.Played().Diplomacy.HasActive(ContractKind::War, game.Played(), *nation))
      enemy = nation;
  }
  const Battle& battle =
      StartBattle(PlaceCorps(game.Played(), origin), PlaceCorps(enemy ? *enemy : game.Played(), attacked));
  battle.CreateParticleEmitters();
  game.World().Map().UpdateCurrentMapmode();
  LookAt(game, Lerp(origin.Position, attacked.Position, 0.5f), size);
  game.App.StepFor(FadeSeconds);
}

// A corps gives up beside the capital and another falls in it, a moment ago.
void Fallen(TestGame& game, float size) {
  game.PlayMidgame();
  Province& capital = Capital(game);
  Province& beside =
      **std::ranges::find_if(capital.Neighbours, [](const Province* p) { return !p->IsWater(); });
  game.World().Map().CreateFieldSymbol(FieldSymbolKind::Surrender, PlaceCorps(game.Played(), beside));
  game.World().Map().CreateFieldSymbol(FieldSymbolKind::Death, PlaceCorps(game.Played(), capital));
  LookAt(game, capital.Position, size);
  game.App.StepFor(FieldSymbolSeconds);
}

// Two corps march together out of the capital, half-way through their glide: the first glides, the other is
// there already.
void March(TestGame& game, float size) {
  game.PlayMidgame();
  Province& capital = Capital(game);
  const auto isOurs = [&](const Province* p) { return !p->IsWater() && p->ControlledBy() == &game.Played(); };
  Province& beside = **std::ranges::find_if(capital.Neighbours, isOurs);
  PlaceCorps(game.Played(), capital);
  for (Corps* corps : capital.GetCorps()) {
    if (&corps->OwnedBy() == &game.Played()) game.World().Military().GiveOrderMove(*corps, beside);
  }
  LookAt(game, Lerp(capital.Position, beside.Position, 0.5f), size);
  game.Tap("end-round");
  game.App.StepFor(GlideSeconds);
}

void Resources(TestGame& game, float size) {
  game.PlayMidgame();
  game->Map().SwitchEcoView(true);
  LookAt(game, Capital(game).Position, size);
}

// The zoom is passed as an index, because not every compiler takes a float as a template argument.
constexpr std::array ZoomSizes{NearSize, MiddleSize, FarSize};
constexpr std::array ZoomNames{"near", "middle", "far"};

template <void (*Scene)(TestGame&, float), std::size_t Zoom>
void Open(TestGame& game) {
  Scene(game, ZoomSizes[Zoom]);
}

template <void (*Scene)(TestGame&, float)>
void AddAtEveryZoom(std::vector<ScreenCase>& screens, std::string_view name,
                    std::vector<std::string_view> controls) {
  // The table holds views of the names, so they must stay where they are.
  static std::set<std::string, std::less<>> names;
  const std::array opens{&Open<Scene, 0>, &Open<Scene, 1>, &Open<Scene, 2>};
  for (std::size_t zoom = 0; zoom < opens.size(); ++zoom) {
    const auto& [entry, added] =
        names.insert(std::string("map-") + std::string(name) + "-" + ZoomNames[zoom]);
    screens.push_back({*entry, opens[zoom], controls});
  }
}

}  // namespace

std::vector<ScreenCase> MapScreens() {
  std::vector<ScreenCase> screens;
  AddAtEveryZoom<Political>(screens, "political-fog", {"end-round"});
  AddAtEveryZoom<Relations>(screens, "relations", {"end-round"});
  AddAtEveryZoom<Missiles>(screens, "missiles", {"close-missiles"});
  AddAtEveryZoom<Placing>(screens, "placing", {"round"});
  AddAtEveryZoom<Picking>(screens, "picking", {"play"});
  AddAtEveryZoom<Front>(screens, "front", {"end-round"});
  AddAtEveryZoom<Strike>(screens, "missile-strike", {"end-round"});
  AddAtEveryZoom<Merged>(screens, "merged", {"end-round"});
  AddAtEveryZoom<Resources>(screens, "resources", {"end-round"});
  AddAtEveryZoom<Orders>(screens, "orders", {"end-round"});
  AddAtEveryZoom<SeaBattle>(screens, "sea-battle", {"end-round"});
  AddAtEveryZoom<Fallen>(screens, "fallen", {"end-round"});
  AddAtEveryZoom<March>(screens, "march", {"end-round"});
  return screens;
}

}  // namespace hexfront
