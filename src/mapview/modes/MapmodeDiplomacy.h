#pragma once

#include <vector>

#include "mapview/modes/Mapmode.h"

namespace hexfront {

enum class ContractKind;

// Shows each alliance, and each nation without one, in a grey of its own, and over that the friends and
// enemies of the nation that was tapped.
class MapmodeDiplomacy final : public Mapmode {
public:
  using Mapmode::Mapmode;

  void Activate(Nation* viewer) override;
  void OnProvinceClick(Province& clicked) override;
  std::string Tooltip() const override;

private:
  void UpdateColors(const Nation* selectedNation);
  void ColorFractions();
  void ColorPartners(const Nation& nation, ContractKind kind, Color color);
  void ColorNation(const Nation& nation, Color color);

  // Kept between colourings, so that the greys do not change with every tap.
  std::vector<Color> fractionColors;
};

}  // namespace hexfront
