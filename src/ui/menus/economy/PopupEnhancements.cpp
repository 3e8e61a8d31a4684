/*
 * Lists a province's enhancements as tiles and orders levels of the selected one. Show sets the
 * owner and creates the tiles, and a click on a tile leads through Select to the detail panel and
 * the build button. Building changes the owner's production, after which the nation panel, the
 * tile and the selection are refreshed in turn.
 */
#include "ui/menus/economy/PopupEnhancements.h"

#include "ui/Game.h"
#include "ui/menus/economy/BuildCosts.h"
#include "ui/menus/economy/EnhancementEntry.h"
#include "world/Nation.h"
#include "world/Province.h"

namespace hexfront {

// Nothing is dimmed, because the stocks in the nation panel are what the player decides by.
PopupEnhancements::PopupEnhancements(Game& game)
    : PopupGeneral(game, "menus/economy/enhancements", {.Dimming = false}) {
  btnBuild.Clicked = [this] { Btn_Build_Click(); };
  Get<Button>("close").Clicked = [this] { Btn_Close_Click(); };
}

void PopupEnhancements::Show(Province& province) {
  // The owner is dereferenced for each tile and again when building, hence the precondition on the
  // province.
  owner = province.OwnedBy();
  Widget& entryList = Get("enhancements");
  for (ProvinceEnhancement& enhancement : province.Enhancements) {
    auto& entry = entryList.Create<EnhancementEntry>(GetInterface(), enhancement, owner->Production);
    entry.Tile().Clicked = [this, &entry] { Entry_Click(entry); };
  }
  Select(nullptr);
}

void PopupEnhancements::Entry_Click(EnhancementEntry& entry) {
  // A second click on the selected tile clears the selection.
  Select(selected == &entry ? nullptr : &entry);
}

void PopupEnhancements::Btn_Build_Click() {
  owner->Production.BuildEnhancement(selected->LinkedEnhancement);
  game.RefreshNationPanel();
  selected->UpdateData();
  // Selecting the same entry again brings the button and costs up to date, since the order may
  // have used up the stocks or queued the last level.
  Select(selected);
}

void PopupEnhancements::Select(EnhancementEntry* entry) {
  if (selected) selected->Tile().SetSelected(false);
  selected = entry;
  Get("nothing-selected").SetActive(!entry);
  details.SetActive(entry != nullptr);
  // What follows dereferences the selection, so an empty one has to stop here.
  if (!entry) return;
  entry->Tile().SetSelected(true);
  UpdateBuildButton();
  ShowTexts();
}

// A reached maximum takes precedence in the text: when the level is complete and the resources are
// missing too, the button reads "Max. level reached".
void PopupEnhancements::UpdateBuildButton() {
  const bool affordable = owner->Production.CanAfford(selected->LinkedEnhancement.Template().Buildable);
  const bool complete = selected->IsAtMaxLevel();
  btnBuild.SetInteractable(affordable && !complete);
  btnBuild.SetText(complete ? "Max. level reached" : affordable ? "Build" : "Missing resources");
}

void PopupEnhancements::ShowTexts() {
  const EnhancementTemplate& enhancement = selected->LinkedEnhancement.Template();
  details.Get<Label>("name").SetText(enhancement.Title);
  details.Get<Label>("description").SetText(enhancement.Buildable.Information);
  ShowBuildCosts(details.Get("costs"), enhancement.Buildable, *owner, {.Decimals = 2, .HidesZeros = true});
}

}  // namespace hexfront
