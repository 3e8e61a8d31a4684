#pragma once

#include "mapview/MapStyle.h"
#include "mapview/cameras/Camera.h"
#include "platform/render/Painter.h"

namespace hexfront {

// Draws the map's pictures at world positions, as a camera sees them. A tint multiplies the picture's own.
class MapPainter {
public:
  MapPainter(Painter& canvas, const Camera& camera)
      : canvas(canvas), camera(camera), visibleArea(camera.VisibleArea()), scale(camera.Scale()) {}

  Painter& Canvas() const { return canvas; }
  float PixelsPerUnit() const { return scale * canvas.Density(); }
  // Whether anything within reach of the position can be in view.
  bool Sees(Vec2 position, float reach) const { return visibleArea.Grown(reach).Contains(position); }

  // A negative stretch in x mirrors.
  Rect AreaOf(const MapPicture& picture, Vec2 position, Vec2 stretch = {1, 1}) const {
    return Rect::Around(camera.ToCanvas(position + picture.Offset),
                        Vec2{picture.Size.x * stretch.x, picture.Size.y * stretch.y} * scale);
  }
  void Draw(const MapPicture& picture, Vec2 position, Color tint = colors::White,
            Vec2 stretch = {1, 1}) const {
    canvas.Draw(*picture.Image, AreaOf(picture, position, stretch), picture.Tint * tint);
  }
  // `up` is a unit vector.
  void DrawTurned(const MapPicture& picture, Vec2 position, Vec2 up, Color tint,
                  Vec2 stretch = {1, 1}) const {
    canvas.DrawTurned(*picture.Image, AreaOf(picture, position, stretch), {up.x, -up.y}, picture.Tint * tint);
  }
  void DrawTurned(const RimmedPicture& picture, Vec2 position, Vec2 up, Color tint) const {
    DrawTurned(picture.Rim, position, up, colors::White.WithAlpha(tint.a));
    DrawTurned(picture.Core, position, up, tint);
  }
  void DrawGlow(const MapPicture& picture, Vec2 position, float strength, Vec2 stretch = {1, 1}) const {
    canvas.DrawGlow(*picture.Image, AreaOf(picture, position, stretch),
                    picture.Tint.WithAlpha(picture.Tint.a * strength));
  }

private:
  Painter& canvas;
  Camera camera;
  Rect visibleArea;
  float scale;
};

}  // namespace hexfront
