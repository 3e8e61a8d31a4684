#include "mapview/ground/GroundPainter.h"

#include <algorithm>

#include "mapview/MapPainter.h"
#include "mapview/ground/ProvinceViews.h"
#include "world/Province.h"

namespace hexfront {
namespace {

// Nothing that belongs to a province reaches further from its position.
constexpr float ProvinceReach = 0.65f;

// Decorations fade in between these zoom levels, in pixels per world unit. Smaller, they would be mere noise.
constexpr float DecorationsAppear = 55;
constexpr float DecorationsWhole = 75;
// Further out than this, lines keep their width in pixels, so that they never thin away.
constexpr float ThinnestLinesAt = 65;

constexpr float IconSpacing = 0.08f;
// For one to five icons, in steps of the spacing.
constexpr Vec2 IconPlaces[5][5] = {{{0, 0}},
                                   {{0, 1}, {0, -1}},
                                   {{-1, 1}, {1, 1}, {0, -1}},
                                   {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
                                   {{-1, 1}, {1, 1}, {-2, -1}, {0, -1}, {2, -1}}};

bool HasIcon(const Resource& resource) {
  const bool isBuilding = resource.Kind() == ResourceKind::Industry || resource.Kind() == ResourceKind::CS;
  return resource.ProductionPerRound > 0 || (isBuilding && resource.Amount > 0);
}

}  // namespace

GroundPainter::GroundPainter(const MapPainter& painter, const ProvinceViews& provinces, const MapStyle& style)
    : painter(painter), provinces(provinces), style(style) {
  for (const ProvinceView* view : provinces.InDrawingOrder()) {
    if (painter.Sees(view->Position, ProvinceReach)) (view->Record->IsWater() ? water : land).push_back(view);
  }
}

void GroundPainter::Paint() const {
  painter.Canvas().Draw(*style.Backdrop, painter.Canvas().Clip());
  PaintTerrain(water);
  PaintDecorations(water);
  PaintShadows();
  PaintTerrain(land);
  PaintDecorations(land);
  PaintStrips();
  PaintBorders(true);
  PaintBorders(false);
  PaintSelection();
  for (const ProvinceView* view : land) {
    if (view->ShowsResources) PaintResourceIcons(*view);
  }
}

Color GroundPainter::TintOf(const ProvinceView& view) const {
  return view.Record->IsWater() ? view.CurrentColor()
                                : Lerp(view.CurrentColor(), colors::White, style.AmbientLight);
}

void GroundPainter::PaintTerrain(const std::vector<const ProvinceView*>& views) const {
  for (const ProvinceView* view : views) {
    painter.Draw(provinces.GetSprite(*view), view->Position, TintOf(*view));
  }
}

// The shallows are as dark as the water that they lie in, be it fogged or greyed out by a map mode.
void GroundPainter::PaintShadows() const {
  for (const ProvinceView* view : land) {
    if (!view->HasShadow) continue;
    float shade = 1;
    for (const Province* neighbour : view->Record->Neighbours) {
      if (neighbour->IsWater()) shade = std::min(shade, provinces[*neighbour].BaseColor.g);
    }
    painter.Draw(style.Shadow[view->Record->ScaleLevel], view->Position, {shade, shade, shade, 1});
  }
}

void GroundPainter::PaintDecorations(const std::vector<const ProvinceView*>& views) const {
  const float opacity =
      (painter.PixelsPerUnit() - DecorationsAppear) / (DecorationsWhole - DecorationsAppear);
  if (opacity <= 0) return;
  for (const ProvinceView* view : views) {
    for (const Decoration& decoration : view->Decorations) {
      painter.Draw(*decoration.Sprite, view->Position + decoration.Offset,
                   TintOf(*view).WithAlpha(std::min(opacity, 1.0f)), decoration.Stretch);
    }
  }
}

void GroundPainter::PaintStrips() const {
  for (const ProvinceView* view : land) {
    if (view->Strips)
      painter.Draw(style.StripsSprite[view->Record->ScaleLevel], view->Position,
                   view->UnderFog(*view->Strips));
  }
}

void GroundPainter::PaintBorders(bool coasts) const {
  for (const ProvinceView* view : land) {
    for (const BorderSegment& segment : view->Borders) {
      if (segment.IsCoast == coasts)
        PaintSegment(style.BorderSprite, *view, segment, view->UnderFog(segment.Tint));
    }
  }
}

// An army symbol hides most of its province's darkening, so the selection is outlined as well.
void GroundPainter::PaintSelection() const {
  const Province* selected = provinces.Selected();
  if (!selected) return;
  for (const BorderSegment& segment : GetOutline(*selected)) {
    PaintSegment(style.SelectionSprite, provinces[*selected], segment, colors::White);
  }
}

void GroundPainter::PaintSegment(const MapPicture& sprite, const ProvinceView& view,
                                 const BorderSegment& segment, Color tint) const {
  const float width = std::max(1.0f, ThinnestLinesAt / painter.PixelsPerUnit());
  painter.DrawTurned(sprite, view.Position + segment.Offset, segment.Direction, tint,
                     {width, segment.Length});
}

void GroundPainter::PaintResourceIcons(const ProvinceView& view) const {
  const auto isShown = [&](const ResourceIcon& icon) { return HasIcon(view.Record->GetResource(icon.Kind)); };
  const auto count = std::ranges::count_if(style.ResourceIcons, isShown);
  int place = 0;
  for (const ResourceIcon& icon : style.ResourceIcons) {
    if (isShown(icon))
      painter.Draw(icon.Sprite, view.Position + IconPlaces[count - 1][place++] * IconSpacing);
  }
}

}  // namespace hexfront
