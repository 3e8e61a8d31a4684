#pragma once

#include <memory>
#include <vector>

#include "ai/aims/GlobalAim.h"
#include "ai/aims/LocalAim.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

// The global and local aims of one nation, each in the order in which it was given.
class Aims {
public:
  explicit Aims(Nation& nation) : nation(nation) {}

  void AddGlobal(GlobalAim aim) { global.push_back(aim); }
  bool HasGlobal(GlobalAim aim) const;
  template <typename Kind>
  bool HasGlobal() const {
    return HasGlobal(Kind::Tag);
  }
  const std::vector<GlobalAim>& Global() const { return global; }

  template <typename Kind>
  LocalAim& AddLocal(Nation& target) {
    return *local.emplace_back(std::make_unique<Kind>(nation, target));
  }
  template <typename Kind>
  bool HasLocal(const Nation& target) const {
    for (const auto& aim : local) {
      if (&aim->TargetNation == &target && aim->Is<Kind>()) return true;
    }
    return false;
  }
  // The target of each local aim of that kind.
  template <typename Kind>
  std::vector<Nation*> GetTargets() const {
    std::vector<Nation*> targets;
    for (const auto& aim : local) {
      if (aim->Is<Kind>()) targets.push_back(&aim->TargetNation);
    }
    return targets;
  }
  const std::vector<std::unique_ptr<LocalAim>>& Local() const { return local; }
  void DestroyLocalAimsAgainst(const Nation& target);
  void RemoveDestroyed();

  // The elements "globalAims" and "localAims".
  void GetGlobalXMLElement(XmlBuilder parent) const;
  void GetLocalXMLElement(XmlBuilder parent) const;
  // Adds the aims below a nation's element, of a savegame or a scenario.
  void ParseFromXML(const XmlElement& nationElement);

private:
  template <typename Kind>
  void ParseIfOfKind(const XmlElement& element);

  Nation& nation;
  std::vector<GlobalAim> global;
  std::vector<std::unique_ptr<LocalAim>> local;
};

}  // namespace hexfront
