#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"
#include "ui/WorldLink.h"

namespace hexfront {

class Can_Game_UI_Code;
class Game;
class MapView;
class Widget;
class WorldController;

// One world with all that shows it: its map from the preview on, and its heads-up display once it is played.
// They end together, and a round that is under way ends with them.
class Match final : public SceneObject {
public:
  Match(Game& game, std::unique_ptr<WorldController> world);
  ~Match() override;

  WorldController& World() const { return *world; }
  MapView& Map() const { return map; }
  Can_Game_UI_Code& Hud() const { return *hud; }

  // Hands the world's played nation to the player.
  void Begin(Widget& hudLayer);
  // Takes it all off the screen at once. It lives until the frame ends, so any of its handlers may call this.
  void End();

  void DoNextRound();

private:
  void OnLateFrame() override;
  void ComputeRound();
  void FinishRound();
  void AnnounceEnd(const char* message, const char* emblem);

  Game& game;
  std::unique_ptr<WorldController> world;
  MapView& map;
  Ref<Can_Game_UI_Code> hud;
  WorldLink worldLink;
};

}  // namespace hexfront
