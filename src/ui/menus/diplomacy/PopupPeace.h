#pragma once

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
  // A whole number from 0 to a limit, which is typed or set with a slider.
  struct Demand {
    int Amount() const;

    NumberField& Field;
    Slider& Knob;
    int Limit = 0;
  };

  void Bind(Demand& demand, int limit);
  void SetAmount(Demand& demand, int amount);
  void UpdateRequiredScore();
  PeaceTerms Conditions() const;
  int GetRequiredScore() const;

  void WhitePeace_Click();
  void Annex_Click();
  void Send_Click();
  void Send(const PeaceTerms& terms);

  Nation* target = nullptr;
  int warScore = 0;
  Demand takeResources{Get<NumberField>("resources/amount"), Get<Slider>("resources/slider")};
  Demand claimProvinces{Get<NumberField>("claims/amount"), Get<Slider>("claims/slider")};
};

}  // namespace hexfront
