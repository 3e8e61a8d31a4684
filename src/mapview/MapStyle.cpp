/*
 * Turns the map's XML style file into a MapStyle, checking it on the way. Load checks the root's
 * names, and a StyleReader then builds the fields from the child elements, going down through
 * helpers for sprites, terrains, army symbols and effects. Where a reader knows the full set of
 * names an element may have, it lists them before it reads the values. Pictures are looked up by
 * name in Graphics, and the style keeps their addresses.
 */
#include "mapview/MapStyle.h"

#include "base/XmlReader.h"
#include "mapview/cameras/Camera.h"
#include "platform/render/Graphics.h"
#include "world/Resource.h"

namespace hexfront {
namespace {

// The upper limit for both the min and the max of a terrain's decorations.
constexpr int MostDecorations = 12;
constexpr int MostParticles = 1000;
// The lower limit for an emitter's interval, which keeps it above zero.
constexpr float ShortestInterval = 0.001f;

// A missing height makes a square: a width of 0.5 alone gives 0.5 by 0.5.
Vec2 ReadSize(const XmlElement& element) {
  const float width = element.Positive("width");
  return {width, element.Has("height") ? element.Positive("height") : width};
}

Vec2 ReadOffset(const XmlElement& element) {
  return {element.FloatOr("x", 0), element.FloatOr("y", 0)};
}

// Holds nothing but a reference to the graphics, so its methods can be called in any order, but
// not after the graphics are gone.
class StyleReader {
public:
  explicit StyleReader(Graphics& graphics) : graphics(graphics) {}

  const Picture* Image(const XmlElement& element, const char* attribute) const {
    const std::string name = element.Text(attribute);
    // Asking first lets the error come from the element that names the picture. The address
    // returned below ends up in the style, so the picture must stay in place for as long as the
    // style is used.
    if (!graphics.HasPicture(name)) element.Fail("there is no picture \"" + name + "\"");
    return &graphics.GetPicture(name);
  }

  // For an element that is a sprite and nothing more. An emitter carries many other attributes,
  // which this list would not allow, and so it calls SpriteAmongOtherAttributes itself.
  MapPicture Sprite(const XmlElement& element) const {
    element.AllowAttributes({"picture", "width", "height", "x", "y", "color"});
    return SpriteAmongOtherAttributes(element);
  }

  RimmedPicture Rimmed(const XmlElement& element) const {
    // Height is not in the list, so core and rim are both squares of the one width and cover each
    // other when drawn at the same position.
    element.AllowAttributes({"picture", "rim", "width"});
    return {.Core = {Image(element, "picture"), ReadSize(element)},
            .Rim = {Image(element, "rim"), ReadSize(element)}};
  }

  ByScaleLevel<MapPicture> SpritePair(const XmlElement& element) const {
    element.AllowChildren({"single", "merged"});
    // The order is fixed: index 0 is for single cells and index 1 for merged provinces, whose
    // ScaleLevel is 1.
    return {Sprite(element.Child("single")), Sprite(element.Child("merged"))};
  }

  std::array<TerrainStyle, TerrainKindCount> Terrains(const XmlElement& element) const {
    element.AllowChildren({"water", "forest", "mountains", "desert", "plane"});
    // MapStyle::Terrain uses the number of a TerrainKind as the index, so this order must be the
    // enum's. A swap would compile and give two terrains each other's pictures.
    return {Terrain(element.Child("water")), Terrain(element.Child("forest")),
            Terrain(element.Child("mountains")), Terrain(element.Child("desert")),
            Terrain(element.Child("plane"))};
  }

  std::vector<ResourceIcon> ResourceIcons(const XmlElement& element) const {
    element.AllowChildren({"metal", "oil", "material", "civilStructures", "industry"});
    // Each entry carries its kind, so here a picture does not depend on its place in the list to
    // find its resource.
    return {{ResourceKind::Metal, Sprite(element.Child("metal"))},
            {ResourceKind::Oil, Sprite(element.Child("oil"))},
            {ResourceKind::Material, Sprite(element.Child("material"))},
            {ResourceKind::CS, Sprite(element.Child("civilStructures"))},
            {ResourceKind::Industry, Sprite(element.Child("industry"))}};
  }

  ArmySymbolStyle Army(const XmlElement& element) const {
    element.AllowAttributes({"ship", "barTrack"});
    element.AllowChildren({"plate", "icon", "bar", "badge", "digits"});
    // The icon element gives only a size and an offset. Its Image stays null and must be set
    // before the icon is drawn, because MapPainter follows that pointer.
    const XmlElement icon = element.Child("icon");
    icon.AllowAttributes({"width", "height", "x", "y"});
    return {.Plate = Sprite(element.Child("plate")),
            .Icon = {.Size = ReadSize(icon), .Offset = ReadOffset(icon)},
            .Bar = Sprite(element.Child("bar")),
            .Badge = Sprite(element.Child("badge")),
            .Digits = Sprite(element.Child("digits")),
            .BarTrack = element.HexColor("barTrack"),
            .PassengerShipSprite = Image(element, "ship")};
  }

  // Checks the children but not the attributes, since the callers accept different ones: a battle
  // has loop and wander, and the missile strike has blastEnds and fireEnds. Loop and Wander stay 0
  // unless BattleEffect fills them in.
  EffectStyle Effect(const XmlElement& element) const {
    element.AllowChildren({"light", "emitter"});
    EffectStyle effect{.Light = Sprite(element.Child("light"))};
    for (const XmlElement& emitter : element.Children("emitter"))
      effect.Emitters.push_back(Particles(emitter));
    return effect;
  }

  EffectStyle BattleEffect(const XmlElement& element) const {
    element.AllowAttributes({"loop", "wander"});
    EffectStyle effect = Effect(element);
    effect.Loop = element.Positive("loop");
    effect.Wander = element.Float("wander", 0);
    return effect;
  }

private:
  MapPicture SpriteAmongOtherAttributes(const XmlElement& element) const {
    // White is the neutral tint: the painter multiplies tints, so a picture without a color
    // attribute keeps its own colours.
    return {Image(element, "picture"), ReadSize(element), ReadOffset(element),
            element.Has("color") ? element.HexColor("color") : colors::White};
  }

  std::vector<MapPicture> Variants(const XmlElement& element) const {
    element.AllowAttributes({"width", "height"});
    element.AllowChildren({"variant"});
    std::vector<MapPicture> variants;
    for (const XmlElement& variant : element.Children()) {
      variant.AllowAttributes({"picture"});
      // The size comes from the surrounding element, not from the variant, so the variants of one
      // list are all equally large.
      variants.push_back({Image(variant, "picture"), ReadSize(element)});
    }
    // A list that gets past this line has at least one picture, so code that picks a variant need
    // not handle an empty one.
    if (variants.empty()) element.Fail("there must be at least one variant");
    return variants;
  }

  TerrainStyle Terrain(const XmlElement& element) const {
    element.AllowChildren({"single", "merged", "extras"});
    TerrainStyle terrain{.Sprites = {Variants(element.Child("single")), Variants(element.Child("merged"))}};
    // Without an extras element the optional stays empty, which differs from extras whose max is
    // 0.
    if (const auto extras = element.FindChild("extras")) terrain.Extras = Extras(*extras);
    return terrain;
  }

  TerrainExtras Extras(const XmlElement& element) const {
    element.AllowAttributes({"chance", "minRadius", "radius", "scale", "offsetY", "min", "max", "flipX",
                             "evenPlacement", "useOneSprite"});
    element.AllowChildren({"sprites"});
    // A default-constructed value supplies the fallbacks, so they are kept in the struct alone: a
    // missing radius becomes 0.4, and a change there takes effect here too.
    const TerrainExtras usual;
    // Read before the rest because it is also the lower limit of max: with a min of 3, max must
    // lie between 3 and 12. That keeps the range from being upside down.
    const int min = element.Int("min", 0, MostDecorations);
    return {.Chance = element.FloatOr("chance", usual.Chance),
            .MinRadius = element.FloatOr("minRadius", usual.MinRadius),
            .Radius = element.FloatOr("radius", usual.Radius),
            .Scale = element.FloatOr("scale", usual.Scale),
            .OffsetY = element.FloatOr("offsetY", usual.OffsetY),
            .Min = min,
            .Max = element.Int("max", min, MostDecorations),
            .FlipX = element.BoolOr("flipX", usual.FlipX),
            .EvenPlacement = element.BoolOr("evenPlacement", usual.EvenPlacement),
            .UseOneSprite = element.BoolOr("useOneSprite", usual.UseOneSprite),
            .Sprites = Variants(element.Child("sprites"))};
  }

  Emitter Particles(const XmlElement& element) const {
    element.AllowAttributes({"picture", "width", "color", "endWidth", "start", "interval", "count", "life",
                             "spread", "speed", "rise", "lift", "spin", "fadeIn", "fadeOut", "glow",
                             "ground"});
    // A written count is at least 1, so 0 can only mean that the attribute was left out.
    const int count = element.Has("count") ? element.Int("count", 1, MostParticles) : 0;
    // Read ahead of the other values because it may also serve as the interval. A count of 1 has
    // no second particle to wait for, so its interval is not read from the file: with a life of 2,
    // Interval becomes 2 as well. An endWidth that is left out equals the width, so the particle
    // keeps its size.
    const float life = element.Positive("life");
    return {.Sprite = SpriteAmongOtherAttributes(element),
            .EndWidth = element.FloatOr("endWidth", element.Positive("width")),
            .Start = element.FloatOr("start", 0),
            .Interval = count == 1 ? life : element.Float("interval", ShortestInterval),
            .Count = count,
            .Life = life,
            .Spread = element.FloatOr("spread", 0),
            .Speed = element.FloatOr("speed", 0),
            .Rise = element.FloatOr("rise", 0),
            .Lift = element.FloatOr("lift", 0),
            .Spin = element.FloatOr("spin", 0),
            .FadeIn = element.FloatOr("fadeIn", 0),
            .FadeOut = element.FloatOr("fadeOut", 0),
            .Glow = element.BoolOr("glow", false),
            .Ground = element.BoolOr("ground", false)};
  }

  Graphics& graphics;
};

}  // namespace

MapStyle MapStyle::Load(const std::filesystem::path& file, Graphics& graphics) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("mapview");
  root.AllowAttributes({"startSize", "wholeMapUpTo", "ambientLight", "backdrop"});
  root.AllowChildren({"tooltips", "terrains", "standard", "strips", "shadow", "border", "selection",
                      "resources", "armySymbol", "waypoint", "waypointArrow", "battleArrow", "surrender",
                      "death", "missileMarker", "landBattle", "seaBattle", "missileStrike"});
  const XmlElement tooltips = root.Child("tooltips");
  tooltips.AllowAttributes({"diplomacy", "icbm", "placing"});
  const XmlElement strike = root.Child("missileStrike");
  // Effect does not look at attributes, so those of the strike are checked here.
  strike.AllowAttributes({"blastEnds", "fireEnds"});

  const StyleReader read(graphics);
  // Designated initialisers must follow the order in which MapStyle declares its fields, so a new
  // field goes in the same place in both. They are also evaluated in this order, which decides the
  // error that is thrown when several elements are wrong.
  return {.StartSize = root.Float("startSize", Camera::SmallestSize, Camera::LargestSize),
          .WholeMapUpTo = root.Float("wholeMapUpTo", Camera::SmallestSize, Camera::LargestSize),
          .TooltipDiplomacy = tooltips.Text("diplomacy"),
          .TooltipICBM = tooltips.Text("icbm"),
          .TooltipPlacing = tooltips.Text("placing"),
          .AmbientLight = root.Float("ambientLight", 0, 1),
          .Backdrop = read.Image(root, "backdrop"),
          .Terrains = read.Terrains(root.Child("terrains")),
          .StandardSprite = read.SpritePair(root.Child("standard")),
          .StripsSprite = read.SpritePair(root.Child("strips")),
          .Shadow = read.SpritePair(root.Child("shadow")),
          .BorderSprite = read.Sprite(root.Child("border")),
          .SelectionSprite = read.Sprite(root.Child("selection")),
          .ResourceIcons = read.ResourceIcons(root.Child("resources")),
          .Army = read.Army(root.Child("armySymbol")),
          .Waypoint = read.Rimmed(root.Child("waypoint")),
          .SpriteArrow = read.Rimmed(root.Child("waypointArrow")),
          .BattleArrow = read.Rimmed(root.Child("battleArrow")),
          .MissileMarker = read.Rimmed(root.Child("missileMarker")),
          .SurrenderSymbol = read.Sprite(root.Child("surrender")),
          .DeathSymbol = read.Sprite(root.Child("death")),
          .LandBattle = read.BattleEffect(root.Child("landBattle")),
          .SeaBattle = read.BattleEffect(root.Child("seaBattle")),
          .MissileStrike = read.Effect(strike),
          .BlastEnds = strike.Positive("blastEnds"),
          .FireEnds = strike.Positive("fireEnds")};
}

}  // namespace hexfront
