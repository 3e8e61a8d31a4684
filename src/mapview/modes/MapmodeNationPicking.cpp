/*
 * Lets a click choose one nation, whose provinces OnFrame then repaints every frame between its
 * own colour and black. The choice is kept in selectedNation, and OnNationSelect hears of each
 * change, with null when a click on the chosen nation drops it.
 */
#include "mapview/modes/MapmodeNationPicking.h"

#include "mapview/MapView.h"
#include "mapview/ground/ProvinceViews.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float PulsePerSecond = 1.75f;

}  // namespace

void MapmodeNationPicking::Activate(Nation* viewer) {
  Mapmode::Activate(viewer);
  provinces.SetPlanesBare(true);
  for (const Province* province : world.Provinces()) {
    if (!province->IsWater()) provinces.UpdateColor(*province);
  }
}

void MapmodeNationPicking::OnProvinceClick(Province& clicked) {
  if (!clicked.OwnedBy()) return;
  // The pulse has painted over these provinces, so their usual colours are restored while
  // selectedNation still names the old nation.
  if (selectedNation) {
    for (const Province* province : world.GetOwnedProvinces_Internal(*selectedNation)) {
      provinces.UpdateColor(*province);
    }
  }
  selectedNation = clicked.OwnedBy() == selectedNation ? nullptr : clicked.OwnedBy();
  // On the way down from its own colour, so it turns darker only from the next frame on.
  darkness = {.Rising = false};
  if (map.OnNationSelect) map.OnNationSelect(selectedNation);
}

void MapmodeNationPicking::OnFrame(float frameTime) {
  if (!selectedNation) return;
  // Scaled by the frame time to keep the speed independent of the frame rate: 0.02 seconds advance
  // the pulse by 0.035.
  darkness.Advance(PulsePerSecond * frameTime);
  const Color color = Lerp(selectedNation->NationColor, colors::Black, darkness.Value);
  for (const Province* province : world.GetOwnedProvinces_Internal(*selectedNation)) {
    provinces.SetColor(*province, color);
  }
}

}  // namespace hexfront
