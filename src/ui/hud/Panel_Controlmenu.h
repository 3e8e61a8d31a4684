#pragma once

#include "base/Pulse.h"
#include "platform/widgets/Widgets.h"

namespace hexfront {

class Nation;

// Its production or its supplies get fewer industry points than they need.
bool LacksIndustryPoints(const Nation& nation);
// Its research asks for more money in a round than it has.
bool LacksResearchMoney(const Nation& nation);

// The menu that opens beside the nation panel, with two pulsing warnings about the economy. The display binds
// its buttons.
class Panel_Controlmenu : public View {
public:
  explicit Panel_Controlmenu(Interface& interface) : View(interface, "hud/controlmenu") {}

  void Show(const Nation& nation);
  void Hide() { SetActive(false); }

private:
  void OnFrame(float frameTime) override;

  Widget& industryWarning = Get("industry-warning");
  Widget& researchWarning = Get("research-warning");
  Widget& warnIconIndustry = industryWarning.Get("icon");
  Widget& warnIconResearch = researchWarning.Get("icon");
  Pulse pulse{.Value = 1};
};

}  // namespace hexfront
