#include "rules/diplomacy/ContractRegister.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "rules/diplomacy/ContractGeneral.h"
#include "world/Nation.h"

namespace hexfront {

ContractRegister::ContractRegister() = default;

ContractRegister::~ContractRegister() = default;

ContractGeneral& ContractRegister::Add(std::unique_ptr<ContractGeneral> contract) {
  contract->number = contractsEver++;
  Watch(*contract);
  return *all.emplace_back(std::move(contract));
}

std::vector<Nation*> ContractRegister::TakeMemberList() {
  if (spareMemberLists.empty()) return {};
  std::vector<Nation*> members = std::move(spareMemberLists.back());
  spareMemberLists.pop_back();
  return members;
}

void ContractRegister::GiveMemberList(std::vector<Nation*>&& members) {
  if (members.capacity() == 0) return;
  members.clear();
  spareMemberLists.push_back(std::move(members));
}

void ContractRegister::Watch(ContractGeneral& contract) {
  if (!std::exchange(contract.isWatched, true)) watched.push_back(&contract);
}

// The contracts leave their members' lists only after the sweep, since nothing in it reads them, so that
// each list is closed up once.
void ContractRegister::DestroyInactiveExcept(const std::vector<ContractGeneral*>& spared) {
  for (ContractGeneral* contract : spared) contract->isSpared = true;
  for (ContractGeneral* contract : watched) {
    if (std::exchange(contract->isSpared, false) || contract->IsActive()) continue;
    contract->DetachLater(nationsToCloseUp);
    contract->Destroy();
    leaving.push_back(contract);
  }
  for (Nation* nation : nationsToCloseUp) nation->Diplomacy.UnlistLeaving();
  for (ContractGeneral* contract : leaving) contract->isLeaving = false;
  nationsToCloseUp.clear();
  leaving.clear();
}

// The watch list is weeded where it stands: rebuilding it grew a large list anew in every round. A watched
// contract stays watched while it detaches, so detaching it cannot add to the list.
void ContractRegister::RemoveDestroyed() {
  destroyed.clear();
  std::erase_if(watched, [&](ContractGeneral* contract) {
    if (contract->IsDestroyed()) {
      contract->Detach();
      destroyed.emplace_back(contract->number, contract);
      return true;
    }
    if (!contract->IsActive()) return false;
    contract->isWatched = false;
    return true;
  });
  if (destroyed.empty()) return;

  // With both lists in the same order, the contracts that stay need not be read at all.
  SortDestroyed();
  std::size_t next = 0;
  std::erase_if(all, [&](const auto& contract) {
    const bool isNext = next < destroyed.size() && destroyed[next].second == contract.get();
    if (isNext) ++next;
    return isNext;
  });
}

// The watch list takes new contracts in the order of their numbers, and among them the few older ones that
// have lost their partners since. Those are sorted apart and merged in.
void ContractRegister::SortDestroyed() {
  strays.clear();
  auto kept = destroyed.begin();
  for (const auto& entry : destroyed) {
    if (kept == destroyed.begin() || (kept - 1)->first < entry.first) {
      *kept++ = entry;
    } else {
      strays.push_back(entry);
    }
  }
  destroyed.erase(kept, destroyed.end());
  if (strays.empty()) return;
  std::ranges::sort(strays);
  merged.clear();
  std::ranges::merge(destroyed, strays, std::back_inserter(merged));
  destroyed.swap(merged);
}

}  // namespace hexfront
