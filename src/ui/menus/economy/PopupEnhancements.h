#pragma once

#include "base/Ref.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class EnhancementEntry;
class Nation;
class Province;

// The enhancements of one province. It puts the next level of the selected one into the owner's build queue.
class PopupEnhancements final : public PopupGeneral {
public:
  explicit PopupEnhancements(Game& game);

  // The province must have an owner.
  void Show(Province& province);

private:
  void Entry_Click(EnhancementEntry& entry);
  void Btn_Build_Click();
  void Btn_Close_Click() { Close(); }

  void Select(EnhancementEntry* entry);
  void UpdateBuildButton();
  void ShowTexts();

  Widget& details = Get("details");
  Button& btnBuild = Get<Button>("build");
  Nation* owner = nullptr;
  Ref<EnhancementEntry> selected;
};

}  // namespace hexfront
