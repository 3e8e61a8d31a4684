#pragma once

#include <optional>

#include "mapview/cameras/CamTouchScrolling.h"
#include "mapview/cameras/CamTouchZoom.h"
#include "mapview/cameras/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/SceneObject.h"

namespace hexfront {

class Application;
class MapView;
class Nation;
class Province;

// What the main and the preview camera share: a view of the map that can be moved and drawn. The ground is
// painted into a texture and only painted again when it or the view has changed; symbols and effects are
// drawn over it in every frame.
class MapCamera : public SceneObject {
public:
  Camera& View() { return view; }
  void SetOrthographicSize(float size) { view.SetSize(size); }
  // On the middle of the grid, where every camera starts.
  void CenterCamera();
  void CenterCameraOn(const Nation& nation);

protected:
  MapCamera(MapView& map, Application& application);

  // The grid's width and height in world units.
  Vec2 MapSize() const;
  // The smallest size at which the camera, from where it stands, takes in every province with some sea
  // around.
  float SizeToSeeWholeMap() const;
  void DrawMap(Painter& painter, const Rect& area);
  // The province whose collider lies under that point of the canvas, if there is one.
  Province* ProvinceAt(Vec2 position);
  // Hands the province under that point of the canvas, if there is one, to the current mode.
  void ClickAt(Vec2 position);

  MapView& map;
  Application& application;
  Camera view;
  CamTouchScrolling scrolling;
  CamTouchZoom zoom;

private:
  struct Painting {
    Camera View;
    float Density = 0;
    int Revision = 0;

    friend bool operator==(const Painting&, const Painting&) = default;
  };

  RenderTexture ground;
  std::optional<Painting> painted;
};

}  // namespace hexfront
