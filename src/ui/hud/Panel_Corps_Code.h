#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

// The side menu's tab that lists the player's corps in a province.
class Panel_Corps_Code : public SceneObject {
public:
  // Lists the corps of the same province again, without selecting any.
  void UpdateData();
  void MarkEntriesAsDirty();
};

}  // namespace hexfront
