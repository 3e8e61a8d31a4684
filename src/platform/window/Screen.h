#pragma once

#include <memory>
#include <optional>

#include "base/Bitmap.h"
#include "base/Vec2.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/window/SdlHandle.h"

namespace hexfront {

struct PixelSize {
  int Width = 0;
  int Height = 0;

  friend bool operator==(PixelSize, PixelSize) = default;
};

// The surface that frames end up on, a window that fills the desktop or a texture that nobody sees, and the
// size of the canvas that is laid over it.
class Screen {
public:
  // Given a size, it needs no display.
  explicit Screen(std::optional<PixelSize> headlessSize);
  ~Screen();

  bool IsHeadless() const { return video.headless; }
  Renderer& GetRenderer() { return renderer; }

  void SetIcon(Bitmap icon);

  Vec2 CanvasSize() const;
  float Density() const;
  // Mouse positions come in the window's own units, which are not pixels on every desktop.
  float WindowUnitsPerCanvasUnit() const;

  void FollowWindowSize();
  void Resize(PixelSize value);

  // Does nothing while the screen shows the same already, and tells whether it did something.
  bool Show(const DrawList& frame);
  void ForgetShownFrame() { shown.reset(); }
  Bitmap Capture(const DrawList& frame);

private:
  struct VideoSystem {
    explicit VideoSystem(bool headless);
    ~VideoSystem();

    bool headless;
  };

  Texture& HiddenTarget();

  VideoSystem video;
  SdlHandle<SDL_Window> window;
  Renderer renderer;
  PixelSize size;
  std::unique_ptr<Texture> hiddenTarget;
  std::optional<DrawList> shown;
};

}  // namespace hexfront
