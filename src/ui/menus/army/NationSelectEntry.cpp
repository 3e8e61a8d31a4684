/*
 * Fills a row for a nation that an order may target; the played nation supplies both the viewpoint
 * for the standing and the world whose provinces are counted.
 */
#include "ui/menus/army/NationSelectEntry.h"

#include "platform/widgets/Widgets.h"
#include "ui/Flags.h"
#include "ui/hud/Figures.h"
#include "ui/menus/Standing.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

void NationSelectEntry::ShowIn(Widget& row, const Nation& played) const {
  ShowFlag(row.Get<Image>("flag"), LinkedNation);
  ShowStanding(row.Get<Label>("standing"), LinkedNation, played);
  row.Get<Label>("size").SetText(Counted(played.World().CountOwnedProvinces(LinkedNation), "province"));
}

}  // namespace hexfront
