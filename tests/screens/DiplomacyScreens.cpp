#include "screens/Screens.h"

namespace hexfront {

std::vector<ScreenCase> DiplomacyScreens() {
  return {};
}

}  // namespace hexfront
