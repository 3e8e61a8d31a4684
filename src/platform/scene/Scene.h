#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace hexfront {

// The root of the tree of scene objects. It takes them through the phases of a frame, in the order of its
// operations.
class Scene final : public SceneObject {
public:
  void RunCalls(float frameTime);
  // OnFrame and OnLateFrame of the active objects, then the removal of the destroyed ones.
  void Update(float frameTime);
  void Draw(Painter& painter);

private:
  template <typename Visitor>
  static void Walk(SceneObject& object, const Visitor& visit);
  std::vector<Ref<SceneObject>> ActiveObjects();
  void RemoveDoomedObjects();
};

}  // namespace hexfront
