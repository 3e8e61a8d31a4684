/*
 * Converts shapes from canvas units to pixels and adds them to a DrawList as quads. Sprites,
 * pictures and render textures all end in AddQuad, while Fill adds its quad directly. Each quad
 * takes the current clip and opacity as it is recorded, so later changes to them do not affect it.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace hexfront {
namespace {

constexpr Vec2 Upright{0, -1};

std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

}  // namespace

// The whole canvas is the first clip and must stay on the stack, since Clip reads its top.
Painter::Painter(DrawList& list, Vec2 size, float density, Color background)
    : list(list), density(density), clips{Rect{0, 0, size.x, size.y}} {
  list.Clear(Premultiplied(background));
  UpdateClipInPixels();
}

// At density 2, 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5.
Vec2 Painter::Snap(Vec2 point) const {
  return Vec2{std::round(point.x * density), std::round(point.y * density)} / density;
}

void Painter::Fill(const Rect& area, Color color) {
  const Pixel tint = Premultiplied(color);
  if (tint.a == 0 || clipInPixels.IsEmpty()) return;
  const auto corner = [&](float x, float y) { return Vertex{Vec2{x, y} * density, tint}; };
  list.Add({corner(area.x, area.y), corner(area.Right(), area.y), corner(area.Right(), area.Bottom()),
            corner(area.x, area.Bottom())},
           nullptr, clipInPixels);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color tint) {
  AddQuad(sprite, area, Upright, Premultiplied(tint));
}

void Painter::Draw(const Picture& picture, const Rect& area, Color tint) {
  Draw(SpriteFor(picture, area), area, tint);
}

void Painter::Draw(const RenderTexture& texture, const Rect& area) {
  Texture* sheet = texture.texture.get();
  if (!sheet) return;
  // The quad looks the same after the texture is repainted. The revision makes the two lists
  // compare as different.
  list.AddSource({texture.texture, sheet->Revision()});
  Draw(Sprite{sheet, {0, 0, sheet->Size().x, sheet->Size().y}}, area);
}

void Painter::DrawTurned(const Picture& picture, const Rect& area, Vec2 up, Color tint) {
  AddQuad(SpriteFor(picture, area), area, up, Premultiplied(tint));
}

void Painter::DrawGlow(const Picture& picture, const Rect& area, Color tint) {
  Pixel light = Premultiplied(tint);
  // With premultiplied colours, alpha is the share of the background that is hidden, so 0 leaves
  // it whole and the colour is added.
  light.a = 0;
  AddQuad(SpriteFor(picture, area), area, Upright, light);
}

void Painter::PushClip(const Rect& area) {
  clips.push_back(area.Intersection(Clip()));
  UpdateClipInPixels();
}

void Painter::PopClip() {
  assert(clips.size() > 1);
  clips.pop_back();
  UpdateClipInPixels();
}

// A picture that is stretched out of shape must stay sharp along the side that shrinks least.
Sprite Painter::SpriteFor(const Picture& picture, const Rect& area) const {
  const Vec2 original = picture.Size();
  // A picture of 100 by 50 in an area of 20 by 40 needs the copy for a width of 80, as the height
  // asks for more than the width does.
  return picture.SpriteFor(std::max(std::abs(area.width), area.height * original.x / original.y) * density);
}

// Half-transparent red at full opacity gives 128, 0, 0, 128.
Pixel Painter::Premultiplied(Color color) const {
  const float alpha = std::min(color.a, 1.0f) * opacity;
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

void Painter::AddQuad(const Sprite& sprite, const Rect& area, Vec2 up, Pixel tint) {
  // Alpha alone does not decide here as it does in Fill, because a glow has alpha 0 and is still
  // visible.
  if (!sprite.Sheet || tint == Pixel{0, 0, 0, 0} || clipInPixels.IsEmpty()) return;
  const Vec2 center = area.Center() * density;
  // This is `up` after a quarter turn: (0, -1) gives (1, 0). A negative width reverses it and so
  // mirrors the sprite, while the sheet positions stay as they are.
  const Vec2 toRight = Vec2{-up.y, up.x} * (area.width * density / 2);
  const Vec2 toTop = up * (area.height * density / 2);

  const Vec2 sheet = sprite.Sheet->Size();
  const float left = sprite.Area.x / sheet.x;
  const float right = sprite.Area.Right() / sheet.x;
  const float top = sprite.Area.y / sheet.y;
  const float bottom = sprite.Area.Bottom() / sheet.y;

  const Quad corners{{{center - toRight + toTop, tint, {left, top}},
                      {center + toRight + toTop, tint, {right, top}},
                      {center + toRight - toTop, tint, {right, bottom}},
                      {center - toRight - toTop, tint, {left, bottom}}}};
  list.Add(corners, sprite.Sheet, clipInPixels);
}

// Must run after every change to the clips. The edges are rounded, not the size, so that
// neighbours meet: at density 1, areas from 0 to 10.3 and from 10.3 to 20.6 both get an edge at
// 10.
void Painter::UpdateClipInPixels() {
  const float left = std::round(Clip().x * density);
  const float top = std::round(Clip().y * density);
  clipInPixels = {left, top, std::round(Clip().Right() * density) - left,
                  std::round(Clip().Bottom() * density) - top};
}

}  // namespace hexfront
