#pragma once

#include <string>

#include "support/TestWorld.h"

namespace hexfront {

// A hand-laid world whose contracts change no relation and no aggressiveness until a test says so. Those that
// end last ten rounds, and no offer locks the next.
class DiplomacyWorld : public TestWorld {
public:
  explicit DiplomacyWorld(std::initializer_list<std::string_view> rows) : TestWorld(rows, PlainData()) {}

  ContractTemplate& Rules(ContractKind kind) { return Data.Contracts[static_cast<int>(kind)]; }
  Diplomacy& Of(char nation) const { return (*this)[nation].Diplomacy; }

  Diplomacy::Message Send(ContractKind kind, char sender, char receiver) const {
    return Of(sender).Send(kind, (*this)[receiver]);
  }
  bool Share(ContractKind kind, char a, char b) const {
    return Of(a).HasActive(kind, (*this)[a], (*this)[b]);
  }
  float Relation(char a, char b) const { return World().Relations().GetRelation((*this)[a], (*this)[b]); }
  void SetRelation(char a, char b, float relation) const {
    World().Relations().SetRelation((*this)[a], (*this)[b], relation);
  }
  void Occupy(char occupier, std::initializer_list<int> columns) const {
    for (const int column : columns) World().SetProvinceController(At(column), &(*this)[occupier]);
  }
  Corps& AddArmy(char owner, Province& place, float organisation) const {
    Corps& corps = AddCorps(owner, place);
    corps.Divisions[0]->Organisation = organisation;
    return corps;
  }

  // Each province's owner as in the rows of the map, but in lower case while it is occupied.
  std::string Owners() const {
    std::string owners;
    for (const Province* province : World().Provinces()) {
      if (!owners.empty() && province->Index() % World().Width == 0) owners += '/';
      const char letter = province->OwnedBy()   ? province->OwnedBy()->UID()[0]
                          : province->IsWater() ? '~'
                                                : '.';
      owners +=
          province->OwnedBy() == province->ControlledBy() ? letter : static_cast<char>(letter - 'A' + 'a');
    }
    return owners;
  }

private:
  static GameData PlainData() {
    GameData data = QuietData();
    data.Settings.LockForDiplomaticActions = 0;
    data.TemplateNation.Aggressiveness = 0;
    for (ContractTemplate& contract : data.Contracts) {
      const ContractKind kind = contract.Kind;
      contract.Infinite = kind == ContractKind::War || kind == ContractKind::Alliance;
      contract.Duration = contract.Infinite ? 0 : 10;
      contract.Singleton = kind == ContractKind::Alliance;
      contract.AggroForSender = 0;
      contract.RelationPlusWhenAccept = contract.RelationPlusWhenRefuse = contract.RelationPlusWhenCancel = 0;
    }
    return data;
  }
};

// The nations' letters, in the list's order.
template <typename Nations>
std::string Letters(const Nations& nations) {
  std::string letters;
  for (const Nation* nation : nations) letters += nation->UID();
  return letters;
}

}  // namespace hexfront
