#include "ui/menus/diplomacy/NationListEntry.h"

#include "base/Numbers.h"
#include "platform/widgets/Widgets.h"
#include "rules/diplomacy/RelationController.h"
#include "ui/Flags.h"
#include "ui/menus/Standing.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

void NationListEntry::ShowIn(Widget& row, const Nation& played) const {
  ShowFlag(row.Get<Image>("flag"), LinkedNation);

  const float relation = played.World().Relations().GetRelation(played, LinkedNation);
  auto& caption = row.Get<Label>("caption");
  caption.SetText(FixedText(relation, 0));
  caption.SetColor(RelationColor(row, relation));

  const Standing standing = StandingOf(LinkedNation, played);
  auto& mark = row.Get<Image>("mark");
  mark.SetPicture(standing.Icon);
  mark.SetColor(row.ThemeColor(standing.ColorName));
  mark.SetActive(!standing.Icon.empty());
}

}  // namespace hexfront
