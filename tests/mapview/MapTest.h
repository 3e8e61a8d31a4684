/*
 * Gives the map view tests a common stage: a small world, a headless application, simulated input
 * and panels that record what the map asks of them. The constructor prepares the world, a test
 * adjusts it, and Show then builds the map and runs a frame. The helpers below Show go through the
 * map pointer, which is null until then.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "platform/input/InputInjector.h"
#include "platform/window/Application.h"
#include "support/TestWorld.h"

namespace hexfront {

// PopupOpen is set by the test and read by the map; the other fields go the opposite way and keep
// the last thing the map asked for.
struct RecordingPanels final : MapPanels {
  bool HasActivePopups() const override { return PopupOpen; }
  void ShowProvince(Province&) override { Sidemenu = "province"; }
  void ShowCorps(Province&) override { Sidemenu = "corps"; }
  void HideSidemenu() override { Sidemenu = "hidden"; }
  void SetMapControlsAvailable(bool available) override { ControlsAvailable = available; }
  void CloseICBMs() override { MissilePanelClosed = true; }

  bool PopupOpen = false;
  std::string Sidemenu;
  bool ControlsAvailable = true;
  bool MissilePanelClosed = false;
};

// A small world, played as A and shown by the main camera at 100 canvas units for each world unit.
class MapTest : public testing::Test {
protected:
  MapTest() {
    game['A'].SetColor(1, 0.5f, 0);
    game['B'].SetColor(0, 0.5f, 1);
    game.PlayAs('A');
  }

  // Call this once the world is as the test needs it.
  void Show() {
    map = &application.Root().Create<MapView>(game.World(), application);
    map->SetPanels(&panels);
    map->GetMainCamera().SetActive(true);
    // The size is half the visible height: 7.2 world units fill 720 canvas units.
    map->GetMainCamera().SetOrthographicSize(3.6f);
    application.Step();
  }

  Camera& View() const { return map->GetMainCamera().View(); }
  MapParts& Parts() const { return map->Parts(); }
  const ProvinceView& ViewOf(int column, int row = 0) const {
    return Parts().Provinces[game.At(column, row)];
  }
  Vec2 OnScreen(int column, int row = 0) const { return View().ToCanvas(game.At(column, row).Position); }
  void Tap(int column, int row = 0) { user.Tap(OnScreen(column, row)); }

  // Members are destroyed in reverse order, so the application, which holds the map, goes before
  // the world that the map refers to.
  TestWorld game{"AAABBBCCC~~~~D",  //
                 "AAABBBCCC~~~~."};
  Application application{Headless{}};
  InputInjector user{application};
  RecordingPanels panels;
  MapView* map = nullptr;
};

}  // namespace hexfront
