#include "ui/menus/army/NationSelectEntry.h"

#include <fmt/format.h>

#include "platform/widgets/Widgets.h"
#include "ui/Flags.h"
#include "ui/menus/diplomacy/Standing.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

void NationSelectEntry::SetNation(const Nation& nation) const {
  ShowFlag(row.Get<Image>("flag"), nation);
  ShowStanding(row.Get<Label>("standing"), nation, player);
  const int provinces = nation.World().CountOwnedProvinces(nation);
  row.Get<Label>("size").SetText(fmt::format("{} {}", provinces, provinces == 1 ? "province" : "provinces"));
}

}  // namespace hexfront
