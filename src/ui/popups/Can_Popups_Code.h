#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class Corps;
class MarketOffer;
class Nation;
class PopupInfo;
class PopupYesNo;
class Province;
struct DiplomaticMessage;
struct HelpAdvice;

// The layer of the popups. It makes every kind of them, keeps the open ones in a stack whose last is the top,
// and parks the information that a round wants shown only at its end. While a popup is open, the layer keeps
// every input from what lies beneath it; among the popups, each one shown takes what lands on it.
class Can_Popups_Code final : public Widget {
public:
  Can_Popups_Code(Game& game, Interface& interface) : Widget(interface), game(game) {}

  // With `showLater` the popup waits for EnableHiddenPopups.
  PopupInfo& CreatePopupInfo(const std::string& title, const std::string& content, bool showLater = false,
                             const std::vector<Nation*>& nations = {});
  PopupYesNo& CreatePopupYesNo(const std::string& title, const std::string& content);
  // An empty message reads "Loading...". Wait a frame before the long work, so that the popup is seen.
  void CreatePopupLoading(const std::string& message, bool small);
  void CreatePopupAdvice(HelpAdvice& advice, const std::string& title);
  void CreatePopupPrivacy();
  void CreatePopupMainmenu();
  void CreatePopupNewGame(bool scenario);

  void CreatePopupIndustry(Nation& nation);
  void CreatePopupResearch(Nation& nation);
  void CreatePopupProduction(Nation& nation);
  void CreatePopupEnhancements(Province& province);

  void CreatePopupMarket(Nation& nation);
  // Without an offer it makes a new one.
  void CreatePopupCreateOffer(Nation& nation, MarketOffer* offer);
  void CreatePopupBuyOffer(Nation& nation, MarketOffer& offer);

  void CreatePopupDiplomacy(Nation* preselected);
  void CreatePopupRequest(const std::shared_ptr<DiplomaticMessage>& request);
  void CreatePopupPeace(Nation& target);

  void CreatePopupCommand();
  void CreatePopupSplitCorps(Corps& corps);
  void CreatePopupStats(bool globalMode, bool quitAfterClosed);

  // Makes a popup, hands the arguments to its Show, and puts it on top.
  template <typename T, typename... Args>
  T& Open(Args&&... args) {
    auto popup = std::make_unique<T>(game);
    T& opened = *popup;
    opened.Show(std::forward<Args>(args)...);
    Push(std::move(popup));
    return opened;
  }

  void ClosePopupLoading();
  // The parked popups join the stack. They are shown one at a time, the latest first.
  void EnableHiddenPopups();
  // The parked ones too.
  void CloseAll();

  // Parked popups do not count.
  bool HasActivePopups() const { return !activePopups.empty(); }
  bool HasActiveFullscreenPopup() const;
  const std::vector<PopupGeneral*>& ActivePopups() const { return activePopups; }
  PopupGeneral* Top() const { return activePopups.empty() ? nullptr : activePopups.back(); }
  // The topmost open popup of that kind.
  template <typename T>
  T* Find() const {
    for (PopupGeneral* popup : std::views::reverse(activePopups)) {
      if (auto* found = dynamic_cast<T*>(popup)) return found;
    }
    return nullptr;
  }

private:
  friend class PopupGeneral;

  void Push(std::unique_ptr<PopupGeneral> popup);
  void Remove(const PopupGeneral& popup);
  void ShowTop();

  void OnFrame(float /*frameTime*/) override { ShowTop(); }
  void PaintContent(Painter& painter) override;

  Game& game;
  std::vector<PopupGeneral*> activePopups;
  std::vector<std::unique_ptr<PopupGeneral>> hiddenPopups;
};

}  // namespace hexfront
