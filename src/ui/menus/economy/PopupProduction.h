#pragma once

#include "base/Ref.h"
#include "ui/menus/FullscreenMenu.h"

namespace hexfront {

class Buildable;
class BuildableEntry;
class Division;
class Nation;

// What the nation can build, and its build queue. Between the two lists stand the values and costs of the
// selected row, and the buttons that order or cancel it.
class PopupProduction final : public FullscreenMenu {
public:
  explicit PopupProduction(Game& game);

  void Show(Nation& shown);

private:
  void BuildableEntry_Click(BuildableEntry& sender);
  void Btn_Build_Click();
  void Btn_BuildMore_Click();
  void Btn_Cancel_Click();
  void BuildUpTo(int count);

  void UpdateBuildOptions();
  // Gives the first row, if there is one.
  BuildableEntry* UpdateCurrentlyBuilding();
  void ShowQueueNeeds();
  BuildableEntry& AddRow(Widget& list, Buildable& buildable);

  void Select(BuildableEntry* entry);
  void UpdateBuildButton();
  void ShowDetails(const Buildable& buildable);
  void ShowAttributes(const Division& division);
  void ShowReceipt(int ordered);

  Widget& buildOptionList = Get("options");
  Widget& buildingList = Get("queue");
  Widget& selection = Get("selection");
  Widget& details = Get("details");
  Widget& receipt = Get("receipt");
  Button& buildButton = Get<Button>("build");
  Button& buildMoreButton = Get<Button>("build-more");
  Button& cancelButton = Get<Button>("cancel");

  Nation* nation = nullptr;
  Ref<BuildableEntry> selected;
};

}  // namespace hexfront
