#include "screens/Screens.h"

namespace hexfront {

std::vector<ScreenCase> EconomyScreens() {
  return {};
}

}  // namespace hexfront
