/*
 * Writes a nation's stocks and flag into the panel, and passes the refresh on to the request list,
 * the missile panel and the badges. Show can be called repeatedly: it overwrites the labels and
 * adds request rows only where they are missing.
 */
#include "ui/hud/Panel_Nation_Code.h"

#include "base/Numbers.h"
#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "rules/military/Division.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/hud/Figures.h"
#include "ui/hud/Panel_ICBMs.h"
#include "ui/hud/Panel_Requests.h"
#include "ui/hud/RequestEntry.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

constexpr std::string_view PlaceAllText = "Place all divisions";

struct StockRow {
  ResourceKind Kind;
  std::string_view Id;
};

// Couples each resource with the id of its row. The constructor and ShowResources both walk this
// table, so a new entry needs a row with a hint and an amount and, unless it is Industry, a rate.
constexpr StockRow StockRows[] = {
    {ResourceKind::Industry, "stock-industry"}, {ResourceKind::Metal, "stock-metal"},
    {ResourceKind::Oil, "stock-oil"},           {ResourceKind::Material, "stock-material"},
    {ResourceKind::Money, "stock-money"},       {ResourceKind::Manpower, "stock-manpower"},
};

}  // namespace

Panel_Nation_Code::Panel_Nation_Code(Game& game) : View(game.GetInterface(), "hud/nation"), game(game) {
  Get<Button>("home").Clicked = [this] { Flag_Click(); };
  for (const StockRow& stock : StockRows) {
    auto& row = Get<Button>(stock.Id);
    row.Clicked = [&game, &row] { game.Tooltips().CreateTooltip2(row.Get<Label>("hint").Text()); };
  }
}

// The missile panel takes no nation and counts for the played one, so the two agree only if that
// nation is passed here.
void Panel_Nation_Code::Show(const Nation& nation) {
  ShowResources(nation);
  ShowFlag(nationImg, nation);
  UpdateDivisionRequests(nation);
  game.Hud().ICBMs().ShowIfArmed();
  game.Hud().UpdateBadges();
}

void Panel_Nation_Code::ShowResources(const Nation& nation) {
  for (const auto& [kind, id] : StockRows) {
    const Resource& resource = nation.GetResource(kind);
    Widget& row = Get(id);
    auto& amount = row.Get<Label>("amount");
    if (kind == ResourceKind::Industry) {
      amount.SetText(FixedText(resource.Amount, 1));
      amount.SetColor(ThemeColor("good"));
    } else {
      const float rate = resource.ProductionPerRound;
      // The stock is passed with its rate as the figure to judge by: a stock of 120 that shrinks
      // by 3 goes in with -3, not with 120.
      ShowFigure(amount, FixedText(resource.Amount, 1), rate);
      ShowFigure(row.Get<Label>("rate"), FixedText(rate, 1), rate);
    }
  }
}

void Panel_Nation_Code::UpdateDivisionRequests(const Nation& nation) {
  Panel_Requests& requests = game.Hud().Requests();
  const auto& waiting = nation.Production.PlacableDivisions;

  // The row is found again by its caption, so the same constant has to serve for creating and
  // searching. It exists from two waiting divisions on; when the number falls to one, it is
  // destroyed.
  RequestEntry* placeAll = requests.GetRequestByText(PlaceAllText);
  if (waiting.size() > 1 && !placeAll) {
    requests.CreateEntry().LinkClick(PlaceAllText, [this] { PlaceAll_Click(); });
  } else if (waiting.size() <= 1 && placeAll) {
    placeAll->Destroy();
  }

  // This loop only adds. A row goes when it is tapped, when its division is gone or when the
  // division rows are cleared, and comes back here if the division is still waiting.
  for (const auto& division : waiting) {
    if (!requests.EntryExists(*division)) requests.CreateEntry(*division);
  }
}

void Panel_Nation_Code::PlaceAll_Click() {
  // If the map does not begin placing, the rows of the single divisions stay, so they can still be
  // tapped one by one.
  if (game.Map().BeginPlacingAll()) game.Hud().Requests().ClearDivisionEntries();
}

void Panel_Nation_Code::Flag_Click() {
  game.Map().GetMainCamera().CenterCameraOn(game.PlayedNation());
}

}  // namespace hexfront
