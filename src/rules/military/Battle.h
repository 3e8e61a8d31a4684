#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

class Corps;
class WorldController;

// The fight between the corps that attack from one province and the corps that defend a neighbouring one. A
// corps leaves its battles before it is deleted, so every member exists.
class Battle : public Referable {
public:
  explicit Battle(WorldController& world) : world(world) {}

  // Both in order of joining.
  const std::vector<Corps*>& Attackers() const { return attackers; }
  const std::vector<Corps*>& Defenders() const { return defenders; }

  void LetJoinAsAttacker(Corps& corps);
  void LetJoinAsDefender(Corps& corps);
  void LetLeave(Corps& corps);

  // Each able division of the corps strikes one enemy division.
  void DoAction(Corps& sender);

  bool DestroyNeeded() const;
  // Lets every corps leave.
  void DestroySelf();
  void CreateParticleEmitters() const;

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

private:
  void ParseSide(const XmlElement& element, void (Battle::*join)(Corps&));

  WorldController& world;
  std::vector<Corps*> attackers;
  std::vector<Corps*> defenders;
};

}  // namespace hexfront
