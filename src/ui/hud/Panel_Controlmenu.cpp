#include "ui/hud/Panel_Controlmenu.h"

#include <algorithm>

#include "world/Nation.h"

namespace hexfront {

bool LacksIndustryPoints(const Nation& nation) {
  const Industry& industry = nation.Industry;
  return industry.GetProductionIP() < industry.GetNeededProductionIP() ||
         industry.GetSuppliesIP() < industry.GetNeededSuppliesIP();
}

bool LacksResearchMoney(const Nation& nation) {
  return nation.Research.GetFinalCosts() > nation.ResourceMoney.Amount;
}

void Panel_Controlmenu::Show(const Nation& nation) {
  colorT = 1;
  colorF = 1;
  industryWarning.SetActive(LacksIndustryPoints(nation));
  researchWarning.SetActive(LacksResearchMoney(nation));
  SetActive(true);
}

void Panel_Controlmenu::OnFrame(float frameTime) {
  warnIconIndustry.SetOpacity(colorT);
  warnIconResearch.SetOpacity(colorT);
  colorT = std::clamp(colorT + frameTime * colorF, 0.0f, 1.0f);
  if (colorT == 0 || colorT == 1) colorF = -colorF;
}

}  // namespace hexfront
