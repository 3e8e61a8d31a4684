/*
 * Builds the screen, graphics, input and scene as one bundle and drives them frame by frame. Run
 * paces the frames: Step advances the scene and fills the shared draw list, then Present hands
 * that list to the screen. Screenshot rasterises the same list, so it shows what the latest Step
 * drew, whether or not Present ran. The destructor empties the scene while the bundle still
 * stands.
 */
#include "platform/window/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <SDL.h>

#include "base/Error.h"
#include "base/Files.h"
#include "platform/input/EventPump.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/scene/Scene.h"
#include "platform/window/Screen.h"

namespace hexfront {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a long frame, such as the one that computes a round, animations go on from where they were.
constexpr float LongestFrameTime = 0.1f;

std::filesystem::path FindUserFolder() {
  // SDL creates the folder if need be and returns a string that SDL_free has to release.
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "hexfront"), SDL_free);
  if (!path) throw Error("There is no folder for the savegame: {}", SDL_GetError());
  return path.get();
}

}  // namespace

// Built from top to bottom and torn down in reverse. Graphics takes the screen's renderer and the
// data folder, and the event pump takes the screen and the input, so each has to stay below what
// it uses.
struct Application::Parts {
  explicit Parts(std::optional<PixelSize> headlessSize) : screen(headlessSize) {}

  std::filesystem::path dataFolder = FindDataFolder();
  std::filesystem::path userFolder;
  std::vector<std::string> openedUrls;
  bool quitting = false;
  Screen screen;
  Graphics graphics{screen.GetRenderer(), dataFolder};
  Input input;
  EventPump events{screen, input};
  DrawList frame;
  Scene scene;
};

Application::Application() : parts(std::make_unique<Parts>(std::nullopt)) {
  parts->userFolder = FindUserFolder();
  parts->screen.SetIcon(Bitmap::Load(DataFolder() / "art/app-icon.png"));
}

Application::Application(const Headless& headless)
    : parts(std::make_unique<Parts>(PixelSize{headless.Width, headless.Height})) {
  parts->userFolder = headless.UserFolder;
}

// Scene objects may still use the application while they go.
Application::~Application() {
  while (!Root().Children().empty()) Root().Children().back()->DestroyImmediately();
}

SceneObject& Application::Root() {
  return parts->scene;
}

Input& Application::GetInput() {
  return parts->input;
}

Graphics& Application::GetGraphics() {
  return parts->graphics;
}

Vec2 Application::CanvasSize() const {
  return parts->screen.CanvasSize();
}

float Application::Density() const {
  return parts->screen.Density();
}

void Application::Run() {
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(FrameTime));
  // Set one period back, so that the first frame advances by about 1/60 s instead of nothing.
  auto previous = Clock::now() - period;
  auto due = Clock::now();
  while (!IsQuitting()) {
    const auto now = Clock::now();
    Step(std::min(Seconds(now - previous).count(), LongestFrameTime));
    Present();
    previous = now;
    // Frames on time keep to a fixed grid. After a late one the grid starts again from now: if a
    // frame takes 40 ms, the next begins at once, and no burst of short frames follows to catch
    // up.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Application::Quit() {
  // Run looks at this only between frames, so the current frame is still finished and presented.
  parts->quitting = true;
}

bool Application::IsQuitting() const {
  return parts->quitting || parts->events.WasWindowClosed();
}

void Application::Step(float frameTime) {
  parts->scene.RunCalls(frameTime);
  parts->events.Pump();
  parts->scene.Update(frameTime);
  Painter painter(parts->frame, CanvasSize(), Density(), colors::Black);
  parts->scene.Draw(painter);
}

void Application::StepFor(float seconds) {
  // Rounds to whole frames: 0.5 s gives 30, while 0.005 s is 0.3 of a frame and gives none.
  for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) Step();
}

bool Application::Present() {
  return parts->screen.Show(parts->frame);
}

Bitmap Application::Screenshot() {
  return parts->screen.Capture(parts->frame);
}

void Application::Resize(int width, int height) {
  parts->screen.Resize({width, height});
}

const std::filesystem::path& Application::DataFolder() const {
  return parts->dataFolder;
}

const std::filesystem::path& Application::UserFolder() const {
  return parts->userFolder;
}

std::string_view Application::Version() {
  return HEXFRONT_VERSION;
}

void Application::OpenUrl(const std::string& url) {
  parts->openedUrls.push_back(url);
  if (!parts->screen.IsHeadless()) SDL_OpenURL(url.c_str());
}

const std::vector<std::string>& Application::OpenedUrls() const {
  return parts->openedUrls;
}

// Static, so that it can also report that the constructor of the application failed.
void Application::ShowFatalError(const std::string& message) {
  fmt::print(stderr, "Hexfront: {}\n", message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hexfront", message.c_str(), nullptr);
}

}  // namespace hexfront
