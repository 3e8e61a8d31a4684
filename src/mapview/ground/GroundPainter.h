/*
 * Sorts the provinces in view into water and land on construction, then paints them in fixed
 * passes, where each pass covers the ones before it.
 */
#pragma once

#include <vector>

#include "base/Color.h"

namespace hexfront {

class MapPainter;
class ProvinceViews;
struct BorderSegment;
struct MapPicture;
struct MapStyle;
struct ProvinceView;

// Paints all of the map that stands still, layer by layer, for the provinces in view.
class GroundPainter {
public:
  // Visibility is tested here and not in Paint, so a moved view needs a new painter.
  GroundPainter(const MapPainter& painter, const ProvinceViews& provinces, const MapStyle& style);

  void Paint() const;

private:
  Color TintOf(const ProvinceView& view) const;
  void PaintTerrain(const std::vector<const ProvinceView*>& views) const;
  void PaintShadows() const;
  void PaintDecorations(const std::vector<const ProvinceView*>& views) const;
  void PaintStrips() const;
  void PaintBorders(bool coasts) const;
  void PaintSelection() const;
  void PaintSegment(const MapPicture& sprite, const ProvinceView& view, const BorderSegment& segment,
                    Color tint) const;
  void PaintResourceIcons(const ProvinceView& view) const;

  const MapPainter& painter;
  const ProvinceViews& provinces;
  const MapStyle& style;
  // Both lists keep the north-to-south order and point into the ProvinceViews, which must outlive
  // the painter.
  std::vector<const ProvinceView*> water;
  std::vector<const ProvinceView*> land;
};

}  // namespace hexfront
