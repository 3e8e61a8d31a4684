/*
 * Fills the tab with the figures of one province and leads from it to building, diplomacy and the
 * terrain help. Show remembers the province, and both UpdateData and the clicks work on that one.
 * The figures are written only by Show, so a change in the province becomes visible with the next
 * Show or UpdateData, while the locking of the buttons is checked in every frame.
 */
#include "ui/hud/Panel_Province_Code.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/hud/Figures.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Province.h"

namespace hexfront {
namespace {

constexpr Vec2 TerrainHelpShare{0.66f, 0.8f};
constexpr const char* TerrainHelp =
    "Terrain types\n\n"
    "There are several terrain types in the game that can influence the fighting efficiency of an army.\n\n"
    "Plane: Planes do not have any impact on battles.\n\n"
    "Forest: Most divisions in a forest get a decent defense bonus when being attacked.\n\n"
    "Mountains: All divisions except Mountaineers get a slight defense malus when being attacked.\n\n"
    "Desert: All divisions except desert infantry get a slight defense malus when being attacked.";

}  // namespace

Panel_Province_Code::Panel_Province_Code(Game& game) : View(game.GetInterface(), "hud/province"), game(game) {
  btnNation.Clicked = [this] { Flag_Click(); };
  btnBuildStructure.Clicked = [this] { BuildBtn_Click(); };
  Get<Button>("terrain-help").Clicked = [this] { Terrain_Click(); };
}

void Panel_Province_Code::Show(Province& province) {
  selectedProvince = &province;
  ShowOwner(province);
  Get<Label>("terrain").SetText(province.Terrain().Name);

  ShowGood("province-metal", province.GetResource(ResourceKind::Metal));
  ShowGood("province-oil", province.GetResource(ResourceKind::Oil));
  ShowGood("province-material", province.GetResource(ResourceKind::Material));
  ShowGood("province-manpower", province.GetResource(ResourceKind::Manpower));
  // Industry and CS are stored as resources, whose amount serves as the level here, whereas the
  // fortress level comes from the province's enhancements.
  ShowLevel("province-industry", province.GetResource(ResourceKind::Industry).Amount);
  ShowLevel("province-civil-structures", province.GetResource(ResourceKind::CS).Amount);
  ShowLevel("province-bunkers", static_cast<float>(province.GetEnhancement(EnhancementKind::Fortress).Level));

  const Nation* played = &game.PlayedNation();
  // Both conditions are needed: in a province that the player owns but another nation controls, or
  // the other way round, the button is hidden.
  btnBuildStructure.SetActive(province.OwnedBy() == played && province.ControlledBy() == played);
}

void Panel_Province_Code::UpdateData() {
  if (selectedProvince) Show(*selectedProvince);
}

// An open popup locks these two buttons, one of which opens a popup itself. The terrain help is
// left out of the lock.
void Panel_Province_Code::OnFrame(float /*frameTime*/) {
  const bool unlocked = !game.Popups().HasActivePopups();
  btnNation.SetInteractable(unlocked);
  btnBuildStructure.SetInteractable(unlocked);
}

// A province can be without an owner. The flag then gives way to its substitute, and ShowFlag,
// which needs a nation, is skipped.
void Panel_Province_Code::ShowOwner(const Province& province) {
  const Nation* owner = province.OwnedBy();
  auto& flag = Get<Image>("flag");
  flag.SetActive(owner != nullptr);
  Get("no-flag").SetActive(!owner);
  if (owner) ShowFlag(flag, *owner);
}

void Panel_Province_Code::ShowGood(std::string_view id, const Resource& good) {
  // The labels have the same ids in each row, so they are looked up inside the row and not in the
  // whole panel.
  Widget& row = Get(id);
  ShowFigure(row.Get<Label>("rate"), FixedText(good.ProductionPerRound, 1), good.ProductionPerRound);
  // Each label is judged by its own figure, so a good with an amount of 5 and a rate of -2 passes
  // 5 here and -2 above.
  ShowFigure(row.Get<Label>("amount"), fmt::format("({})", FixedText(good.Amount, 1)), good.Amount);
}

void Panel_Province_Code::ShowLevel(std::string_view id, float level) {
  ShowFigure(Get<Label>(id), FixedText(level, 0), level);
}

// Uses the remembered province unchecked, so Show must have run before the button can be tapped.
void Panel_Province_Code::BuildBtn_Click() {
  game.Popups().CreatePopupEnhancements(*selectedProvince);
}

void Panel_Province_Code::Flag_Click() {
  game.Hud().Btn_Diplomacy_Click(selectedProvince->OwnedBy());
}

void Panel_Province_Code::Terrain_Click() {
  game.Tooltips().ShowHelp(TerrainHelp, TerrainHelpShare);
}

}  // namespace hexfront
