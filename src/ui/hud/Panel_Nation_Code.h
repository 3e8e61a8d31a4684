#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

class Nation;

// The player's flag, stocks and rates, and the button of the control menu.
class Panel_Nation_Code : public SceneObject {
public:
  // Also brings the missile panel and the request rows of waiting divisions up to date.
  void Show(const Nation& nation);
  // Off while the map waits for a target.
  void SetMenuButtonEnabled(bool enabled);
};

}  // namespace hexfront
