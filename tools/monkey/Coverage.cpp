/*
 * Counts popups by their class and events by their name, and prints both. The table below ties the
 * counting together: CountPopup looks up the row of a popup, HasSeenEveryPopup compares the names
 * counted so far with the number of rows, and Print walks the rows, so that a popup never seen is
 * listed with 0. A popup class without a row makes CountPopup throw, so a new one needs its row
 * here.
 */
#include "monkey/Coverage.h"

#include <typeinfo>

#include "base/Error.h"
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
#include "ui/popups/PopupAdvice.h"
#include "ui/popups/PopupInfo.h"
#include "ui/popups/PopupLoading.h"
#include "ui/popups/PopupPrivacy.h"
#include "ui/popups/PopupYesNo.h"

namespace hexfront {
namespace {

struct PopupKind {
  std::string_view Name;
  const std::type_info& Type;
};

// The names are the keys of the counts and must differ. Two rows with the same name would share
// one count, and HasSeenEveryPopup could never become true.
constexpr PopupKind PopupKinds[] = {
    {"main menu", typeid(PopupMainmenu)},
    {"new game", typeid(PopupNewGame)},
    {"orders", typeid(PopupCommand)},
    {"split corps", typeid(PopupSplitCorps)},
    {"request", typeid(PopupContractRequest)},
    {"diplomacy", typeid(PopupDiplomacy)},
    {"peace", typeid(PopupPeace)},
    {"enhancements", typeid(PopupEnhancements)},
    {"industry", typeid(PopupIndustry)},
    {"production", typeid(PopupProduction)},
    {"research", typeid(PopupResearch)},
    {"market", typeid(PopupMarket)},
    {"buy offer", typeid(PopupOfferBuy)},
    {"create offer", typeid(PopupOfferCreate)},
    {"statistics", typeid(PopupStats)},
    {"advice", typeid(PopupAdvice)},
    {"information", typeid(PopupInfo)},
    {"loading", typeid(PopupLoading)},
    {"privacy", typeid(PopupPrivacy)},
    {"yes or no", typeid(PopupYesNo)},
};

}  // namespace

void Coverage::CountPopup(const PopupGeneral& popup) {
  // typeid looks at the actual class behind the reference and matches it exactly; a class derived
  // from one in the table needs a row of its own.
  const PopupKind* kind =
      std::ranges::find_if(PopupKinds, [&](const PopupKind& known) { return known.Type == typeid(popup); });
  if (kind == std::end(PopupKinds)) throw Error("{} is not in the table of popups", typeid(popup).name());
  ++popups[kind->Name];
}

bool Coverage::HasSeenEveryPopup() const {
  // An entry appears only when a popup is counted, and its name always comes from the table, so
  // equal sizes mean that no row is left out.
  return popups.size() == std::size(PopupKinds);
}

void Coverage::Print() const {
  fmt::print("{:7} inputs\n", Inputs);
  for (const auto& [name, count] : events) fmt::print("{:7} {}\n", count, name);
  fmt::print("Times that each popup came to the top:\n");
  for (const PopupKind& kind : PopupKinds) {
    fmt::print("{:7} {}\n", popups.contains(kind.Name) ? popups.at(kind.Name) : 0, kind.Name);
  }
}

}  // namespace hexfront
