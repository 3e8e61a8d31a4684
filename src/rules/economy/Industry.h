#pragma once

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

class Nation;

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

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // Shares of the total. Whoever sets them keeps their sum at most 1.
  float SliderCivilEco = 0;
  float SliderSupplies = 0;
  float SliderProduction = 1;

private:
  float GetTotalIP() const;
  float GetSuppliesRatio() const;
  void CalculateCivEcoPaidResourcesRatio();
  void PayCivilEconomy();
  void CalculateRealSupplyRatio();
  void PaySupplies();

  Nation& nation;
  float realSuppliesRatio = 0;
  float realSuppliesOilRatio = 0;
  float civEcoPaidResourcesRatio = 0;
};

}  // namespace hexfront
