#pragma once

#include <string_view>
#include <vector>

#include "world/HelpAdvice.h"

namespace hexfront {

class Random;
class WorldController;

// Decides which tips and tutorials are due after a round and hands them to the interface, which calls
// ShowTips and ShowTutorials once the corps have finished moving.
class TutorialController {
public:
  explicit TutorialController(WorldController& world);

  // Forgets which advices were hidden or shown.
  void LoadAdvices();

  // The tip is drawn from a source of the caller's, so that reading tips never changes the game.
  void ShowTips(Random& random);
  void ShowTutorials();

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  bool Active = false;
  std::vector<HelpAdvice> Tips;
  std::vector<HelpAdvice> Tutorials;

private:
  HelpAdvice* GetTutorial(std::string_view id);
  void ShowTutorialIf(bool situationHolds, std::string_view id);
  void ShowIfPossible(HelpAdvice& advice);

  WorldController& world;
};

}  // namespace hexfront
