#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "mapview/symbols/ArmySymbol.h"

namespace hexfront {

class Province;
class ProvinceViews;
class WorldController;

// The army symbols of all provinces, and their glide from the old places to the new ones after a round. A
// province's symbols are worked out when they are first looked at after a change.
class ArmySymbols {
public:
  struct Glider {
    Vec2 Position(float progress) const { return Lerp(From, To, progress); }

    ArmySymbol Symbol;
    Vec2 From;
    Vec2 To;
  };

  struct Shown {
    const ArmySymbol* Symbol = nullptr;
    Vec2 Position;
  };

  ArmySymbols(const WorldController& world, const ProvinceViews& provinces, const ArmySymbolStyle& style,
              Graphics& graphics);

  void UpdateArmySymbol(const Province& province);
  // One for each nation there, the main one last; none in the fog.
  const std::vector<ArmySymbol>& In(const Province& province);

  // The corps was set down where it stands, and will not glide there.
  void NotePlaced(const Corps& corps);
  // Puts the corps that moved in the last round back at the start of their way. Once a round is enough.
  void PrepareGlide();
  // Tells whether they are still under way.
  bool AdvanceGlide(float frameTime);
  const std::vector<Glider>& Gliders() const { return gliders; }

  // The symbols in view, from the back to the front. They last until the next change.
  std::vector<Shown> SeenBy(const MapPainter& painter);

private:
  std::vector<ArmySymbol> Arrange(const std::vector<const Corps*>& corpsHere, const Corps* chosen) const;
  bool Glides(const Corps& corps) const;
  void ForgetAllSymbols();

  const WorldController& world;
  const ProvinceViews& provinces;
  const ArmySymbolStyle& style;
  Graphics& graphics;
  std::vector<std::optional<std::vector<ArmySymbol>>> symbols;  // By Province::Index.

  // These two only recognise corps, and never follow the pointers.
  std::unordered_map<const Corps*, const Province*> placed;
  std::unordered_set<const Corps*> underWay;
  std::vector<Glider> gliders;
  float progress = 0;
  int preparedRound;
};

}  // namespace hexfront
