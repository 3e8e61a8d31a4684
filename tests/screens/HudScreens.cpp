#include "screens/Screens.h"

namespace hexfront {

std::vector<ScreenCase> HudScreens() {
  return {};
}

}  // namespace hexfront
