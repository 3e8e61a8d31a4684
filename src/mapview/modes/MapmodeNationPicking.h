#pragma once

#include "base/Pulse.h"
#include "mapview/modes/Mapmode.h"

namespace hexfront {

// The mode of the new-game preview. A tap picks the nation to play, which then pulses.
class MapmodeNationPicking final : public Mapmode {
public:
  using Mapmode::Mapmode;

  void Activate(Nation* viewer) override;
  void OnProvinceClick(Province& clicked) override;
  void OnFrame(float frameTime) override;

private:
  Nation* selectedNation = nullptr;
  Pulse darkness;
};

}  // namespace hexfront
