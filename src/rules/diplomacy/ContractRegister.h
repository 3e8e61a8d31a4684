#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace hexfront {

class ContractGeneral;
class Nation;

// Owns the contracts of a world. A large world has tens of thousands, and only one that is not active can be
// destroyed. So the register watches those that are new or have lost their partners, and its sweeps look at
// no others.
class ContractRegister {
public:
  ContractRegister();
  ~ContractRegister();

  // Oldest first.
  const std::vector<std::unique_ptr<ContractGeneral>>& All() const { return all; }
  ContractGeneral& Add(std::unique_ptr<ContractGeneral> contract);
  // To be called when a contract stops being active.
  void Watch(ContractGeneral& contract);

  // An empty list of members, with the memory of one that an ended contract left behind when there is one.
  std::vector<Nation*> TakeMemberList();
  void GiveMemberList(std::vector<Nation*>&& members);

  void DestroyInactiveExcept(const std::vector<ContractGeneral*>& spared);
  void RemoveDestroyed();

private:
  // Into the order of the contracts' numbers, which is that of the list of all.
  void SortDestroyed();

  // Before the contracts, which hand their lists back when the register frees them.
  std::vector<std::vector<Nation*>> spareMemberLists;
  std::vector<std::unique_ptr<ContractGeneral>> all;
  std::vector<ContractGeneral*> watched;
  // Kept from sweep to sweep, as thousands of contracts can end in a round.
  std::vector<std::pair<std::uint64_t, const ContractGeneral*>> destroyed;
  std::vector<std::pair<std::uint64_t, const ContractGeneral*>> strays;
  std::vector<std::pair<std::uint64_t, const ContractGeneral*>> merged;
  std::vector<ContractGeneral*> leaving;
  std::vector<Nation*> nationsToCloseUp;
  std::uint64_t contractsEver = 0;
};

}  // namespace hexfront
