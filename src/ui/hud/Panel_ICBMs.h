#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

// The count of missiles that have no target yet, and the way to choose one.
class Panel_ICBMs : public SceneObject {
public:
  void Show();
  void CloseOpen_Click();
};

}  // namespace hexfront
