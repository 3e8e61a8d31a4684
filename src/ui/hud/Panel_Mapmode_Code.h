#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

// The buttons of the map modes and the turn button, which is locked while the world IsCalculating.
class Panel_Mapmode_Code : public SceneObject {
public:
  void SetShown(bool shown);
};

}  // namespace hexfront
