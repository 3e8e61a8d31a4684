/*
 * Makes a world from the sliders or from a scenario, previews it, and starts the game with the
 * nation picked there. Show prepares the screen for one of the two sources, and both then go
 * through PreviewWorld, which builds the world a frame later and hands it to the loader.
 * OnNationSelect receives each pick, and null for none, and decides from it which panels are seen
 * and whether play is offered.
 */
#include "ui/menus/PopupNewGame.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "mapview/MapView.h"
#include "mapview/cameras/PreviewCamera.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Half the height that the preview shows at first, in world units.
constexpr float GeneratedPreviewSize = 5;
constexpr float ScenarioPreviewSize = 10;

// A window onto the previewed world.
class RenderPanel final : public Widget {
public:
  using Drawing = void (PreviewCamera::*)(Painter&, const Rect&);

  // The drawing is a pointer to a member function of the camera, so one class serves both the map
  // view and the overview.
  RenderPanel(Game& game, Drawing drawing) : Widget(game.GetInterface()), game(game), drawing(drawing) {}

private:
  void PaintContent(Painter& painter) override {
    // Until a first world has been made there is no preview to draw, and the panel stays empty.
    if (game.HasWorld()) (game.Map().GetPreviewCamera().*drawing)(painter, Bounds());
  }

  Game& game;
  Drawing drawing;
};

}  // namespace

PopupNewGame::PopupNewGame(Game& game)
    : PopupGeneral(game, "menus/new-game", {.FullscreenPopup = true, .Dimming = false}) {
  Get("preview").Create<RenderPanel>(game, &PreviewCamera::Draw);
  Get("overview").Create<RenderPanel>(game, &PreviewCamera::DrawOverview);
  // Both sliders share a handler because the number of nations depends on the map size as well.
  sizeSlider.Changed = nationsSlider.Changed = [this] { Sliders_Changed(); };
  Get<Button>("generate").Clicked = [this] { Generate_Click(); };
  Get<Button>("play").Clicked = [this] { Play_Click(); };
  Get<Button>("back").Clicked = [&game] { game.GetLoader().GoBackToMainMenu(); };
}

void PopupNewGame::Show(bool scenarios) {
  Get<Label>("title").SetText(scenarios ? "New scenario" : "New game");
  Get("generator").SetActive(!scenarios);
  Get("scenario-panel").SetActive(scenarios);
  Get<Label>("invitation")
      .SetText(scenarios ? "Choose a scenario to see its map." : "Generate a world to see its map.");
  scenarios ? ListScenarios() : Sliders_Changed();
  OnNationSelect(nullptr);
}

void PopupNewGame::OnFrame(float /*frameTime*/) {
  // Asked anew in each frame, since the world may come long after the screen has opened.
  if (game.HasWorld()) game.Map().GetPreviewCamera().SetActive(true);
}

int PopupNewGame::MapSize() const {
  return TruncateToInt(sizeSlider.Value());
}

int PopupNewGame::AmountNations() const {
  // The slider holds a share of the provinces, not a number. A size of 15 and a share of 0.25 give
  // 0.25 * 225 = 56.25, hence 56 nations.
  return TruncateToInt(nationsSlider.Value() * static_cast<float>(MapSize() * MapSize()));
}

void PopupNewGame::Sliders_Changed() {
  Get<Label>("provinces").SetText(fmt::format("{} Provinces", MapSize() * MapSize()));
  Get<Label>("nations").SetText(fmt::format("{} Nations", AmountNations()));
}

void PopupNewGame::ListScenarios() {
  // The list is complete before the first row is made. The click handlers keep references to its
  // elements, which would dangle if it grew later.
  scenarioEntries = ReadScenarios(game.Data().Folder);
  for (const ScenarioEntry& scenario : scenarioEntries) {
    auto& row = scenarioList.AddItem().As<Button>();
    row.SetText(scenario.Caption);
    row.Clicked = [this, &scenario, &row] { ScenarioEntry_Click(scenario, row); };
  }
}

void PopupNewGame::Generate_Click() {
  // The sliders are read when this runs, in the next frame, and not at the click.
  const auto generate = [this] {
    return WorldController::SetupWorld(game.Data(), game.NextSeed(), MapSize(), MapSize(), AmountNations());
  };
  PreviewWorld(generate, GeneratedPreviewSize, [this] { Get<Button>("generate").MakeOrdinary(); });
}

void PopupNewGame::ScenarioEntry_Click(const ScenarioEntry& scenario, Button& row) {
  // A row is marked only after its world has been made, so a scenario that failed can be tapped
  // again, while the one on show is not built twice.
  if (row.IsSelected()) return;
  const auto import = [this, &scenario] {
    return WorldController::SetupWorld(game.Data(), game.NextSeed(), scenario);
  };
  PreviewWorld(import, ScenarioPreviewSize, [this, &scenario, &row] {
    for (Widget* other : scenarioList.ShownChildren()) other->As<Button>().SetSelected(other == &row);
    Get<Label>("description").SetText(scenario.Description);
  });
}

void PopupNewGame::PreviewWorld(WorldMaker make, float previewSize, std::function<void()> shown) {
  game.Popups().CreatePopupLoading("", false);
  // The world is built in one go inside this call. Waiting a frame gives the loading popup the
  // chance to appear first.
  CallNextFrame([this, make = std::move(make), previewSize, shown = std::move(shown)] {
    // Closed before the attempt, so that it is gone on the early return too.
    game.Popups().ClosePopupLoading();
    std::unique_ptr<WorldController> world = TryToMake(make);
    if (!world) return;

    // The map is fetched only after the loader has the new world, as there may have been none
    // before.
    game.GetLoader().Preview(std::move(world));
    MapView& map = game.Map();
    map.GetPreviewCamera().SetOrthographicSize(previewSize);
    map.SwitchMapmode(MapmodeKind::NationPicking, nullptr);
    // The handler is stored in the map and may be called when this screen is gone; the Ref is then
    // null and the call does nothing.
    map.OnNationSelect = [screen = Ref(this)](Nation* selected) {
      if (screen) screen->OnNationSelect(selected);
    };
    // Drops the pick made on the previous world and updates the panels, now that a world exists.
    OnNationSelect(nullptr);
    shown();
  });
}

std::unique_ptr<WorldController> PopupNewGame::TryToMake(const WorldMaker& make) {
  try {
    return make();
  } catch (const Error& error) {
    game.Popups().CreatePopupInfo("No world",
                                  fmt::format("The world could not be made.\n\n{}", error.what()));
    return nullptr;
  }
}

void PopupNewGame::OnNationSelect(Nation* selected) {
  selectedNation = selected;
  Get("empty").SetActive(!game.HasWorld());
  Get("tip").SetActive(game.HasWorld() && !selected);
  Get("pick").SetActive(!selected);
  Get("picked").SetActive(selected);
  Get("play").SetActive(selected);
  // Switched off first, so that it stays off when the pick has been taken back.
  if (game.HasWorld()) game.Map().SwitchEcoView(false);
  if (!selected) return;

  game.Map().SwitchEcoView(true, selected);
  ShowFlag(Get<Image>("flag"), *selected);
  Get<Label>("territory").SetText(fmt::format("Provinces: {}", game.World().CountOwnedProvinces(*selected)));
}

void PopupNewGame::Play_Click() {
  if (selectedNation) game.GetLoader().Play(*selectedNation, Get<Toggle>("tutorials").IsOn());
}

}  // namespace hexfront
