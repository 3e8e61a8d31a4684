/*
 * Turns the contracts XML into an array of templates in which each kind sits at the index of its
 * enum value. For each kind in turn, its element is read into a template, checked against the
 * rules for that kind and against the names already taken, and stored. A last count of the root's
 * children finds elements that belong to no kind. Complaints go through the XML element concerned,
 * by its Fail.
 */
#include "rules/diplomacy/ContractTemplate.h"

#include <algorithm>
#include <string_view>

#include "base/XmlReader.h"

namespace hexfront {
namespace {

// In the order of ContractKind.
constexpr std::array<const char*, ContractKindCount> ElementNames{
    "war", "alliance", "tradeEmbargo", "nonAggression", "warning", "gift", "peace"};

ContractTemplate Read(ContractKind kind, const XmlElement& element) {
  element.AllowAttributes({"name", "icon", "duration", "notDeniable", "infinite", "playerAutoAcceptable",
                           "singleton", "canBeCancelled", "canBeCancelledBySenderOnly", "aggroForSender"});
  element.AllowChildren({"relation", "description", "impact"});
  const XmlElement relation = element.Child("relation");
  relation.AllowAttributes({"accept", "refuse", "cancel"});
  // Read first, because it decides the duration below: an infinite contract gets 0 and its
  // duration attribute is not looked at. A stray one is left for CheckWhatTheRulesNeed to report.
  const bool infinite = element.BoolOr("infinite", false);
  return {.Kind = kind,
          .ContractName = element.SavedName("name"),
          .Icon = element.Text("icon"),
          .Description = element.Child("description").Paragraph(),
          .MessageForPopup = element.Child("impact").Paragraph(),
          .Duration = infinite ? 0 : element.Int("duration", 1),
          .NotDeniable = element.BoolOr("notDeniable", false),
          .Infinite = infinite,
          .PlayerAutoAcceptable = element.BoolOr("playerAutoAcceptable", false),
          .Singleton = element.BoolOr("singleton", false),
          .CanBeCancelled = element.BoolOr("canBeCancelled", false),
          .CanBeCancelledBySenderOnly = element.BoolOr("canBeCancelledBySenderOnly", false),
          .AggroForSender = element.FloatOr("aggroForSender", 0, /*min=*/0),
          .RelationPlusWhenAccept = relation.FloatOr("accept", 0),
          .RelationPlusWhenRefuse = relation.FloatOr("refuse", 0),
          .RelationPlusWhenCancel = relation.FloatOr("cancel", 0)};
}

void CheckWhatTheRulesNeed(const ContractTemplate& contract, const XmlElement& element) {
  using enum ContractKind;
  const auto require = [&](bool holds, std::string_view rule) {
    if (!holds) element.Fail(rule);
  };
  const ContractKind kind = contract.Kind;
  // Asks the element and not the template, whose Duration is already 0 for an infinite contract
  // whether or not the attribute was written.
  require(!contract.Infinite || !element.Has("duration"), "an infinite contract has no duration");
  if (kind == War || kind == Gift || kind == Warning || kind == TradeEmbargo) {
    require(contract.NotDeniable, "this contract must be notDeniable, as no computer player would answer it");
  }
  if (kind == War || kind == Alliance) require(contract.Infinite, "wars and alliances must be infinite");
  if (kind == War) require(!contract.CanBeCancelled, "a war must not be cancellable; only a peace ends it");
  if (kind == Alliance) require(contract.Singleton, "the alliance must be a singleton");
  if (kind == Peace) require(!contract.Infinite, "a peace must not be infinite");
}

}  // namespace

std::array<ContractTemplate, ContractKindCount> ReadContractTemplates(const std::filesystem::path& file) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("contracts");
  root.AllowAttributes({});

  std::array<ContractTemplate, ContractKindCount> contracts;
  for (int index = 0; index < ContractKindCount; ++index) {
    // The index serves as place in ElementNames, as ContractKind and as place in the result, so
    // all three must keep one order: index 3 reads "nonAggression" into NonAggression. A new kind
    // needs its entry at the same place in both lists.
    const XmlElement element = root.Child(ElementNames[index]);
    const ContractTemplate contract = Read(static_cast<ContractKind>(index), element);
    CheckWhatTheRulesNeed(contract, element);
    // Looks before the template is stored, so that it cannot meet itself. Two kinds with one name
    // could not be told apart where the name serves as key.
    if (std::ranges::count(contracts, contract.ContractName, &ContractTemplate::ContractName) > 0) {
      element.Fail("another contract has this name");
    }
    contracts[index] = contract;
  }
  // The loop asks only for names that it knows. An eighth element, be it misspelt or repeated,
  // shows up here as 8 children against 7 templates.
  if (root.Children().size() != contracts.size()) {
    root.Fail("there must be one element for each kind, and no other");
  }
  return contracts;
}

}  // namespace hexfront
