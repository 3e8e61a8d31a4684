/*
 * Joins the drawn parts of one world with the map modes, the cameras and an observer, and takes
 * the requests that change what the map shows. One mode is current at a time: clicks and frames go
 * to it until SwitchMapmode names another. Requests about waypoints, the selection and moving
 * corps are passed on to the parts. Placing starts through EnterPlacingMode, which can refuse, and
 * only after it succeeds is the mode told what to place.
 */
#include "mapview/MapView.h"

#include "mapview/MapParts.h"
#include "mapview/WorldObserver.h"
#include "mapview/cameras/MainCamera.h"
#include "mapview/cameras/PreviewCamera.h"
#include "mapview/modes/MapmodeDiplomacy.h"
#include "mapview/modes/MapmodeICBM.h"
#include "mapview/modes/MapmodeNationPicking.h"
#include "mapview/modes/MapmodePlacing.h"
#include "mapview/modes/MapmodePolitical.h"
#include "platform/window/Application.h"
#include "rules/military/Division.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {

// The modes are built once and live as long as the map, so switching neither creates nor destroys
// one.
struct MapView::Mapmodes {
  explicit Mapmodes(MapView& map)
      : political(map), diplomacy(map), icbm(map), placing(map), nationPicking(map) {}

  Mapmode& operator[](MapmodeKind kind) {
    // The number of a MapmodeKind is the index, so this order must be the enum's.
    const std::array<Mapmode*, 5> all{&political, &diplomacy, &icbm, &placing, &nationPicking};
    return *all[static_cast<int>(kind)];
  }

  MapmodePolitical political;
  MapmodeDiplomacy diplomacy;
  MapmodeICBM icbm;
  MapmodePlacing placing;
  MapmodeNationPicking nationPicking;
};

MapView::MapView(WorldController& world, Application& application)
    : parts(std::make_unique<MapParts>(world, application.GetGraphics())),
      mapmodes(std::make_unique<Mapmodes>(*this)),
      observer(std::make_unique<WorldObserver>(*this)),
      mainCamera(&Create<MainCamera>(*this, application)),
      previewCamera(&Create<PreviewCamera>(*this, application)) {
  Nation* player = world.Player().Controlling();
  // The nation is null when the player controls none, and the mode is activated all the same.
  SwitchMapmode(MapmodeKind::Political, player);
  parts->Effects.ManageEmitters(parts->Provinces);
  parts->Advance(0);
  // Targets the nation already has when the map is built get their markers here.
  if (player) {
    for (const Province* target : player->ICBMTargets)
      parts->Effects.CreateICBMIcon(*target, player->NationColor);
  }
  CallEvery(MapEffects::TickTime, [this] { parts->Effects.Tick(); });
}

// Defined here because Mapmodes is complete only in this file, and unique_ptr needs the complete
// type to delete it.
MapView::~MapView() = default;

void MapView::SwitchMapmode(MapmodeKind mapmode, Nation* viewer, bool showTooltip) {
  // Set before Activate, so that anything it calls back already finds the new mode.
  currentMapmode = mapmode;
  Mapmode& mode = (*mapmodes)[mapmode];
  mode.Activate(viewer);
  if (showTooltip) Panels().ShowModeTooltip(mode.Tooltip());
}

void MapView::OnProvinceClick(Province& clicked) {
  (*mapmodes)[currentMapmode].OnProvinceClick(clicked);
}

bool MapView::BeginPlacing(Division& division) {
  if (!EnterPlacingMode(true)) return false;
  DeselectProvince();
  // The mode keeps the address, so the division must stay alive while it is being placed.
  mapmodes->placing.DivisionToPlace = &division;
  return true;
}

bool MapView::BeginPlacingAll() {
  if (!EnterPlacingMode(false)) return false;
  mapmodes->placing.PlaceAllMode = true;
  return true;
}

void MapView::SwitchEcoView(bool on, const Nation* nation) {
  parts->Provinces.SwitchEcoView(on, nation);
}

Province* MapView::SelectedProvince() const {
  return parts->Provinces.Selected();
}

void MapView::DeselectProvince() {
  parts->Provinces.Select(nullptr);
}

void MapView::CreateWaypoints(Corps& corps, bool destroyImmediately) {
  parts->Paths.Create(corps, destroyImmediately);
}

void MapView::RemoveWaypoints(const Corps& corps, bool destroyImmediately) {
  parts->Paths.Remove(&corps, destroyImmediately);
}

void MapView::RemoveAllWaypoints(bool destroyImmediately) {
  parts->Paths.Remove(nullptr, destroyImmediately);
}

void MapView::RefreshWaypoints() {
  parts->Paths.Refresh();
}

// The callback must not be empty, as calling an empty std::function throws. It runs once the glide
// reports its end, from within the routine's last step.
void MapView::AnimateCorpsMovements(std::function<void()> finished) {
  parts->Armies.PrepareGlide();
  StartRoutine([this, finished = std::move(finished)](float frameTime) {
    if (parts->Armies.AdvanceGlide(frameTime)) return true;
    finished();
    return false;
  });
}

void MapView::OnFrame(float frameTime) {
  // In the frame between a round and its glide, the corps must not flash up at their new places.
  if (parts->World.IsCalculating) parts->Armies.PrepareGlide();
  (*mapmodes)[currentMapmode].OnFrame(frameTime);
  // Comes after the mode's turn, so what the mode changes in the parts is advanced in the same
  // frame.
  parts->Advance(frameTime);
}

bool MapView::EnterPlacingMode(bool showTooltip) {
  Nation* player = parts->World.Player().Controlling();
  // Checked before the switch, so a refusal leaves the current mode and the selection as they
  // were.
  if (!player || parts->World.CountOwnedAndControlledProvinces(*player) == 0) return false;
  SwitchMapmode(MapmodeKind::Placing, player, showTooltip);
  return true;
}

}  // namespace hexfront
