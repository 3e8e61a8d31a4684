/*
 * Keeps one view per province and counts the visible changes to them. Setters write through
 * Change, which raises the revision just when a value differs, so a caller can compare revisions
 * to see whether the ground must be painted again. Selection fades and stale borders are not
 * handled at once but wait for Advance, which has to run each frame.
 */
#include "mapview/ground/ProvinceViews.h"

#include <algorithm>

#include "base/Lists.h"
#include "mapview/Geometry.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float SelectedShade = 0.66f;
constexpr float JustDeselectedShade = 0.75f;
constexpr float FadePerSecond = 0.77f;

ProvinceView MakeView(Province& province, const MapStyle& style, Random& random) {
  const TerrainStyle& terrain = style.Terrain(province.Terrain().Kind);
  ProvinceView view{
      .Position = province.Position,
      .Record = &province,
      .TerrainSprite = &random.Pick(terrain.Sprites[province.ScaleLevel]),
      .HasShadow = !province.IsWater() && std::ranges::any_of(province.Neighbours, &Province::IsWater)};
  if (terrain.Extras) view.Decorations = ScatterDecorations(*terrain.Extras, province.ScaleLevel, random);
  return view;
}

}  // namespace

ProvinceViews::ProvinceViews(WorldController& world, const MapStyle& style, Random& random) : style(style) {
  // The drawing order and the fading list point into this vector, so it must not reallocate.
  views.reserve(world.Provinces().size());
  for (Province* province : world.Provinces()) {
    // Views are looked up by Province::Index, so the world has to list its provinces in that
    // order.
    drawingOrder.push_back(&views.emplace_back(MakeView(*province, style, random)));
    UpdateStrips(*province, true);
  }
  std::ranges::stable_sort(drawingOrder, std::greater{},
                           [](const ProvinceView* view) { return view->Position.y; });
}

template <typename T>
void ProvinceViews::Change(T& state, const T& value) {
  if (state == value) return;
  state = value;
  ++revision;
}

const ProvinceView& ProvinceViews::operator[](const Province& province) const {
  return views[province.Index()];
}

Province* ProvinceViews::PickAt(Vec2 point) const {
  for (const ProvinceView& view : views) {
    // The cheap test of height spares most provinces the exact collider test.
    if (std::abs(view.Position.y - point.y) < CellWidth && IsOnCollider(*view.Record, point))
      return view.Record;
  }
  return nullptr;
}

void ProvinceViews::SetColor(const Province& province, Color color) {
  Change(ViewOf(province).BaseColor, color.WithAlpha(1));
}

void ProvinceViews::UpdateColor(const Province& province) {
  const Color color = province.OwnedBy() ? province.OwnedBy()->NationColor : colors::White;
  // Fog is mixed into the stored colour here, so SetFogged has to come before this call, and a
  // change of fog alone leaves the colour as it was.
  SetColor(province, ViewOf(province).UnderFog(color));
}

void ProvinceViews::SetFogged(const Province& province, bool fogged) {
  Change(ViewOf(province).Fogged, fogged);
}

void ProvinceViews::UpdateStrips(const Province& province, bool allowed) {
  const Nation* controller = province.ControlledBy();
  // Unowned land under a controller counts as occupied too.
  const bool shown = allowed && controller && controller != province.OwnedBy();
  Change(ViewOf(province).Strips, shown ? std::optional(controller->NationColor) : std::nullopt);
}

void ProvinceViews::UpdateIcons(const Province& province) {
  // The icons' amounts are read from the province while painting, so raising the revision is
  // enough.
  if (ViewOf(province).ShowsResources) ++revision;
}

void ProvinceViews::SwitchEcoView(bool on, const Nation* nation) {
  if (on == ecoViewOn) return;
  ecoViewOn = on;
  for (ProvinceView& view : views) {
    if (!nation || view.Record->OwnedBy() == nation) Change(view.ShowsResources, on);
  }
}

void ProvinceViews::SetPlanesBare(bool bare) {
  Change(planesBare, bare);
}

const MapPicture& ProvinceViews::GetSprite(const ProvinceView& view) const {
  const bool bare = planesBare && view.Record->Terrain().Kind == TerrainKind::Plane;
  return bare ? style.StandardSprite[view.Record->ScaleLevel] : *view.TerrainSprite;
}

void ProvinceViews::Select(Province* province) {
  // The old selection brightens from 0.75 while the new one darkens from 1. Selecting the same
  // province again starts its darkening over, as the second call overwrites the first.
  if (selected) StartFade(*selected, JustDeselectedShade);
  Change(selected, province);
  if (selected) StartFade(*selected, 1);
}

void ProvinceViews::Advance(float frameTime) {
  FadeSelection(frameTime);
  if (!bordersAreStale) return;
  // Clearing the flag through Change also raises the revision, which the direct assignment of the
  // borders below would not do.
  Change(bordersAreStale, false);
  for (ProvinceView& view : views) view.Borders = GetBorderPositions(*view.Record);
}

ProvinceView& ProvinceViews::ViewOf(const Province& province) {
  return views[province.Index()];
}

void ProvinceViews::FadeSelection(float frameTime) {
  // Darkening from 1 to 0.66 takes 0.34 / 0.77, about 0.44 seconds; brightening from 0.75 takes
  // about 0.32.
  std::erase_if(fading, [&](ProvinceView* view) {
    const bool darkens = view->Record == selected;
    const float step = (darkens ? -FadePerSecond : FadePerSecond) * frameTime;
    Change(view->ColorChanger, std::clamp(view->ColorChanger + step, SelectedShade, 1.0f));
    // The exact comparison works because clamp returns the bound itself once a step reaches or
    // passes it.
    return view->ColorChanger == (darkens ? SelectedShade : 1);
  });
}

void ProvinceViews::StartFade(const Province& province, float from) {
  ProvinceView& view = ViewOf(province);
  view.ColorChanger = from;
  // A view listed twice would fade at double speed.
  if (!Contains(fading, &view)) fading.push_back(&view);
}

}  // namespace hexfront
