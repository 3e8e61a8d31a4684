#pragma once

#include <string>

#include "base/Color.h"

namespace hexfront {

class MapView;
class Nation;
class Province;
class ProvinceViews;
class WorldController;

// A way to colour the map, and what a tap on a province means while it is on.
class Mapmode {
public:
  explicit Mapmode(MapView& map);
  virtual ~Mapmode() = default;

  // Every mode starts with this one's: the viewer's fog of war, and the terrains' own pictures.
  virtual void Activate(Nation* viewer);
  virtual void OnProvinceClick(Province& clicked) = 0;
  virtual void OnFrame(float /*frameTime*/) {}
  virtual std::string Tooltip() const { return {}; }

protected:
  static constexpr Color Eligible{0.1f, 0.75f, 0.1f, 1};
  static constexpr Color Ineligible{0.2f, 0.2f, 0.2f, 1};

  // Puts aside whatever would distract from picking a province.
  void ClearForChoosing();

  MapView& map;
  WorldController& world;
  ProvinceViews& provinces;

private:
  void ActivateFogOfWar(const Nation* view);
};

}  // namespace hexfront
