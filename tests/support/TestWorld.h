#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/Files.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "rules/military/Pathfinder.h"
#include "support/RecordingInterface.h"
#include "world/GameData.h"
#include "world/HexGrid.h"
#include "world/Invariants.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/generation/DerivedMapData.h"
#include "world/savegame/WorldLoader.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {

inline const GameData& ShippedData() {
  static const GameData data = GameData::Load(FindDataFolder());
  return data;
}

// The shipped data with the computer players switched off, so that nothing happens unless the test does it.
inline GameData QuietData() {
  GameData data = ShippedData();
  data.Settings.AI_Enabled = false;
  return data;
}

// A small hand-laid world. Each character of a row is one cell: a letter is a plane of the nation with that
// identity, '~' is water and '.' is nobody's land. The first row is row 0, odd rows lie half a cell to the
// right, and the map does not wrap. Nations are listed in order of appearance. All stocks start empty.
//
//   TestWorld game({"AAB~",
//                   "ABB~"});
//   game.Sign(ContractKind::War, 'A', 'B');
//   game.AddCorps('A', game.At(1, 0)).MoveTo(game.At(2, 0));
//   game.Play();
class TestWorld {
public:
  explicit TestWorld(std::initializer_list<std::string_view> rows, GameData data = QuietData(),
                     std::uint64_t seed = 1)
      : Data(std::move(data)), seed(seed), world(std::make_unique<WorldController>(Data, seed)) {
    world->Width = static_cast<int>(rows.begin()->size());
    world->Height = static_cast<int>(rows.size());
    for (int row = 0; row < world->Height; ++row) {
      for (int column = 0; column < world->Width; ++column)
        LayCell({column, row}, rows.begin()[row].at(column));
    }
    DetectProvinceNeighbours(*world, false);
    DetectCoastsAndWaters(*world);
    world->Relations().ResetAllRelations();
    for (Nation* nation : world->Nations()) nation->UpdateNationalResources();
    world->Pathfinder().InitializeMap(*world->Nations().at(0), true);
    world->SetInterfaceListener(&Interface);
  }

  WorldController& World() const { return *world; }
  WorldController* operator->() const { return world.get(); }

  // Living or deleted.
  Nation& operator[](char letter) const {
    for (const auto* nations : {&world->Nations(), &world->DeletedNations()}) {
      for (Nation* nation : *nations) {
        if (nation->UID() == std::string(1, letter)) return *nation;
      }
    }
    throw Error("There is no nation {}", letter);
  }

  Province& At(int column, int row = 0) const { return *world->Provinces().at(row * world->Width + column); }

  Nation& PlayAs(char letter) const {
    world->Player().SetControlling(&(*this)[letter]);
    return (*this)[letter];
  }

  // At full organisation, anywhere. Without a name the divisions are of the first kind in the data.
  Corps& AddCorps(char owner, Province& place, int divisions = 1, std::string_view name = {}) const {
    Nation& nation = (*this)[owner];
    const Buildable* kind =
        nation.Production.FindBuildableDivision(name.empty() ? Data.Divisions.at(0).DivisionName() : name);
    if (!kind) throw Error("There is no division {}", name);

    Corps& corps = world->CreateCorps(nation, place);
    for (int i = 0; i < divisions; ++i) {
      std::unique_ptr<Division> division = kind->GetDivision()->Clone();
      division->Modernizer.CalculateFinalValues(false);
      division->Organisation = division->MaxOrganisation;
      corps.AddDivision(std::move(division));
    }
    if (place.IsWater()) corps.OnEnteringWater();
    return corps;
  }

  // Offers a contract and accepts it at once, with all its effects. Its messages are still in the boxes.
  ContractGeneral& Sign(ContractKind kind, char sender, char receiver) const {
    const auto offer = (*this)[sender].Diplomacy.Send(kind, (*this)[receiver]);
    (*this)[receiver].Diplomacy.Accept(*offer);
    return *offer->RelatedContract;
  }

  // Gives the nation stocks that will not run out, and puts its whole industry into supplies. Its troops deal
  // damage from the next round's end on.
  void Supply(char letter) const {
    constexpr float Plenty = 1e5f;
    Nation& nation = (*this)[letter];
    for (const ResourceKind kind : TradableResources) nation.IncreaseResource(kind, Plenty);
    nation.Industry.SetShares({.Supplies = 1, .Production = 0});
    nation.UpdateNationalResources();
  }

  // Stops early when the game ends. Every round is checked, and a broken invariant throws.
  RoundOutcome Play(int rounds = 1) const {
    for (int i = 0; i < rounds; ++i) {
      const RoundOutcome outcome = world->DoNextRound();
      if (outcome != RoundOutcome::GameGoesOn) return outcome;
      CheckFinishedRound(*world);
    }
    return RoundOutcome::GameGoesOn;
  }

  std::string Save() const { return SavegameText(*world); }

  // Both replace the world, so every nation, province and corps must be looked up again.
  void Load(std::string savegame) {
    world = LoadWorld(Data, seed, XmlDocument("savegame.xml", std::move(savegame)));
    Interface = {};
    world->SetInterfaceListener(&Interface);
    CheckInvariants(*world);
  }
  void SaveAndReload() { Load(Save()); }

  // The world reads it as it goes, so most values can still be changed here.
  GameData Data;
  RecordingInterface Interface;

private:
  void LayCell(Cell cell, char symbol) {
    Province& province = world->CreateProvince();
    province.Position = CellPosition(cell);
    if (symbol == '~') province.SetTerrain(TerrainKind::Water);
    if (symbol == '~' || symbol == '.') return;

    const std::string uid(1, symbol);
    Nation* nation = world->GetNationByUID(uid);
    if (!nation) nation = &world->CreateNation(uid);
    world->SetProvinceOwner(province, nation);
    world->SetProvinceController(province, nation);
  }

  std::uint64_t seed;
  std::unique_ptr<WorldController> world;
};

}  // namespace hexfront
