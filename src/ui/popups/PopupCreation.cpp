// The creation of the dialogs and menus. It stands apart from the stack, which knows none of them.

#include "ui/menus/PopupMainmenu.h"
#include "ui/menus/PopupNewGame.h"
#include "ui/menus/army/PopupCommand.h"
#include "ui/menus/army/PopupSplitCorps.h"
#include "ui/menus/diplomacy/PopupContractRequest.h"
#include "ui/menus/diplomacy/PopupDiplomacy.h"
#include "ui/menus/diplomacy/PopupPeace.h"
#include "ui/menus/economy/PopupEnhancements.h"
#include "ui/menus/economy/PopupIndustry.h"
#include "ui/menus/economy/PopupProduction.h"
#include "ui/menus/economy/PopupResearch.h"
#include "ui/menus/market/PopupMarket.h"
#include "ui/menus/market/PopupOfferBuy.h"
#include "ui/menus/market/PopupOfferCreate.h"
#include "ui/menus/statistics/PopupStats.h"
#include "ui/popups/Can_Popups_Code.h"
#include "ui/popups/PopupAdvice.h"
#include "ui/popups/PopupPrivacy.h"
#include "ui/popups/PopupYesNo.h"

namespace hexfront {

PopupYesNo& Can_Popups_Code::CreatePopupYesNo(const std::string& title, const std::string& content) {
  // Open runs Show before Push, so the popup is filled by the time it joins the stack. The
  // reference lets the caller set YesClicked and NoClicked before the player answers.
  return Open<PopupYesNo>(title, content);
}

void Can_Popups_Code::CreatePopupAdvice(HelpAdvice& advice, const std::string& title) {
  Open<PopupAdvice>(advice, title);
}

void Can_Popups_Code::CreatePopupPrivacy() {
  // The constructor already fills this popup. It has no Show, which Open would call, so it is
  // pushed directly.
  Push(std::make_unique<PopupPrivacy>(game));
}

void Can_Popups_Code::CreatePopupMainmenu() {
  // Pushed directly as well, so no Show is called on this path. Push itself hides nothing beneath;
  // that is left to ShowTop, which runs on every frame.
  Push(std::make_unique<PopupMainmenu>(game));
}

void Can_Popups_Code::CreatePopupNewGame(bool scenario) {
  Open<PopupNewGame>(scenario);
}

void Can_Popups_Code::CreatePopupIndustry(Nation& nation) {
  Open<PopupIndustry>(nation);
}

void Can_Popups_Code::CreatePopupResearch(Nation& nation) {
  Open<PopupResearch>(nation);
}

void Can_Popups_Code::CreatePopupProduction(Nation& nation) {
  Open<PopupProduction>(nation);
}

void Can_Popups_Code::CreatePopupEnhancements(Province& province) {
  Open<PopupEnhancements>(province);
}

void Can_Popups_Code::CreatePopupMarket(Nation& nation) {
  Open<PopupMarket>(nation);
}

void Can_Popups_Code::CreatePopupCreateOffer(Nation& nation, MarketOffer* offer) {
  // The offer is handed on as a pointer because null is a valid value here: it asks for a new
  // offer.
  Open<PopupOfferCreate>(nation, offer);
}

void Can_Popups_Code::CreatePopupBuyOffer(Nation& nation, MarketOffer& offer) {
  // Buying needs an existing offer, hence a reference where the method above takes a pointer.
  Open<PopupOfferBuy>(nation, offer);
}

void Can_Popups_Code::CreatePopupDiplomacy(Nation* preselected) {
  Open<PopupDiplomacy>(preselected);
}

void Can_Popups_Code::CreatePopupRequest(const std::shared_ptr<DiplomaticMessage>& request) {
  // The shared pointer itself is forwarded, not the message, so Show can take a share in its
  // ownership.
  Open<PopupContractRequest>(request);
}

void Can_Popups_Code::CreatePopupPeace(Nation& target) {
  Open<PopupPeace>(target);
}

void Can_Popups_Code::CreatePopupCommand() {
  // Without arguments, Open still calls Show, just with an empty list.
  Open<PopupCommand>();
}

void Can_Popups_Code::CreatePopupSplitCorps(Corps& corps) {
  Open<PopupSplitCorps>(corps);
}

void Can_Popups_Code::CreatePopupStats(bool globalMode, bool quitAfterClosed) {
  Open<PopupStats>(globalMode, quitAfterClosed);
}

}  // namespace hexfront
