#include "ui/menus/diplomacy/Panel_Contract_Details.h"

#include "ui/Flags.h"
#include "world/Nation.h"

namespace hexfront {

Panel_Contract_Details::Panel_Contract_Details(Interface& interface, Nation& played)
    : View(interface, "menus/diplomacy/contract-details"), played(played) {
  buttonCancel.Clicked = [this] { Btn_Cancel_Click(); };
}

void Panel_Contract_Details::Show(ContractGeneral& contract) {
  lastShown = &contract;
  Get("no-details").SetActive(false);
  Get("details").SetActive(true);
  Get<Image>("icon").SetPicture(contract.Template().Icon);
  Get<Label>("name").SetText(contract.ContractName());
  Get<Label>("description").SetText(contract.Template().Description);
  ShowFlags(Get("members"), contract.Members());
  Get<ScrollArea>("text").ScrollToStart();
  buttonCancel.SetActive(contract.MayBeLeftBy(played));
}

void Panel_Contract_Details::Hide() {
  buttonCancel.SetActive(false);
}

void Panel_Contract_Details::Btn_Cancel_Click() {
  if (lastShown) played.Diplomacy.Cancel(*lastShown);
  Hide();
  Raise(Cancelled);
}

}  // namespace hexfront
