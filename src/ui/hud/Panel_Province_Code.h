#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

// The side menu's tab with a province's owner, goods and buildings.
class Panel_Province_Code : public SceneObject {
public:
  void UpdateData();
};

}  // namespace hexfront
