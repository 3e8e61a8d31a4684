/*
 * Fills a list row with a division's picture, name and organisation.
 */
#include "ui/menus/army/DivisionListEntry.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "platform/widgets/Widgets.h"
#include "rules/military/Division.h"

namespace hexfront {

void DivisionListEntry::ShowIn(Widget& row) const {
  // The link is followed unchecked, so the division must still exist when its row is filled.
  const Division& division = *LinkedDivision;
  row.Get<Image>("icon").SetPicture(division.Template().Buildable.Sprite);
  row.Get<Label>("name").SetText(division.DivisionName());
  row.Get<Label>("organisation")
      .SetText(fmt::format("Org. {}/{}", FixedText(division.Organisation, 0),
                           FixedText(division.MaxOrganisation, 0)));
  // The bar takes the unrounded share: 30 of 40 gives 0.75.
  row.Get<ProgressBar>("readiness").SetValue(division.Organisation / division.MaxOrganisation);
}

}  // namespace hexfront
