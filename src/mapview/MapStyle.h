#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "world/TerrainType.h"

namespace hexfront {

class Graphics;
class Picture;
enum class ResourceKind;

// A picture as the map shows it. Lengths are in world units.
struct MapPicture {
  const Picture* Image = nullptr;
  Vec2 Size;
  Vec2 Offset;
  Color Tint;
};

// A mark that takes any tint, on a rim that keeps its own colours.
struct RimmedPicture {
  MapPicture Core;
  MapPicture Rim;
};

// One for single cells and one for merged provinces.
template <typename T>
using ByScaleLevel = std::array<T, 2>;

// How decorations are scattered over the cells of a terrain.
struct TerrainExtras {
  float Chance = 1;
  float MinRadius = 0;
  float Radius = 0.4f;
  float Scale = 1;
  float OffsetY = 0;
  int Min = 0;
  int Max = 0;
  bool FlipX = false;
  bool EvenPlacement = false;
  bool UseOneSprite = false;
  std::vector<MapPicture> Sprites;
};

struct TerrainStyle {
  ByScaleLevel<std::vector<MapPicture>> Sprites;
  std::optional<TerrainExtras> Extras;
};

struct ResourceIcon {
  ResourceKind Kind{};
  MapPicture Sprite;
};

struct ArmySymbolStyle {
  MapPicture Plate;
  MapPicture Icon;  // Without an image of its own.
  MapPicture Bar;
  MapPicture Badge;
  MapPicture Digits;
  Color BarTrack;
  const Picture* PassengerShipSprite = nullptr;
};

// A stream of like particles. mapview.xml explains the values.
struct Emitter {
  MapPicture Sprite;
  float EndWidth = 0;
  float Start = 0;
  float Interval = 0;
  int Count = 0;
  float Life = 0;
  float Spread = 0;
  float Speed = 0;
  float Rise = 0;
  float Lift = 0;
  float Spin = 0;
  float FadeIn = 0;
  float FadeOut = 0;
  bool Glow = false;
  bool Ground = false;
};

struct EffectStyle {
  MapPicture Light;
  std::vector<Emitter> Emitters;
  float Loop = 0;
  float Wander = 0;
};

// The pictures, sizes and texts of the map, read from mapview.xml and checked.
struct MapStyle {
  // Throws Error, naming file and line.
  static MapStyle Load(const std::filesystem::path& file, Graphics& graphics);

  const TerrainStyle& Terrain(TerrainKind kind) const { return Terrains[static_cast<int>(kind)]; }

  float StartSize = 0;
  // A map that can be seen whole at this size or less starts seen whole, however small; a larger one starts
  // at StartSize.
  float WholeMapUpTo = 0;
  std::string TooltipDiplomacy;
  std::string TooltipICBM;
  std::string TooltipPlacing;

  float AmbientLight = 0;
  const Picture* Backdrop = nullptr;
  std::array<TerrainStyle, TerrainKindCount> Terrains;
  ByScaleLevel<MapPicture> StandardSprite;
  ByScaleLevel<MapPicture> StripsSprite;
  ByScaleLevel<MapPicture> Shadow;
  MapPicture BorderSprite;
  MapPicture SelectionSprite;
  std::vector<ResourceIcon> ResourceIcons;

  ArmySymbolStyle Army;
  RimmedPicture Waypoint;
  RimmedPicture SpriteArrow;
  RimmedPicture BattleArrow;
  RimmedPicture MissileMarker;
  MapPicture SurrenderSymbol;
  MapPicture DeathSymbol;

  EffectStyle LandBattle;
  EffectStyle SeaBattle;
  EffectStyle MissileStrike;
  float BlastEnds = 0;
  float FireEnds = 0;
};

}  // namespace hexfront
