#pragma once

#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/economy/IndustryShares.h"

namespace hexfront {

class Nation;

// Whether some industry points are enough for what is needed of them. A share set to exactly a need may give
// points a rounding error short of it, and they still count as enough.
bool CoversNeed(float points, float needed);

// How a nation splits its industry points ("IP") between the civil economy, which earns money, the supplies
// of its army, and production. The first two use up goods; when the stocks fall short, the ratios kept here
// lower the income and the army's strength until the next round.
class Industry {
public:
  explicit Industry(Nation& nation) : nation(nation) {}

  void DoNextRound();
  // Keeps the civil and supplies points after the total has changed, and gives the difference to production.
  // A total too small to hold them is shared between the two.
  void BalanceIPAfterIncrease();

  float GetCivilEcoIP() const;
  float GetSuppliesIP() const;
  float GetProductionIP() const;
  // The part of the supplies that goes to divisions that use oil.
  float GetOilSuppliesIP() const;
  float GetNeededSuppliesIP() const;
  float GetNeededOilSuppliesIP() const;
  float GetNeededProductionIP() const;
  float GetProducedMoney() const;

  // As the last round left them. The two supply ratios exceed 1 when more is supplied than needed.
  float GetCivilEcoPaidResourcesRatio() const { return civEcoPaidResourcesRatio; }
  float GetRealSuppliesRatio() const { return realSuppliesRatio; }
  float GetRealSuppliesOilRatio() const { return realSuppliesOilRatio; }

  // Estimates for the computer players. Each recomputes the national figures first.
  float GetPossibleSupplyRatio();
  float GetPossibleSupplyIP();
  float GetPossibleOilSupplyIP();
  float GetPossibleOilSupplyRatio();

  // Shares of the total. Each lies from 0 to 1 and together they never make more than the whole: what a
  // share would take beyond that is cut from production first, then from the supplies. They may make less,
  // which leaves points unassigned. A savegame is read back as it was written.
  const IndustryShares& Shares() const { return shares; }
  void SetShares(IndustryShares wanted);

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

private:
  float GetTotalIP() const;
  float GetSuppliesRatio() const;
  void CalculateCivEcoPaidResourcesRatio();
  void PayCivilEconomy();
  void CalculateRealSupplyRatio();
  void PaySupplies();

  Nation& nation;
  IndustryShares shares;
  float realSuppliesRatio = 0;
  float realSuppliesOilRatio = 0;
  float civEcoPaidResourcesRatio = 0;
};

}  // namespace hexfront
