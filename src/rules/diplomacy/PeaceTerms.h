#pragma once

#include <string>

namespace hexfront {

class Nation;

// What the sender of a peace offer demands of its receiver.
struct PeaceTerms {
  // The war score that the terms are worth, from 0 to 100.
  int GetWarpointsValue(const Nation& receiver) const;
  // The terms in the receiver's words.
  std::string GetConditions() const;
  // The terms as a third nation reads them in the news of the peace, the receiver being "it".
  std::string GetConditionsForBystander() const;

  bool WhitePeace = false;
  // The receiver gives up every province that no third nation holds, and is not asked.
  bool Annexation = false;
  // A share of the receiver's tradable resources, from 0 to 1.
  float TakeResourcesPercent = 0;
  int ClaimedProvinces = 0;

private:
  std::string Describe(const char* possessive) const;
};

}  // namespace hexfront
