#pragma once

#include <functional>
#include <memory>

#include "mapview/MapPanels.h"
#include "platform/scene/SceneObject.h"

namespace hexfront {

class Application;
class Corps;
class Division;
class MainCamera;
class Nation;
class PreviewCamera;
class Province;
class WorldController;
class WorldObserver;
struct MapParts;

enum class MapmodeKind { Political, Diplomacy, ICBM, Placing, NationPicking };

// The map of one world: it shows the world, listens to it, and turns taps into selections and orders. Make it
// once the world is whole, in the scene ahead of the interface so that it is drawn beneath it, and destroy it
// before the world. It starts in the political mode for the player's nation, with both cameras switched off.
class MapView final : public SceneObject {
public:
  MapView(WorldController& world, Application& application);
  ~MapView() override;

  // The panels may die before the map does.
  void SetPanels(MapPanels* value) { panels = value; }
  MapPanels& Panels() { return panels ? *panels : noPanels; }

  // Switch one on with SetActive.
  MainCamera& GetMainCamera() const { return *mainCamera; }
  PreviewCamera& GetPreviewCamera() const { return *previewCamera; }

  // Without a viewer the fog of war stays as it is. The placing mode is entered through BeginPlacing.
  void SwitchMapmode(MapmodeKind mapmode, Nation* viewer, bool showTooltip = false);
  void UpdateCurrentMapmode(Nation* viewer) { SwitchMapmode(currentMapmode, viewer); }
  MapmodeKind CurrentMapmode() const { return currentMapmode; }
  // What a tap on the province does in the current mode.
  void OnProvinceClick(Province& clicked);

  // The next tap places that waiting division, or all of them. Both refuse, and change nothing, while the
  // player has no province to place on, because the mode has no other way out.
  bool BeginPlacing(Division& division);
  bool BeginPlacingAll();

  // Given a nation, only its provinces are switched.
  void SwitchEcoView(bool on, const Nation* nation = nullptr);

  Province* SelectedProvince() const;
  void DeselectProvince();

  // Waypoints that are not destroyed immediately fade out.
  void CreateWaypoints(Corps& corps, bool destroyImmediately);
  void RemoveWaypoints(const Corps& corps, bool destroyImmediately);
  void RemoveAllWaypoints(bool destroyImmediately);
  // After a round: the paths that stay on the map follow their corps, and vanish with their orders.
  void RefreshWaypoints();

  // Lets the corps that moved in the last round glide to their places. `finished` is called in a later frame,
  // unless the map is destroyed first.
  void AnimateCorpsMovements(std::function<void()> finished);

  // The drawing state, for the map's own classes and its tests.
  MapParts& Parts() const { return *parts; }

  // The nation-picking mode reports the picked nation, or none.
  std::function<void(Nation*)> OnNationSelect;

private:
  struct Mapmodes;

  void OnFrame(float frameTime) override;
  bool EnterPlacingMode(bool showTooltip);

  Ref<MapPanels> panels;
  MapPanels noPanels;
  std::unique_ptr<MapParts> parts;
  std::unique_ptr<Mapmodes> mapmodes;
  std::unique_ptr<WorldObserver> observer;
  MapmodeKind currentMapmode = MapmodeKind::Political;
  MainCamera* mainCamera;
  PreviewCamera* previewCamera;
};

}  // namespace hexfront
