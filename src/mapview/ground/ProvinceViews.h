#pragma once

#include <optional>
#include <vector>

#include "mapview/ground/Borders.h"
#include "mapview/ground/Decorations.h"

namespace hexfront {

class Nation;
class WorldController;

// How one province is shown. None of this is saved.
struct ProvinceView {
  static constexpr float FogShade = 0.55f;

  // The base colour, darkened by the selection.
  Color CurrentColor() const { return (BaseColor * ColorChanger).WithAlpha(1); }
  Color UnderFog(Color color) const { return Fogged ? (color * FogShade).WithAlpha(color.a) : color; }

  Vec2 Position;
  Province* Record = nullptr;
  const MapPicture* TerrainSprite = nullptr;
  Color BaseColor;
  float ColorChanger = 1;
  bool Fogged = false;
  bool HasShadow = false;
  bool ShowsResources = false;
  std::optional<Color> Strips;
  std::vector<Decoration> Decorations;
  std::vector<BorderSegment> Borders;
};

// The drawing state of all provinces: their colours, fog, strips, borders and resource icons, and which one
// is selected. Every change that can be seen raises the revision.
class ProvinceViews {
public:
  ProvinceViews(WorldController& world, const MapStyle& style, Random& random);

  const ProvinceView& operator[](const Province& province) const;
  const std::vector<ProvinceView>& All() const { return views; }
  // From north to south.
  const std::vector<const ProvinceView*>& InDrawingOrder() const { return drawingOrder; }
  // The first province whose collider takes the point, if any.
  Province* PickAt(Vec2 point) const;
  int Revision() const { return revision; }

  // The colour's alpha is ignored.
  void SetColor(const Province& province, Color color);
  // The political colour: the owner's, darkened by fog.
  void UpdateColor(const Province& province);
  void SetFogged(const Province& province, bool fogged);
  // Strips in the controller's colour mark an occupied province, where they are allowed.
  void UpdateStrips(const Province& province, bool allowed);
  void UpdateIcons(const Province& province);
  void UpdateNationBorders() { bordersAreStale = true; }
  void SwitchEcoView(bool on, const Nation* nation);

  // Planes can be shown as bare cells, which makes nations easier to tell apart.
  void SetPlanesBare(bool bare);
  const MapPicture& GetSprite(const ProvinceView& view) const;

  // At most one province is selected.
  void Select(Province* province);
  Province* Selected() const { return selected; }

  // Fades the selection, and makes the borders anew if that was asked for.
  void Advance(float frameTime);

private:
  ProvinceView& ViewOf(const Province& province);
  void FadeSelection(float frameTime);
  void StartFade(const Province& province, float from);
  template <typename T>
  void Change(T& state, const T& value);

  const MapStyle& style;
  std::vector<ProvinceView> views;  // By Province::Index.
  std::vector<const ProvinceView*> drawingOrder;
  std::vector<ProvinceView*> fading;
  Province* selected = nullptr;
  int revision = 0;
  bool bordersAreStale = true;
  bool ecoViewOn = false;
  bool planesBare = false;
};

}  // namespace hexfront
