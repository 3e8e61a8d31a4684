/*
 * Works out where a tooltip goes and for how long, then hands it to Open, which keeps track of the
 * newest one. Canvas coordinates count down from the upper edge. The size is asked for at each
 * call, so a resized canvas is taken into account.
 */
#include "ui/hud/Can_Tooltips.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/input/Input.h"
#include "platform/widgets/Interface.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

constexpr float BriefAlpha = 0.5f;
constexpr Vec2 DefaultSize{200, 100};
constexpr float DefaultSeconds = 2;
constexpr float HintElevation = 100;
constexpr float HintHeight = 50;
constexpr float HintSeconds = 2.5f;

}  // namespace

void Can_Tooltips::CreateTooltip(const std::string& text, float width, float height, float seconds,
                                 bool center, float maxAlpha) {
  const Vec2 canvas = CanvasSize();
  const Vec2 pointer = GetInterface().GetApplication().GetInput().PointerPosition();
  Rect area = Rect::Around(center ? canvas / 2 : pointer, {width, height});
  // On a canvas 1000 wide, a tooltip 200 wide around x 980 would start at 880 and is moved back to
  // 800. The outer max comes last, so one wider than the canvas starts at 0 and overruns the far
  // edge only.
  area.x = std::max(0.0f, std::min(area.x, canvas.x - width));
  area.y = std::max(0.0f, std::min(area.y, canvas.y - height));
  Open(text, area, seconds, maxAlpha);
}

void Can_Tooltips::CreateTooltipXY(const std::string& text, float x, float y, float width, float height,
                                   float seconds, float maxAlpha) {
  // Flips y: 100 above the lower edge of a canvas 800 high becomes 700. Unlike CreateTooltip, it
  // does not push the area back into the canvas.
  Open(text, Rect::Around({x, CanvasSize().y - y}, {width, height}), seconds, maxAlpha);
}

void Can_Tooltips::CreateTooltip2(std::string_view parameters) {
  const std::vector<std::string_view> parts = Split(parameters, '|');
  const auto number = [&](std::size_t index, float fallback) {
    // A missing part takes the fallback, while one that cannot be parsed gives an empty result,
    // which ends the call below. "Hello|300" thus becomes 300 by 100 for 2 seconds.
    return index < parts.size() ? ParseFloat(parts[index]) : fallback;
  };
  const auto width = number(1, DefaultSize.x);
  const auto height = number(2, DefaultSize.y);
  const auto seconds = number(3, DefaultSeconds);
  if (!width || !height || !seconds) return;
  CreateTooltip(std::string(parts.front()), *width, *height, *seconds, /*center=*/false, BriefAlpha);
}

void Can_Tooltips::ShowHelp(const std::string& text, Vec2 share) {
  const Vec2 canvas = CanvasSize();
  CreateTooltip(text, canvas.x * share.x, canvas.y * share.y, UntilClicked, /*center=*/true, 1);
}

void Can_Tooltips::ShowHint(const std::string& text) {
  const float halfWidth = CanvasSize().x / 2;
  // The half width serves as both centre and width: on a canvas 1000 wide the hint reaches from
  // 250 to 750.
  CreateTooltipXY(text, halfWidth, HintElevation, halfWidth, HintHeight, HintSeconds, BriefAlpha);
}

Vec2 Can_Tooltips::CanvasSize() const {
  return GetInterface().Bounds().Size();
}

void Can_Tooltips::Open(const std::string& text, const Rect& area, float seconds, float maxAlpha) {
  // The previous tooltip may have gone by itself, which leaves the reference empty.
  if (latest) latest->FadeOut();
  latest = &Create<Tooltip>(GetInterface(), text, area, seconds, maxAlpha);
}

}  // namespace hexfront
