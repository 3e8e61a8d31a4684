#pragma once

#include "base/Ref.h"
#include "mapview/modes/Mapmode.h"

namespace hexfront {

class Division;

// Lights up the land that the viewer both owns and controls. A tap there places finished divisions.
class MapmodePlacing final : public Mapmode {
public:
  using Mapmode::Mapmode;

  void Activate(Nation* viewer) override;
  void OnProvinceClick(Province& clicked) override;
  std::string Tooltip() const override;

  // Both are set after the activation.
  Ref<Division> DivisionToPlace;
  bool PlaceAllMode = false;
};

}  // namespace hexfront
