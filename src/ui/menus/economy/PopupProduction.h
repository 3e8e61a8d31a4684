#pragma once

#include <vector>

#include "ui/menus/FullscreenMenu.h"
#include "ui/menus/economy/BuildableEntry.h"

namespace hexfront {

class Division;
class Nation;
struct BuildableTemplate;

// What the nation can build, and its build queue. Between the two lists stand the values and costs of the
// selected row, and the button that orders or cancels it, beside the one that orders it several times.
class PopupProduction final : public FullscreenMenu {
public:
  explicit PopupProduction(Game& game);

  void Show(Nation& shown);

private:
  void BuildableEntry_Click(const BuildableEntry& sender);
  void Btn_Build_Click();
  void Btn_BuildMore_Click();
  void CancelSelected();
  void BuildUpTo(int count);

  void UpdateBuildOptions();
  void UpdateCurrentlyBuilding();
  void ShowQueueNeeds();
  void ShowEntries(List& list, std::vector<BuildableEntry> entries);

  void Select(const BuildableEntry& entry);
  void UpdateBuildButton();
  void ShowDetails(const Buildable& buildable);
  void ShowAttributes(const Division& division);
  void ShowCosts(const BuildableTemplate& item);
  void EmptyDetails();

  List& buildOptionList = Get<List>("options");
  List& buildingList = Get<List>("queue");
  Widget& selection = Get("selection");
  Widget& details = Get("details");
  Button& buildButton = Get<Button>("build");
  Button& buildMoreButton = Get<Button>("build-more");

  Nation* nation = nullptr;
  // It is linked to nothing while no row is selected.
  BuildableEntry selected;
};

}  // namespace hexfront
