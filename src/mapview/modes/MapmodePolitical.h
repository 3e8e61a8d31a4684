#pragma once

#include <vector>

#include "mapview/modes/Mapmode.h"

namespace hexfront {

class Corps;

// The everyday mode: owners' colours under the fog of war. A tap selects a province, or sends the selected
// corps there.
class MapmodePolitical final : public Mapmode {
public:
  using Mapmode::Mapmode;

  void Activate(Nation* viewer) override;
  void OnProvinceClick(Province& clicked) override;

private:
  void SelectProvince(Province& clicked);
  void SendCorps(const std::vector<Corps*>& selected, Province& target);
};

}  // namespace hexfront
