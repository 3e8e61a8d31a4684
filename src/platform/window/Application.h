#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bitmap.h"
#include "base/Vec2.h"

namespace hexfront {

class Graphics;
class Input;
class SceneObject;

// A screen that exists only in memory, for tests and tools.
struct Headless {
  int Width = 1280;  // In pixels.
  int Height = 720;
  std::filesystem::path UserFolder;
};

// The running program as the game sees it: the screen, the scene, the input and the frame loop. A frame runs
// the scheduled calls, hands out the input, updates the scene, removes what was destroyed, and draws. Only
// one application can exist at a time.
class Application {
public:
  static constexpr float FrameTime = 1.0f / 60;

  // Fills the desktop. Throws Error when there is no display.
  Application();
  explicit Application(const Headless& headless);
  ~Application();

  SceneObject& Root();
  Input& GetInput();
  Graphics& GetGraphics();

  // The canvas is 1280 units wide. Only a display too flat to give it 590 units of height gets a wider one.
  Vec2 CanvasSize() const;
  // Pixels per canvas unit.
  float Density() const;

  // Steps and presents, at most 60 times a second, until Quit is called or the window is closed.
  void Run();
  void Quit();
  bool IsQuitting() const;

  // One frame, drawn but not yet rasterised.
  void Step(float frameTime = FrameTime);
  // As many ordinary frames as fill that time.
  void StepFor(float seconds);
  // Rasterises and shows the latest frame, unless the screen shows the same already. Tells whether it did.
  bool Present();
  // The latest frame.
  Bitmap Screenshot();
  // What a change of the display does, for a headless application.
  void Resize(int width, int height);

  const std::filesystem::path& DataFolder() const;
  // Where the savegame lives.
  const std::filesystem::path& UserFolder() const;
  static std::string_view Version();

  // A headless application only notes the address.
  void OpenUrl(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const;

  // Tells the player why the program ends: on the error stream and, where there is a display, in a box.
  static void ShowFatalError(const std::string& message);

private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace hexfront
