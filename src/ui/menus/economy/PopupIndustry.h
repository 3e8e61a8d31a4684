#pragma once

#include <array>

#include "base/Pulse.h"
#include "ui/menus/FullscreenMenu.h"

namespace hexfront {

class Nation;

// Splits the nation's industry points between civil economy, supplies and production, with three sliders of
// which each moves the other two. Every move takes effect at once.
class PopupIndustry final : public FullscreenMenu {
public:
  explicit PopupIndustry(Game& game);

  // Also releases the lock.
  void Show(Nation& shown);

private:
  // The card of one of the three uses of industry.
  struct Area {
    Widget& Card;
    Slider& Share = Card.Get<Slider>("share");
    Button& Lock = Card.Get<Button>("lock");
    Label& Points = Card.Get<Label>("points");
  };

  void OnFrame(float frameTime) override;
  void UpdateWarnIcons();

  void Sliders_ValueChanged(Slider& changed);
  void BtnLock_Click(const Area& area);
  void Btn_Supplies_Needed();
  void Btn_Production_Needed();

  float ShareFor(float points) const;
  void MoveToNeeded(Slider& slider, float points, Slider& other, float otherPoints);
  void KeepTheOtherNeed(Slider& slider, Slider& other, float otherKept);
  void Couple(Slider& changed);
  void StoreShares();
  void SetLockedSlider(const Slider* slider);

  void UpdateTextValues();
  void ShowPoints();
  void ShowRunningCosts();
  void ShowEfficiency(Widget& card, std::string_view lead, float points, float needed);

  const Area civilEco{Get("civil-economy")};
  const Area supplies{Get("supplies")};
  const Area production{Get("production")};
  const std::array<const Area*, 3> areas{&civilEco, &supplies, &production};
  Widget& warnIconSupplies = supplies.Card.Get("warning");
  Widget& warnIconProduction = production.Card.Get("warning");

  Nation* nation = nullptr;
  const Slider* lockedSlider = nullptr;
  // The menu itself is moving the sliders, so they are not to move each other.
  bool slidersLocked = false;
  // An army has no use for more supplies than it needs.
  float maxSupplySliderValue = 0;
  float neededSuppliesIP = 0;
  float neededProductionIP = 0;
  Pulse pulse{.Value = 1};
};

}  // namespace hexfront
