/*
 * Draws through a Painter on a headless screen and reads single pixels back from a screenshot. A
 * test puts its drawing code into Drawing::Paint, and application.Step() runs the frame that calls
 * it. The remaining tests cover the canvas size, picture lookup, the main loop and the bitmap
 * filters.
 */
#include <functional>

#include <gtest/gtest.h>

#include "base/Error.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Filters.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

struct Drawing final : SceneObject {
  void OnDraw(Painter& painter) override { Paint(painter); }

  // Does nothing by default, so a frame can run before a test sets its own drawing.
  std::function<void(Painter&)> Paint = [](Painter&) {};
};

class ScreenTest : public testing::Test {
protected:
  // Half a pixel per canvas unit.
  Application application{Headless{.Width = 640, .Height = 360}};
  Graphics& graphics = application.GetGraphics();
  Drawing& drawing = application.Root().Create<Drawing>();
};

TEST_F(ScreenTest, TheCanvasFollowsTheDisplaysShape) {
  const struct {
    int Width, Height;
    // The canvas keeps the display's shape and drops fractions. 2340 x 1080 at a width of 1280
    // gives a height of 590.8, so 590. 2560 x 1080 would give only 540, so the height is held at
    // 590 and the width becomes 590 * 2560 / 1080 = 1398.5, so 1398.
    Vec2 Canvas;
  } displays[] = {{2560, 1600, {1280, 800}}, {2340, 1080, {1280, 590}}, {2560, 1080, {1398, 590}}};
  for (const auto& display : displays) {
    application.Resize(display.Width, display.Height);
    EXPECT_EQ(application.CanvasSize(), display.Canvas) << display.Width << " x " << display.Height;
  }
}

TEST_F(ScreenTest, ShapesAreTintedBlendedAndClippedInOrder) {
  const Sprite halfWhite = graphics.Upload(Bitmap(2, 2, {255, 255, 255, 128}));
  const Picture& flag = graphics.GetPicture("Flags/de");
  drawing.Paint = [&](Painter& painter) {
    painter.Fill({0, 0, 200, 200}, colors::Red);
    painter.PushClip({100, 0, 100, 100});
    painter.Draw(halfWhite, {0, 0, 400, 400}, colors::Green);
    painter.PopClip();
    painter.DrawTurned(flag, {0, 300, 90, 90}, {1, 0}, colors::White);
    painter.DrawGlow(flag, {0, 110, 90, 90}, colors::Green);
  };
  application.Step();
  const Bitmap screen = application.Screenshot();
  // Canvas x = 100, where the clip begins, is pixel 50, so pixel 49 stays pure red. Inside, green
  // with alpha 128 leaves 255 - 128 = 127 of the red. Pixel 100 is canvas x = 200, where both the
  // fill and the clip end.
  EXPECT_EQ(screen.At(49, 10), (Pixel{255, 0, 0}));
  EXPECT_EQ(screen.At(50, 10), (Pixel{127, 128, 0}));
  EXPECT_EQ(screen.At(100, 10), (Pixel{0, 0, 0}));
  EXPECT_GT(screen.At(3, 170).g, 150) << "the gold stripe lies on the left";
  EXPECT_TRUE(screen.At(20, 95).r == 255 && screen.At(20, 95).g > 150) << "light adds to the red";
}

TEST_F(ScreenTest, OnlyAChangedFrameIsRasterised) {
  RenderTexture texture(graphics);
  texture.Repaint({10, 10}, 1, colors::Red);
  drawing.Paint = [&](Painter& painter) { painter.Draw(texture, {0, 0, 100, 100}); };
  for (const bool rasterised : {true, false}) {
    application.Step();
    EXPECT_EQ(application.Present(), rasterised);
  }

  // The draw call on the screen stays the same; the new content of the texture alone has to bring
  // about another rasterisation.
  texture.Repaint({10, 10}, 1, colors::Red).Fill({0, 0, 10, 5}, colors::Green);
  application.Step();
  EXPECT_TRUE(application.Present());
  const Bitmap screen = application.Screenshot();
  EXPECT_EQ(screen.At(10, 10), (Pixel{0, 255, 0}));
  EXPECT_EQ(screen.At(10, 40), (Pixel{255, 0, 0}));
}

TEST_F(ScreenTest, SpritesKeepTheirPixelsWhenTheAtlasGrows) {
  std::vector<Sprite> sprites;
  for (std::uint8_t shade = 0; shade < 12; ++shade) sprites.push_back(graphics.Upload({600, 600, {shade}}));
  drawing.Paint = [&](Painter& painter) {
    float x = 0;
    // x grows before it is used, so the first sprite lies at canvas x = 2, which is pixel 1. That
    // is why the check below reads shade + 1.
    for (const Sprite& sprite : sprites) painter.Draw(sprite, {x += 2, 0, 2, 2});
  };
  application.Step();
  const Bitmap screen = application.Screenshot();
  for (int shade = 0; shade < 12; ++shade) EXPECT_EQ(screen.At(shade + 1, 0).r, shade);
}

TEST_F(ScreenTest, AMissingPictureIsAnError) {
  EXPECT_THROW(graphics.GetPicture("art/nothing"), Error);
  EXPECT_THROW(graphics.GetPicture("../data/Flags/de"), Error);
}

TEST_F(ScreenTest, ClosingTheWindowEndsTheLoop) {
  // The delay lets Run() enter its loop first; Run() returns only once the window has been closed.
  drawing.CallAfter(0.03f, [&] { InputInjector(application).CloseWindow(); });
  application.Run();
  EXPECT_TRUE(application.IsQuitting());
}

TEST(FiltersTest, ShrinkingAveragesWithoutTheColourOfTransparentPixels) {
  Bitmap bitmap(3, 3, {255, 0, 0, 0});
  bitmap.At(1, 1) = {0, 255, 0, 255};
  // Each target pixel averages 1.5 x 1.5 = 2.25 source pixels, of which the centre one contributes
  // a quarter: 255 * 0.25 / 2.25 = 28.3, so 28. Premultiplying has already turned the red of the
  // transparent pixels into 0.
  EXPECT_EQ(Shrunk(Premultiplied(bitmap), 2, 2).At(1, 0), (Pixel{0, 28, 0, 28}));
}

}  // namespace
}  // namespace hexfront
