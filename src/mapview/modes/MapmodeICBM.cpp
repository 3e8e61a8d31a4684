/*
 * Lets the player aim missiles at provinces held by nations they are at war with. Activation
 * gathers those provinces once into possibleTargets and colours the map from it. Clicks are
 * checked against the same set, so a war that starts later adds no targets until the next
 * activation.
 */
#include "mapview/modes/MapmodeICBM.h"

#include "base/Lists.h"
#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "rules/diplomacy/Sides.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

void MapmodeICBM::Activate(Nation* viewer) {
  Mapmode::Activate(viewer);
  ColorizeProvinces(viewer);
  ClearForChoosing();
}

void MapmodeICBM::OnProvinceClick(Province& clicked) {
  Nation* player = world.Player().Controlling();
  // Add refuses a province that is already a target, so a second click there makes no second icon.
  if (!player || !possibleTargets.Contains(&clicked) || !player->ICBMTargets.Add(&clicked)) return;
  map.Panels().ShowICBMs();
  map.Parts().Effects.CreateICBMIcon(clicked, player->NationColor);
  if (player->ICBMs == Count(player->ICBMTargets)) {
    map.Panels().CloseICBMs();
  } else {
    map.SwitchMapmode(MapmodeKind::Political, player);
  }
}

std::string MapmodeICBM::Tooltip() const {
  return map.Parts().Style.TooltipICBM;
}

// Without a viewer the set stays empty and the whole map turns Ineligible.
void MapmodeICBM::ColorizeProvinces(const Nation* viewer) {
  possibleTargets.Clear();
  // A war that was only just declared counts too.
  for (const Nation* nation : world.Nations()) {
    if (viewer && AtWarOrHasDeclared(*viewer, *nation)) {
      possibleTargets.AddAll(world.GetControlledProvinces_Internal(*nation));
    }
  }
  for (const Province* province : world.Provinces()) {
    provinces.SetColor(*province, possibleTargets.Contains(province) ? Eligible : Ineligible);
  }
}

}  // namespace hexfront
