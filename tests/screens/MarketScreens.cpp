#include "screens/Screens.h"

namespace hexfront {

std::vector<ScreenCase> MarketScreens() {
  return {};
}

}  // namespace hexfront
