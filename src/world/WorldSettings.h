#pragma once

namespace hexfront {

// The tuning values that hold for a whole game. "IP" is an industry point, "CS" a level of civil structures.
struct WorldSettings {
  float CostsCivilEcoMetalPerIP = 0;
  float CostsCivilEcoMatPerIP = 0;
  float CostsSuppliesMetalPerIP = 0;
  float CostsSuppliesMatPerIP = 0;
  float CostsSuppliesOilPerIP = 0;
  float MoneyPerCivilEcoIP = 0;
  float ManpowerRatePerCS = 0;
  float ManpowerRatePerProvince = 0;
  int LockForDiplomaticActions = 0;
  int AI_MaxLocalAims = 0;
  int StartMetalPerIncome = 0;
  int StartOilPerIncome = 0;
  int StartMaterialPerIncome = 0;
  int StartMoneyPerProvince = 0;
  bool FogOfWar = false;
  bool AI_Enabled = false;
};

}  // namespace hexfront
