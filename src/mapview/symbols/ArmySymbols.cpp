#include "mapview/symbols/ArmySymbols.h"

#include <algorithm>
#include <numbers>
#include <set>

#include "base/Lists.h"
#include "mapview/Geometry.h"
#include "mapview/MapPainter.h"
#include "mapview/ground/ProvinceViews.h"
#include "rules/military/Corps.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float SymbolReach = 0.4f;
constexpr float GlidesPerSecond = 2;
// From the middle of a row of symbols to its lower right end.
constexpr Vec2 HalfDiagonal = Vec2{1, -1} * (0.075f / std::numbers::sqrt2_v<float>);

void SpreadAlongDiagonal(std::vector<ArmySymbol>& row) {
  for (std::size_t k = 0; k < row.size(); ++k) {
    row[k].Offset =
        Lerp(-HalfDiagonal, HalfDiagonal, static_cast<float>(k) / static_cast<float>(row.size() - 1));
  }
}

}  // namespace

ArmySymbols::ArmySymbols(const WorldController& world, const ProvinceViews& provinces,
                         const ArmySymbolStyle& style, Graphics& graphics)
    : world(world),
      provinces(provinces),
      style(style),
      graphics(graphics),
      symbols(world.Provinces().size()),
      preparedRound(world.Round) {}

void ArmySymbols::UpdateArmySymbol(const Province& province) {
  symbols[province.Index()].reset();
}

const std::vector<ArmySymbol>& ArmySymbols::In(const Province& province) {
  auto& known = symbols[province.Index()];
  if (!known) {
    std::vector<const Corps*> shown;
    for (const Corps* corps : province.GetCorps()) {
      if (!provinces[province].Fogged && !underWay.contains(corps)) shown.push_back(corps);
    }
    known = Arrange(shown, province.MainCorps());
  }
  return *known;
}

void ArmySymbols::NotePlaced(const Corps& corps) {
  placed[&corps] = &corps.GetPlace();
}

void ArmySymbols::PrepareGlide() {
  if (preparedRound == world.Round) return;
  preparedRound = world.Round;
  underWay.clear();
  gliders.clear();
  // Of several corps that made the same step only the first glides, showing its own figures; the others
  // stand at the end of the step at once.
  std::set<std::pair<int, int>> steps;
  for (const auto& corps : world.CorpsList()) {
    if (!Glides(*corps)) continue;
    const Province& from = *corps->OldPlace;
    const Province& to = corps->GetPlace();
    if (!steps.insert({from.Index(), to.Index()}).second) continue;
    underWay.insert(corps.get());
    gliders.push_back({ArmySymbol::Of(*corps, style, graphics), from.Position, to.Position});
  }
  progress = 0;
  placed.clear();
  ForgetAllSymbols();
}

bool ArmySymbols::AdvanceGlide(float frameTime) {
  progress += GlidesPerSecond * frameTime;
  if (progress < 1 && !gliders.empty()) return true;
  gliders.clear();
  underWay.clear();
  ForgetAllSymbols();
  return false;
}

std::vector<ArmySymbols::Shown> ArmySymbols::SeenBy(const MapPainter& painter) {
  std::vector<Shown> seen;
  for (const ProvinceView* view : provinces.InDrawingOrder()) {
    if (view->Fogged || !painter.Sees(view->Position, SymbolReach)) continue;
    for (const ArmySymbol& symbol : In(*view->Record))
      seen.push_back({&symbol, view->Position + symbol.Offset});
  }
  for (const Glider& glider : gliders) {
    const Vec2 position = glider.Position(progress);
    if (painter.Sees(position, SymbolReach)) seen.push_back({&glider.Symbol, position});
  }
  return seen;
}

// The rules choose the main corps before they bring the first corps of every other nation forward, the one
// found last foremost, so once they have chosen, these stand in the province as they stand in the row. Where
// the rules have not chosen among the corps shown, the row is laid out as the rules would lay it out now.
std::vector<ArmySymbol> ArmySymbols::Arrange(const std::vector<const Corps*>& corpsHere,
                                             const Corps* chosen) const {
  if (corpsHere.empty()) return {};
  const bool broughtForward = chosen && Contains(corpsHere, chosen);
  const Corps& mainCorps = broughtForward ? *chosen : FindMainCorps(corpsHere);
  ArmySymbol total = ArmySymbol::Of(mainCorps, style, graphics);
  total.Divisions = 0;
  total.Bar = 0;

  std::vector<ArmySymbol> row;
  OrderedSet<const Nation*> nations{&mainCorps.OwnedBy()};
  for (const Corps* corps : corpsHere) {
    total.Divisions += Count(corps->Divisions);
    total.Bar += corps->GetOrgPercent() / static_cast<float>(corpsHere.size());
    if (!nations.Add(&corps->OwnedBy())) continue;
    row.insert(broughtForward ? row.end() : row.begin(), ArmySymbol::Of(*corps, style, graphics))
        ->DataVisible = false;
  }
  row.push_back(total);
  if (row.size() > 1) SpreadAlongDiagonal(row);
  return row;
}

// A step into or out of the fog, or across the seam of a wrapping map, is a jump.
bool ArmySymbols::Glides(const Corps& corps) const {
  const Province& from = *corps.OldPlace;
  const Province& to = corps.GetPlace();
  if (&from == &to || provinces[from].Fogged || provinces[to].Fogged) return false;
  if (const auto entry = placed.find(&corps); entry != placed.end() && entry->second == &to) return false;
  const bool merged = from.ScaleLevel == 1 || to.ScaleLevel == 1;
  return AreWithin(from.Position, to.Position, merged ? 2 * CellWidth : CellWidth);
}

void ArmySymbols::ForgetAllSymbols() {
  std::ranges::fill(symbols, std::nullopt);
}

}  // namespace hexfront
