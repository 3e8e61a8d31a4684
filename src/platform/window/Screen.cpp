/*
 * Starts SDL's video, opens the window and rasterises draw lists to it, or to a texture when
 * headless. The members are built in the order video, window, renderer, and go in reverse, so SDL
 * shuts down after all that depends on it. The canvas figures are derived from the pixel size,
 * which only Resize changes after construction. Resize also drops the hidden texture and the
 * remembered frame, so that the next Show paints again at the new size.
 */
#include "platform/window/Screen.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include <SDL.h>

#include "base/Error.h"
#include "platform/render/Texture.h"

namespace hexfront {
namespace {

constexpr int CanvasWidth = 1280;
constexpr int LowestCanvasHeight = 590;

// Compares Height / Width with 590 / 1280, multiplied out to stay in whole numbers. For 1920 x
// 1080 that is 1382400 against 1132800, so not too flat; for 3440 x 1440 it is 1843200 against
// 2029600, so too flat.
bool IsTooFlat(PixelSize size) {
  return size.Height * CanvasWidth < size.Width * LowestCanvasHeight;
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run on unseen.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver chosen by hint or environment variable is accepted, even one of these two.
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

void StartVideo() {
  // SDL keeps the screensaver off unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("There is no display to play on: {}", SDL_GetError());
  if (FellBackOnBlindDriver()) {
    // The destructor of VideoSystem does not run when its constructor throws, so SDL has to be
    // shut down here.
    SDL_Quit();
    throw Error("There is no display to play on");
  }
}

// Tests make one screen after another, so the OpenGL driver stays until the program ends. It is slow to load,
// and it leaks memory whenever it is unloaded.
void StartHeadlessVideo() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // The hint also gets the offscreen driver past the check in FellBackOnBlindDriver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw Error("There is no OpenGL driver: {}", SDL_GetError());
  }
  // SDL outlives a headless screen, so events left from the previous one would otherwise reach the
  // next.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlHandle<SDL_Window> OpenWindow(bool headless) {
  // One pixel is enough for the hidden window, as headless frames are painted into a texture.
  SDL_Rect area{0, 0, 1, 1};
  if (!headless) SDL_GetDisplayBounds(0, &area);
  const Uint32 flags =
      headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI;
  SdlHandle<SDL_Window> window(
      SDL_CreateWindow("Hexfront", area.x, area.y, area.w, area.h, flags | SDL_WINDOW_OPENGL),
      SDL_DestroyWindow);
  if (!window) throw Error("Cannot open a window: {}", SDL_GetError());
  return window;
}

}  // namespace

Screen::VideoSystem::VideoSystem(bool headless) : headless(headless) {
  if (headless) {
    StartHeadlessVideo();
  } else {
    StartVideo();
  }
  SDL_StopTextInput();
}

Screen::VideoSystem::~VideoSystem() {
  if (!headless) SDL_Quit();
}

Screen::Screen(std::optional<PixelSize> headlessSize)
    : video(headlessSize.has_value()),
      window(OpenWindow(IsHeadless())),
      renderer(*window),
      size(headlessSize.value_or(PixelSize{CanvasWidth, LowestCanvasHeight})) {
  // The size set above is only a start for a real window; this replaces it with the drawable size
  // in pixels.
  FollowWindowSize();
}

Screen::~Screen() = default;

void Screen::SetIcon(Bitmap icon) {
  constexpr int PixelBytes = sizeof(Pixel);
  // The surface borrows the pixels of the icon, so the bitmap must outlive it. SDL copies the
  // image when the icon is set.
  const SdlHandle<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(&icon.At(0, 0), icon.Width(), icon.Height(), PixelBytes * CHAR_BIT,
                                         icon.Width() * PixelBytes, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window.get(), surface.get());
}

// In whole units, rounded down: 1920 x 1080 gives 1280 x 720, and 3440 x 1440 gives 1409 x 590.
Vec2 Screen::CanvasSize() const {
  const PixelSize canvas = IsTooFlat(size)
                               ? PixelSize{LowestCanvasHeight * size.Width / size.Height, LowestCanvasHeight}
                               : PixelSize{CanvasWidth, CanvasWidth * size.Height / size.Width};
  return {static_cast<float>(canvas.Width), static_cast<float>(canvas.Height)};
}

float Screen::Density() const {
  return static_cast<float>(size.Width) / CanvasSize().x;
}

float Screen::WindowUnitsPerCanvasUnit() const {
  int width = size.Width;
  // The hidden window has no meaningful size, so a headless screen counts its pixels as window
  // units.
  if (!IsHeadless()) SDL_GetWindowSize(window.get(), &width, nullptr);
  return static_cast<float>(std::max(width, 1)) / CanvasSize().x;
}

void Screen::FollowWindowSize() {
  if (IsHeadless()) return;
  PixelSize current;
  SDL_GL_GetDrawableSize(window.get(), &current.Width, &current.Height);
  Resize(current);
}

void Screen::Resize(PixelSize value) {
  // Sizes of zero are ignored, as CanvasSize divides by both sides.
  if (value == size || value.Width <= 0 || value.Height <= 0) return;
  size = value;
  hiddenTarget.reset();
  ForgetShownFrame();
}

bool Screen::Show(const DrawList& frame) {
  const bool minimised = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
  // Leaves before the frame is noted as shown, so a frame skipped while minimised can still be
  // shown after the window returns.
  if (minimised || (shown && *shown == frame)) return false;
  shown = frame;
  if (IsHeadless()) {
    renderer.Rasterise(frame, &HiddenTarget());
    renderer.ReadPixels(1, 1);  // Waits for the pixels, as showing a window does.
  } else {
    renderer.Rasterise(frame, nullptr);
    renderer.ShowWindow();
  }
  return true;
}

Bitmap Screen::Capture(const DrawList& frame) {
  renderer.Rasterise(frame, &HiddenTarget());
  return renderer.ReadPixels(size.Width, size.Height);
}

Texture& Screen::HiddenTarget() {
  if (!hiddenTarget) {
    hiddenTarget = std::make_unique<Texture>(renderer, Texture::Use::Painted, size.Width, size.Height);
  }
  return *hiddenTarget;
}

}  // namespace hexfront
