#pragma once

#include "ui/menus/AmountPicker.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class Nation;
struct PeaceTerms;

// Composes a peace offer to an enemy: a white peace, an annexation, or demands that the war score must cover.
class PopupPeace final : public PopupGeneral {
public:
  explicit PopupPeace(Game& game);

  void Show(Nation& enemy);

private:
  void UpdateRequiredScore();
  PeaceTerms Conditions() const;
  int GetRequiredScore() const;

  void WhitePeace_Click();
  void Annex_Click();
  void Send_Click();
  void BtnCancel_Click() { Close(); }
  void Send(const PeaceTerms& terms);

  Nation* target = nullptr;
  int warScore = 0;
  AmountPicker takeResources{Get("resources"), /*decimals=*/0, [this] { UpdateRequiredScore(); }};
  AmountPicker claimProvinces{Get("claims"), /*decimals=*/0, [this] { UpdateRequiredScore(); }};
};

}  // namespace hexfront
