#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "rules/diplomacy/ContractTemplate.h"
#include "rules/diplomacy/PeaceTerms.h"

namespace hexfront {

class ContractAlliance;
class Nation;

// The offers that a computer nation has chosen but not yet sent: for each receiver, at most one of each kind,
// oldest first. It is not saved.
class SendQueue {
public:
  struct Entry {
    ContractKind Kind{};
    PeaceTerms Terms{};
    // Set for an invitation, which lapses when its alliance is gone.
    std::optional<Ref<ContractAlliance>> Alliance{};
  };

  explicit SendQueue(Nation& sender) : sender(sender) {}

  void EnqueueContract(Nation& receiver, const Entry& entry);
  // Takes one entry for each receiver that may be written to, and sends it if the rules still allow it.
  void SendAllContracts();
  void RemoveAll(ContractKind kind);

private:
  struct Letter {
    // The receiver's index, which gives the order of sending.
    int Address;
    // Counts the letters ever queued, so that among those to one receiver the oldest comes first.
    std::uint64_t Number;
    Nation* Receiver;
    Entry Content;
  };

  void SortAndWeed();
  // Tells whether the letter has left the queue.
  bool TryToSend(const Letter& letter);

  Nation& sender;
  std::vector<Letter> letters;
  std::uint64_t lettersEver = 0;
};

}  // namespace hexfront
