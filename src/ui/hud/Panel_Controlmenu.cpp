/*
 * Decides when the menu is shown which economy warnings are visible, then only animates their
 * icons, both from one pulse.
 */
#include "ui/hud/Panel_Controlmenu.h"

#include "world/Nation.h"

namespace hexfront {

bool LacksIndustryPoints(const Nation& nation) {
  const Industry& industry = nation.Industry;
  return !CoversNeed(industry.GetProductionIP(), industry.GetNeededProductionIP()) ||
         !CoversNeed(industry.GetSuppliesIP(), industry.GetNeededSuppliesIP());
}

// Costs equal to the money raise no warning: 100 of costs against 100 of money passes, against 99
// it does not.
bool LacksResearchMoney(const Nation& nation) {
  return nation.Research.GetFinalCosts() > nation.ResourceMoney.Amount;
}

void Panel_Controlmenu::Show(const Nation& nation) {
  pulse = {.Value = 1};
  industryWarning.SetActive(LacksIndustryPoints(nation));
  researchWarning.SetActive(LacksResearchMoney(nation));
  SetActive(true);
}

void Panel_Controlmenu::OnFrame(float frameTime) {
  // Drawn before the pulse advances, so the first frame after Show uses the starting value of 1.
  warnIconIndustry.SetOpacity(pulse.Value);
  warnIconResearch.SetOpacity(pulse.Value);
  pulse.Advance(frameTime);
}

}  // namespace hexfront
