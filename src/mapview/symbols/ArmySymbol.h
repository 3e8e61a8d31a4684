#pragma once

#include "base/Color.h"
#include "base/Vec2.h"

namespace hexfront {

class Corps;
class Graphics;
class MapPainter;
class Picture;
struct ArmySymbolStyle;

// The plate that stands for troops on the map: their picture in the owner's colour, the number of their
// divisions and a bar for their organisation. It is a snapshot, and keeps no hold on its corps.
struct ArmySymbol {
  static ArmySymbol Of(const Corps& corps, const ArmySymbolStyle& style, Graphics& graphics);

  void DrawPlate(const MapPainter& painter, const ArmySymbolStyle& style, Vec2 position) const;
  void DrawBadge(const MapPainter& painter, const ArmySymbolStyle& style, Vec2 position) const;

  const Picture* Icon = nullptr;
  Color IconColor;
  int Divisions = 0;
  float Bar = 0;
  bool DataVisible = true;
  Vec2 Offset;
};

}  // namespace hexfront
