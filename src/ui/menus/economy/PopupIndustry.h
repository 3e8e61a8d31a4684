#pragma once

#include <array>

#include "base/Pulse.h"
#include "rules/economy/SliderCoupling.h"
#include "ui/menus/FullscreenMenu.h"

namespace hexfront {

class Nation;

// Splits the nation's industry points between civil economy, supplies and production, with three sliders of
// which each moves the other two by the rules of the slider coupling. Every move takes effect at once.
class PopupIndustry final : public FullscreenMenu {
public:
  explicit PopupIndustry(Game& game);

  // Also releases the lock.
  void Show(Nation& shown);

private:
  // The card of one of the three uses of industry.
  struct Area {
    Widget& Card;
    IndustryUse Use;
    Slider& Share = Card.Get<Slider>("share");
    Button& Lock = Card.Get<Button>("lock");
    Label& Points = Card.Get<Label>("points");
  };

  void OnFrame(float frameTime) override;
  void UpdateWarnIcons();

  void Sliders_ValueChanged(const Area& changed);
  void BtnLock_Click(const Area& area);
  void Btn_Needed(const Area& area, float neededPoints);

  float ShareFor(float points) const;
  IndustryShares Positions() const;
  void ShowPositions(const IndustryShares& positions);
  void TakePositions(const IndustryShares& positions);
  void SetLockedSlider(std::optional<IndustryUse> use);

  void UpdateTextValues();
  void ShowPoints();
  void ShowRunningCosts();
  void ShowEfficiency(Widget& card, std::string_view lead, float points, float needed);

  const Area civilEco{Get("civil-economy"), IndustryUse::CivilEco};
  const Area supplies{Get("supplies"), IndustryUse::Supplies};
  const Area production{Get("production"), IndustryUse::Production};
  const std::array<const Area*, 3> areas{&civilEco, &supplies, &production};
  Widget& warnIconSupplies = supplies.Card.Get("warning");
  Widget& warnIconProduction = production.Card.Get("warning");

  Nation* nation = nullptr;
  // The lock and the cap of the supplies slider.
  SliderCoupling coupling;
  float neededSuppliesIP = 0;
  float neededProductionIP = 0;
  Pulse pulse{.Value = 1};
};

}  // namespace hexfront
