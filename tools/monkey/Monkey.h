#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Random.h"
#include "base/Vec2.h"

namespace hexfront {

class InputInjector;
class Province;
class TestGame;
class Widget;

// A player without a plan. Blind taps would never get past the new-game screen, so most of its input is aimed
// at a live control or at a province that matters; the rest is as careless as hands can be.
class Monkey {
public:
  Monkey(TestGame& game, std::uint64_t seed, bool trace);

  // One input, with the frames that it takes.
  void Act();
  // Lifts the finger that it may have left on the screen.
  void LetGo();

private:
  void UseControl();
  void TapProvince();
  void TapAnywhere();
  void TapTwoInOneFrame();
  void RestOrLiftFinger();
  void Drag();
  void Pinch();
  void TurnWheel();
  void PressKey();
  void TypeText();
  void LoseFocus();
  void Resize();
  void Wait();

  Widget* PickControl();
  const Province& PickProvince();
  Vec2 PointIn(const Widget& widget);
  Vec2 PickPoint();
  void TapAt(Vec2 point);
  void Step();
  void Trace(std::string_view what) const;

  TestGame& game;
  InputInjector& hands;
  Random random;
  bool trace;
  std::optional<Vec2> restingFinger;
};

}  // namespace hexfront
