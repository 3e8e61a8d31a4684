#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

// The drop-down control menu.
class Panel_Controlmenu : public SceneObject {
public:
  void Hide();
};

}  // namespace hexfront
