#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace hexfront {

class ContractGeneral;
class Nation;
class Widget;
struct ContractTemplate;
struct DiplomaticMessage;

// One line of the diplomacy menu's list of contracts: an active contract of the nation that is viewed, or an
// offer of the player's that has not been answered yet.
class ContractListEntry {
public:
  // The nation's active contracts, then the player's open offers: all of them if it is the player's own.
  static std::vector<ContractListEntry> ListFor(const Nation& viewed, const Nation& played);

  // None for a pending offer.
  ContractGeneral* Contract() const { return contract; }
  void ShowIn(Widget& row) const;

private:
  ContractListEntry(ContractGeneral& active, const Nation& viewed);
  ContractListEntry(const DiplomaticMessage& offer, const Nation& viewed);

  void PutFirst(const Nation& nation);
  void CreateFlagSymbols(Widget& row) const;

  const ContractTemplate* definition;
  Ref<ContractGeneral> contract;
  bool pending = false;
  std::string title;
  std::string remark;
  std::vector<Nation*> nations;
};

}  // namespace hexfront
