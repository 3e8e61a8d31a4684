#pragma once

#include "base/OrderedSet.h"
#include "mapview/modes/Mapmode.h"

namespace hexfront {

// Lights up the land that the viewer's enemies hold. A tap there aims one missile.
class MapmodeICBM final : public Mapmode {
public:
  using Mapmode::Mapmode;

  void Activate(Nation* viewer) override;
  void OnProvinceClick(Province& clicked) override;
  std::string Tooltip() const override;

private:
  void ColorizeProvinces(const Nation* viewer);

  OrderedSet<const Province*> possibleTargets;
};

}  // namespace hexfront
