/*
 * Decides when the help advices appear and keeps their state from round to round. ShowTips and
 * ShowTutorials choose a candidate, and both pass it to ShowIfPossible, which has the last word
 * and records the round. The lists are this world's own copies of the game data, so that hiding or
 * showing an advice leaves the data alone. Active gates both ways of showing and is saved with the
 * lists.
 */
#include "world/TutorialController.h"

#include <algorithm>

#include "base/Random.h"
#include "rules/diplomacy/ContractWar.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr int RoundsBetweenTips = 5;
constexpr int QuietRoundsAfterTutorial = 2;
// A beginner gets this long to discover production and research unaided.
constexpr int OpeningRounds = 15;
constexpr float AlarmingAggressiveness = 11;

void AppendAdvices(XmlBuilder list, const std::vector<HelpAdvice>& advices) {
  for (const HelpAdvice& advice : advices) advice.GetXMLElement(list);
}

}  // namespace

TutorialController::TutorialController(WorldController& world) : world(world) {
  LoadAdvices();
}

void TutorialController::LoadAdvices() {
  Tips = world.Data().Tips;
  Tutorials = world.Data().Tutorials;
}

// With five rounds between tips, one is due in rounds 0, 5, 10 and so on. The source is drawn from
// only if a tip is due and at least one is not hidden.
void TutorialController::ShowTips(Random& random) {
  if (!Active || world.Round % RoundsBetweenTips != 0) return;

  std::vector<HelpAdvice*> wanted;
  for (HelpAdvice& tip : Tips) {
    if (!tip.Hide) wanted.push_back(&tip);
  }
  if (!wanted.empty()) ShowIfPossible(*random.Pick(wanted));
}

// Each situation is tested on its own, so one call can bring up several tutorials. Without a
// controlled nation there is nothing to test.
void TutorialController::ShowTutorials() {
  const Nation* nation = world.Player().Controlling();
  if (!Active || !nation) return;

  const Resource& money = nation->ResourceMoney;
  const Industry& industry = nation->Industry;
  const bool hasCorps = world.HasCorps(*nation);
  // True from round 16 on.
  const bool openingIsOver = world.Round > OpeningRounds;

  ShowTutorialIf(money.Amount <= 1 && money.ProductionPerRound <= 0, "industry1");
  ShowTutorialIf(industry.GetSuppliesIP() <= 0 && hasCorps && nation->Diplomacy.HasActive<ContractWar>(),
                 "industry2");
  ShowTutorialIf(industry.GetProductionIP() <= 0 && industry.GetNeededProductionIP() > 0, "industry3");
  ShowTutorialIf(openingIsOver && !hasCorps, "production1");
  ShowTutorialIf(openingIsOver && nation->CountTechnologyLevels() <= 1, "research1");
  ShowTutorialIf(nation->Diplomacy.Aggressiveness >= AlarmingAggressiveness, "diplomacy1");
}

void TutorialController::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("help").Bool("active", Active);
  AppendAdvices(element.AddChild("tips"), Tips);
  AppendAdvices(element.AddChild("tuts"), Tutorials);
}

// Tips are matched by position and tutorials by name, so a savegame survives a change of either list.
void TutorialController::ParseFromXML(const XmlElement& element) {
  Active = element.Bool("active");

  const std::vector<XmlElement> savedTips = element.Child("tips").Children();
  // The shorter list sets the limit: with 8 saved tips and 10 present ones, the last two keep the
  // state they had.
  for (std::size_t i = 0; i < std::min(savedTips.size(), Tips.size()); ++i) {
    Tips[i].ParseFromXML(savedTips[i]);
  }

  for (const XmlElement& saved : element.Child("tuts").Children()) {
    if (HelpAdvice* tutorial = GetTutorial(saved.TextOr("id", ""))) tutorial->ParseFromXML(saved);
  }
}

// The pointer leads into Tutorials and holds only until that list is assigned anew. An unknown id
// gives null, which both callers skip.
HelpAdvice* TutorialController::GetTutorial(std::string_view id) {
  const auto tutorial = std::ranges::find(Tutorials, id, &HelpAdvice::ID);
  return tutorial == Tutorials.end() ? nullptr : &*tutorial;
}

void TutorialController::ShowTutorialIf(bool situationHolds, std::string_view id) {
  HelpAdvice* tutorial = situationHolds ? GetTutorial(id) : nullptr;
  if (tutorial) ShowIfPossible(*tutorial);
}

void TutorialController::ShowIfPossible(HelpAdvice& advice) {
  if (advice.Hide) return;
  // A tutorial shown in round 10 stays quiet in rounds 11 and 12 and can return in round 13.
  if (advice.Tutorial && world.Round - advice.RoundLastShown <= QuietRoundsAfterTutorial) return;
  advice.RoundLastShown = world.Round;
  world.Interface().CreatePopupAdvice(advice, advice.Title());
}

}  // namespace hexfront
