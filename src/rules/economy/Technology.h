#pragma once

#include <string>

#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/economy/TechnologyTemplate.h"

namespace hexfront {

class Nation;

// One nation's progress in one technology. Most kinds only raise a factor, which Research works out from
// their levels; the kinds that unlock something to build derive from this class.
class Technology : public Referable {
public:
  Technology(const TechnologyTemplate& definition, Nation& owner);
  virtual ~Technology() = default;

  const TechnologyTemplate& Template() const { return definition; }
  Nation& GetOwner() const { return owner; }
  bool IsAtMaxLevel() const { return Level >= definition.MaxLevel; }

  bool Active() const { return active; }
  // Starting always begins the current level anew.
  void SetActive(bool value);

  // One paid round of research.
  void DoNextRound();
  void UpdateLockedState();
  // Brings the nation up to the current level.
  virtual void ActivateEffects() {}
  virtual std::string GetDescription() const { return definition.Description; }

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  int Level;
  int TimeLeft = 0;
  // Its prerequisites are not met yet.
  bool Locked;

private:
  const TechnologyTemplate& definition;
  Nation& owner;
  bool active = false;
};

}  // namespace hexfront
