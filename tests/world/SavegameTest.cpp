/*
 * Checks that a savegame keeps its shape, loads back to the same text, is refused with a reason
 * when damaged, and can be played on from extreme values. The fixture sets up a small war, plays
 * one round and then sets unusual values by hand, and its tests each get a fresh copy of that
 * game. They take the text from game.Save(), or a changed one from Edited(), pass it to
 * game.Load(), and then compare or play on. Edited() saves the game as it is at that moment, so
 * edits loaded one after another add up.
 */
#include <clocale>
#include <locale>
#include <sstream>

#include <gmock/gmock.h>

#include "ai/orders/StrategicManager.h"
#include "base/Lists.h"
#include "rules/economy/MarketController.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"
#include "world/savegame/SavegameManager.h"

namespace hexfront {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A game that holds every kind of element, in the middle of a battle.
struct Savegame : testing::Test {
  // The war and the march into B's province must come before the round, which turns them into the
  // battle that KeepsItsFormat expects.
  Savegame() {
    Nation& played = game.PlayAs('A');
    game->DeleteNation(game['D']);
    game.Sign(ContractKind::War, 'A', 'B');
    game.AddCorps('A', game.At(0)).MoveTo(game.At(1));
    game.AddCorps('B', game.At(1));
    game.AddCorps('A', game.At(0));
    game->Player().StrategicManager().AddOrder(OrderKind::ProtectBordersTo, &game['B']);
    game.Play();

    // Set after Play(), so that no round changes these values before they are saved: B's oil is
    // later compared to the last digit. Much of it goes to the first province and the first
    // nation, because Outline() looks only at the first of several like siblings.
    game.At(0).ScaleLevel = 1;
    game.At(0).Scale = {1.01f, 1.01f};
    game.At(1).SetTerrain(TerrainKind::Desert);
    game.At(1).GetResource(ResourceKind::Oil).Amount = 1234.5678f;
    game.At(1).GetEnhancement(EnhancementKind::CS).Level = 9;
    game->SetProvinceController(game.At(2), &game['B']);
    game->Player().AddContractToAutoAccept(game['C'], "Any name");
    game->Relations().SetRelation(game['B'], game['C'], -12.5f);
    played.SetColor(0.1f, 1 / 3.0f, 1);
    played.ICBMs = 2;
    played.Aims.AddGlobal(GlobalAim::WorldPolice);
    played.Aims.AddLocal<LocalAimConquer>(game['B']);
    played.Production.BuildEnhancement(game.At(0).GetEnhancement(EnhancementKind::Fortress));
    played.Production.PlacableDivisions.push_back(game->CorpsList()[0]->Divisions[0]->Clone());
    MarketOffer& offer = game->Market().CreateOffer(played);
    offer.WannaHave = ResourceKind::Money;
    offer.MaxUnits = 5;
  }

  // The savegame with a new value for every attribute that the path finds, or without the elements it finds.
  std::string Edited(const char* xpath, const char* value = nullptr) const {
    // Starts from a fresh save of the current game, so a caller that wants independent edits has
    // to load its base text again in between.
    pugi::xml_document document;
    document.load_string(game.Save().c_str());
    const pugi::xpath_node_set found = document.select_nodes(xpath);
    // A path that finds nothing would return the savegame unchanged, and a test of tolerance would
    // then pass without testing anything.
    EXPECT_FALSE(found.empty()) << xpath;
    for (const pugi::xpath_node& target : found) {
      if (value) {
        target.attribute().set_value(value);
      } else {
        target.parent().remove_child(target.node());
      }
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
  }

  TestWorld game{{"ABCD~"}};
};

// Each kind of element with its attributes, from the first of its siblings. Names that come from data read
// "*".
std::string Outline(const XmlElement& element, const std::string& indent = "", bool namedByData = false) {
  std::string outline = indent + std::string(namedByData ? "*" : element.Name());
  for (const std::string_view attribute : element.AttributeNames()) outline += " " + std::string(attribute);
  outline += "\n";

  // Children of these lists are named by the data, so the first one stands for all and the loop
  // stops after it. Their order is therefore not checked here but in WritesValuesAsPlainText.
  const bool listsData = Contains(std::array{"resources", "enhancements", "research"}, element.Name());
  std::string_view previous;
  for (const XmlElement& child : element.Children()) {
    // Folds only a run of equal names: of five provinces the first is described, and what only a
    // later one holds does not appear.
    if (child.Name() != previous) outline += Outline(child, indent + " ", listsData);
    if (listsData) break;
    previous = child.Name();
  }
  return outline;
}

TEST_F(Savegame, KeepsItsFormat) {
  // Shared by living and deleted nations. It ends at the element where they part: the living
  // nation goes on with a buildable inside currentlyBuilding, the deleted one straight with
  // placableDivisions.
  const std::string nation = R"(
  nation uid color flag money icbms
   industry sliderCivEco sliderSupplies sliderProduction realSuppliesRatio realSuppliesOilRatio realCivEcoPaidResRatio
   research
    * locked level active timeLeft
   production
    currentlyBuilding)";
  const std::string statistics = R"(
   statistics currentMilitary currentEco currentTech currentTerritory currentRating highestMilitary highestEco highestTech highestTerritory highestRating
   localAims)";

  EXPECT_EQ(Outline(XmlDocument("savegame.xml", game.Save()).Root()), R"(savegame
 world width height round worldEffect
 player controlling
  autoAccept
   from uid
    contract type
  orders
   OrderProtectBordersTo target type active
    corps
     corpsUID uid
  help active
   tips
    advice hide id
   tuts
    advice hide id
 provinces
  province uid terrainType controlledBy ownedBy x y z scaleX scaleY scaleLevel
   neighbours
    nb uid
   resources
    * amount productionPerRound
   enhancements
    * level
 nations)" + nation + R"(
     buildable name roundsLeft linkedProvince
    placableDivisions
     division name
   diplomacy aggro
   globalAims
    AimWorldPolice)" + statistics + R"(
    LocalAimConquer target duration
 deletedNations)" + nation + R"(
    placableDivisions
   diplomacy aggro
   globalAims)" + statistics + R"(
 allCorps
  corps uid ownedBy place oldPlace moveTarget surrendered
   divisions
    division name org
     divModernizer level
 battles
  battle
   attackingCorps
    corps uid
   defendingCorps
    corps uid
 marketOffers
  offer seller maxUnits costsPerUnit ageInRounds offering wannaHave
 contracts
  contract name initiator duration
   members
    nation uid
 relations
  relation nation1_uid nation2_uid value
)");
}

TEST_F(Savegame, WritesValuesAsPlainText) {
  const std::string text = game.Save();
  EXPECT_THAT(text, HasSubstr(R"(<world width="5" height="1" round="1" worldEffect="False")"));
  EXPECT_THAT(text, HasSubstr(R"(color="0.1|0.33333334|1")"));
  // Nothing stands between terrainType and x, and the tag closes after z: a province without
  // owner, controller or changed scale is written without those attributes.
  EXPECT_THAT(text, HasSubstr(R"(terrainType="Water" x="2" y="0" z="0">)"));
  EXPECT_THAT(text,
              testing::ContainsRegex(
                  "<Metal [^<]*<Oil [^<]*<Material [^<]*<Manpower [^<]*<Civil_structures [^<]*<Industry "));
}

// Numbers as German writes them: a decimal comma, and a point between the thousands.
struct GermanNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits, so 1234.5 is printed as 1.234,5.
  std::string do_grouping() const override { return "\3"; }
};

// Switches the library's and the system's language for numbers, where the system has one with a decimal
// comma, and back again at the end.
class GermanLocale {
public:
  // The locale takes over the facet and deletes it in the end. The call returns the locale that
  // was in force before, which the destructor puts back.
  GermanLocale() : previous(std::locale::global(std::locale(std::locale::classic(), new GermanNumbers))) {
    // A locale with a facet added by hand has no name, so installing it need not reach the C
    // functions, which get their own call. setlocale returns null for a name the system lacks; if
    // all four fail, only the C++ side is German.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) break;
    }
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
  }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

private:
  std::locale previous;
};

TEST_F(Savegame, IsTheSameInAnyLanguage) {
  const std::string saved = game.Save();
  const GermanLocale german;
  EXPECT_EQ(game.Save(), saved);
  // The check above covers writing. This also reads under the foreign setting, where 0.1 cut off
  // at the point would become 0 and show in the next save.
  game.SaveAndReload();
  EXPECT_EQ(game.Save(), saved);
}

TEST_F(Savegame, LoadsAndSavesAgainUnchangedButForOpenOffers) {
  const std::string saved = game.Save();
  game['C'].Diplomacy.Send(ContractKind::NonAggression, game['A']);
  game.SaveAndReload();

  EXPECT_EQ(game.Save(), saved);
  EXPECT_THAT(game['A'].Diplomacy.IncomingMessages(), IsEmpty());
  // The file holds no oil figure for a nation and no beach mark for a province, so both must be
  // worked out again on loading: the oil from the provinces, the beach from the water next to
  // At(3).
  EXPECT_EQ(game['B'].ResourceOil.Amount, 1234.5678f);
  EXPECT_TRUE(game.At(3).IsBeach());
  game.Play(3);
}

TEST_F(Savegame, KeepsTheOrganisationOfACorpsAtSeaToTheLastDigit) {
  // Divided by the sea maximum and multiplied again, this one would come back a little smaller.
  constexpr float Organisation = 6.9715414f;
  game.AddCorps('B', game.At(4)).Divisions[0]->Organisation = Organisation;
  const std::string saved = game.Save();
  game.SaveAndReload();
  EXPECT_EQ(game->CorpsList().back()->Divisions[0]->Organisation, Organisation);
  EXPECT_EQ(game.Save(), saved);
}

TEST_F(Savegame, NewIdentitiesAvoidTheLoadedOnes) {
  game.SaveAndReload();
  // A new corps with an identity from the file would make the reload fail with "used twice".
  for (int i = 0; i < 20; ++i) game.AddCorps('C', game.At(2));
  EXPECT_NO_THROW(game.SaveAndReload());
}

TEST_F(Savegame, ToleratesUnknownNamesAndDeletedNations) {
  // "Plane" is what plains were called in savegames before their name was spelt right.
  for (const char* name : {"Swamp", "Plane"}) {
    game.Load(Edited("//province[2]/@terrainType", name));
    EXPECT_EQ(game.At(1).Terrain().Kind, TerrainKind::Plane) << name;
  }
  // References to the deleted nation D are dropped here: the province has no controller and the
  // auto-accept entry is gone. A corps owned by D is refused instead, as the damaged cases below
  // show.
  game.Load(Edited("//province[3]/@controlledBy", "D"));
  EXPECT_EQ(game.At(2).ControlledBy(), nullptr);
  game.Load(Edited("//from/@uid", "D"));
  EXPECT_FALSE(game->Player().HasContractInAutoAccept(game['D'], "Any name"));
  // A had an aim to conquer B, but without <globalAims> its local aims are not taken over either.
  game.Load(Edited("//globalAims"));
  EXPECT_THAT(game['A'].Aims.Local(), IsEmpty());
  // Empties only the battle's list, while the corps stay under <allCorps>. The rounds show that a
  // battle without defenders can be played on.
  game.Load(Edited("//defendingCorps/corps"));
  game.Play(3);
}

TEST_F(Savegame, LeavesOutAQueuedEnhancementWhoseProvinceOrKindIsGone) {
  // The queue now holds the fortress from the fixture and then the missile. Only the fortress has
  // a linkedProvince, so both paths hit it alone and the missile must remain.
  game['A'].Production.BuildElse(game['A'].Production.TemplateICBM);
  const std::string sound = game.Save();
  for (const char* xpath :
       {"//buildable[@linkedProvince]/@linkedProvince", "//buildable[@linkedProvince]/@name"}) {
    // After the first pass the game has lost its fortress, and without this load the second path
    // would find nothing to edit.
    game.Load(sound);
    game.Load(Edited(xpath, "Moat"));
    const auto& queue = game['A'].Production.CurrentlyBuilding;
    ASSERT_EQ(queue.size(), 1u) << xpath;
    EXPECT_EQ(queue[0]->Template().BuildName, "ICBM") << xpath;
    game.Play();
    game.SaveAndReload();
  }
}

TEST_F(Savegame, IsRefusedWithAReasonWhenDamaged) {
  const std::string sound = game.Save();
  // The edits are all made while the list is built, before the first damaged text is loaded, so
  // they start from the same sound game. The money of 1e39 lies beyond the largest float, about
  // 3.4e38. Removing //nations/nation spares the deleted nations, which do not count as a nation
  // to play with.
  const std::pair<std::string, const char*> cases[] = {
      {"", "savegame.xml:1"},
      {sound.substr(0, sound.size() / 2), "savegame.xml:"},
      {"<scenarios/>", "<savegame> was expected"},
      {Edited("//relations"), "<relations> is missing"},
      {Edited("//nations/nation"), "no nation"},
      {Edited("//province"), "no province"},
      {Edited("//world/@round", "-1"), "\"round\""},
      {Edited("//world/@width", "1000000"), "\"width\""},
      {Edited("//province[2]/@x", "1e9"), "\"x\""},
      {Edited("//Oil/@amount", "nan"), "\"amount\""},
      {Edited("//Oil/@amount", "-1"), "\"amount\""},
      {Edited("//nations/nation/@money", "1e39"), "\"money\""},
      {Edited("//nations/nation/@color", "1|1"), "\"color\""},
      {Edited("//province[2]/@uid", "D"), "used twice"},
      {Edited("//allCorps/corps/@uid", "X"), "used twice"},
      {Edited("//nb/@uid", "A"), "another province"},
      {Edited("//province[1]/neighbours/nb"), "does not border"},
      {Edited("//player/@controlling", "X"), "player's nation"},
      {Edited("//corps/@place", "X"), "<corps>"},
      {Edited("//corps/@ownedBy", "D"), "<corps>"},
      {Edited("//offer/@seller", "X"), "<offer>"},
      {Edited("//contracts/contract/@name", "Truce"), "<contract>"},
  };
  for (const auto& [damaged, reason] : cases) {
    EXPECT_THAT([&] { game.Load(damaged); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

// Play from a savegame that holds the highest or lowest value of an attribute must write one that loads
// again. Each row puts the values that make the rules push that attribute furthest.
TEST_F(Savegame, WhatPlayFromItsLimitsWritesLoadsAgain) {
  game['A'].Production.BuildElse(game['A'].Production.TemplateICBM);
  game['B'].Aims.AddLocal<LocalAimConquer>(game['C']);
  game.Sign(ContractKind::NonAggression, 'B', 'C');
  const std::string base = game.Save();

  using Edits = std::vector<std::pair<const char*, const char*>>;
  // Brings the fortress and the missile to their last round and gives the province industry to
  // finish them, so that a count already at its limit is pushed one further.
  const Edits builds = {{"//buildable/@roundsLeft", "1"},
                        {"//province[1]/resources/Industry/@amount", "100"}};
  const Edits stocks = {{"//province[1]/resources/*/@amount", "100"}};
  // Setting is applied first and Limits last. Edits within a list run in order too: the money row
  // sets every resource to 1e15 and then takes industry back to 1e9.
  struct Case {
    const char* What;
    Edits Limits;
    Edits Setting = {};
    // A trade or a contract, for what the rounds alone do not push far enough.
    void (*Act)(TestWorld&) = nullptr;
  };
  const Case cases[] = {
      {"the round", {{"//world/@round", "1000000000"}}},
      {"missiles", {{"//nations/nation[1]/@icbms", "1000000000"}}, builds},
      {"enhancement levels", {{"//province[1]//Fortress/@level", "255"}}, builds},
      {"money",
       {{"//nations/nation[1]/@money", "1e15"}},
       {{"//province[1]/resources/*/@amount", "1e15"},
        {"//province[1]/resources/Industry/@amount", "1e9"},
        {"//nations/nation[1]/industry/@sliderCivEco", "1"},
        {"//nations/nation[1]/industry/@sliderProduction", "0"}}},
      {"stocks",
       {{"//province[1]/resources/Oil/@amount", "1e15"}},
       {},
       [](TestWorld& game) { game['A'].IncreaseResource(ResourceKind::Oil, 1e15f); }},
      {"ratings", {{"//province[1]/resources/Industry/@amount", "1e15"}}},
      {"supplies", {{"//nations/nation/industry/@sliderSupplies", "1e15"}}},
      {"age of offers", {{"//offer/@ageInRounds", "1000000000"}}, stocks},
      {"units and prices of offers",
       {{"//offer/@maxUnits", "1e15"}, {"//offer/@costsPerUnit", "1e15"}},
       stocks},
      {"production per round", {{"//resources/*/@productionPerRound", "1000000"}}},
      {"aggressiveness", {{"//diplomacy/@aggro", "1e15"}}},
      {"best relations", {{"//relation/@value", "1e15"}}},
      {"worst relations", {{"//relation/@value", "-1e15"}}},
      {"long contracts", {{"//contracts/contract/@duration", "1000000000"}}},
      {"ended contracts", {{"//contracts/contract/@duration", "-1000000000"}}},
      {"long aims", {{"//localAims/*/@duration", "1000000000"}}},
      {"ended aims", {{"//localAims/*/@duration", "-1000000000"}}},
      {"research", {{"//research/*/@timeLeft", "1000000000"}}},
      {"building", {{"//buildable/@roundsLeft", "1000000000"}}},
      {"organisation", {{"//allCorps//division/@org", "100000"}}},
  };
  for (const bool computers : {false, true}) {
    game.Data.Settings.AI_Enabled = computers;
    for (const Case& c : cases) {
      game.Load(base);
      for (const Edits* edits : {&c.Setting, &c.Limits}) {
        for (const auto& [xpath, value] : *edits) game.Load(Edited(xpath, value));
      }
      // In the stocks row the oil already stands at 1e15 when another 1e15 is added, and the
      // result must still be written as a value that can be read.
      if (c.Act) c.Act(game);
      // Loading throws on a value out of range, so the reload is the actual check of what the
      // three rounds have written.
      EXPECT_NO_THROW({
        game.Play(3);
        game.SaveAndReload();
      }) << c.What
         << (computers ? ", with computer players" : "");
    }
  }
}

TEST_F(Savegame, TheManagerKeepsOneFileAndLeavesADamagedOneAlone) {
  const TemporaryFolder folder;
  const SavegameManager savegames(folder.Path());
  EXPECT_FALSE(savegames.HasSavegame());
  EXPECT_THROW(savegames.LoadSavegame(game.Data, 1), Error);

  savegames.CreateSavegame(game.World());
  EXPECT_TRUE(savegames.HasSavegame());
  EXPECT_EQ(SavegameText(*savegames.LoadSavegame(game.Data, 1)), game.Save());

  // The element is never closed, so parsing fails. The file must hold the same text afterwards: a
  // failed load neither deletes nor rewrites it.
  WriteFileSafely(folder / "savegame.xml", "<savegame>");
  EXPECT_THROW(savegames.LoadSavegame(game.Data, 1), Error);
  EXPECT_EQ(ReadFile(savegames.SavegamePath()), "<savegame>");
}

TEST(SeededGame, GivesTheSameSavegameByteForByte) {
  const auto play = [](std::uint64_t seed) {
    const auto world = WorldController::SetupWorld(ShippedData(), seed, 16, 16, 8);
    while (world->Round < 80) world->DoNextRound();
    return SavegameText(*world);
  };
  const std::string first = play(1);
  // Shows that the seed matters at all. It also runs between the two games of seed 1, so anything
  // left over from another game would show in the last check.
  EXPECT_NE(play(2), first);
  EXPECT_TRUE(play(1) == first);
}

}  // namespace
}  // namespace hexfront
