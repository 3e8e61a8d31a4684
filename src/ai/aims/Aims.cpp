/*
 * Keeps a nation's aims and carries them to and from XML. Local aims end in two steps: Destroy
 * marks one, and RemoveDestroyed later erases it and deletes the object, so a pointer to it must
 * not be kept beyond that. The names of the global aims and the Name of each local kind serve both
 * writing and reading, so changing one makes older data lose that aim.
 */
#include "ai/aims/Aims.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Lists.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// In the order of GlobalAim.
constexpr std::array<std::string_view, 8> GlobalAimNames{
    "AimWorldDomination", "AimWorldPolice",   "AimNeutralState",  "AimAlliedState",
    "AimEconomyPower",    "AimMilitaryPower", "AimHighTechState", "AimLowTechState"};

}  // namespace

bool Aims::HasGlobal(GlobalAim aim) const {
  return Contains(global, aim);
}

void Aims::DestroyLocalAimsAgainst(const Nation& target) {
  for (const auto& aim : local) {
    if (&aim->TargetNation == &target) aim->Destroy();
  }
}

void Aims::RemoveDestroyed() {
  std::erase_if(local, [](const auto& aim) { return aim->IsDestroyed(); });
}

void Aims::GetGlobalXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("globalAims");
  for (const GlobalAim aim : global) element.AddChild(GlobalAimNames[static_cast<int>(aim)]);
}

void Aims::GetLocalXMLElement(XmlBuilder parent) const {
  const XmlBuilder element = parent.AddChild("localAims");
  for (const auto& aim : local) aim->GetXMLElement(element);
}

template <typename Kind>
void Aims::ParseIfOfKind(const XmlElement& element) {
  // The text is compared, so of the three calls for an element at most one adds an aim, and an
  // unknown name adds none.
  if (element.Name() != Kind::Name) return;
  Nation* target = nation.World().GetNationByUID(element.Text("target"));
  if (!target) return;
  if (target == &nation) element.Fail("a nation cannot have an aim against itself");
  const int duration = element.Int("duration");
  // AddLocal starts the aim with FullDuration, which the stored rounds replace.
  AddLocal<Kind>(*target).Duration = duration;
}

void Aims::ParseFromXML(const XmlElement& nationElement) {
  const auto globalAims = nationElement.FindChild("globalAims");
  if (!globalAims) return;
  for (const XmlElement& element : globalAims->Children()) {
    const auto name = std::ranges::find(GlobalAimNames, element.Name());
    // The place in the table is the enum's value: "AimNeutralState" stands at place 2 and becomes
    // GlobalAim::NeutralState.
    if (name != GlobalAimNames.end()) AddGlobal(static_cast<GlobalAim>(name - GlobalAimNames.begin()));
  }

  const auto localAims = nationElement.FindChild("localAims");
  if (!localAims) return;
  for (const XmlElement& element : localAims->Children()) {
    ParseIfOfKind<LocalAimConquer>(element);
    ParseIfOfKind<LocalAimDefendAgainst>(element);
    ParseIfOfKind<LocalAimImproveRelation>(element);
  }
}

}  // namespace hexfront
