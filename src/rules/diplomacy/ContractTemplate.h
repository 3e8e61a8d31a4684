#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace hexfront {

enum class ContractKind { War, Alliance, TradeEmbargo, NonAggression, Warning, Gift, Peace };
inline constexpr int ContractKindCount = 7;

// What all contracts of one kind have in common.
struct ContractTemplate {
  ContractKind Kind{};
  // The title, and the key of the kind in savegames and in the player's auto-accept list.
  std::string ContractName;
  std::string Icon;
  std::string Description;
  // The impact, told to the player before the offer is sent.
  std::string MessageForPopup;

  // In rounds, counted from the offer.
  int Duration = 0;
  // Takes effect in the receiver's next round, without an answer.
  bool NotDeniable = false;
  bool Infinite = false;
  bool PlayerAutoAcceptable = false;
  // A nation may hold only one at a time.
  bool Singleton = false;
  bool CanBeCancelled = false;
  bool CanBeCancelledBySenderOnly = false;

  float AggroForSender = 0;
  float RelationPlusWhenAccept = 0;
  float RelationPlusWhenRefuse = 0;
  float RelationPlusWhenCancel = 0;
};

// Reads and checks contracts.xml. The result is in the order of ContractKind.
std::array<ContractTemplate, ContractKindCount> ReadContractTemplates(const std::filesystem::path& file);

}  // namespace hexfront
