/*
 * Turns random numbers into input, one habit for each call of Act. The habits are drawn by weight,
 * and some weights follow the state of the game, such as a text field in focus. Most habits get a
 * point from PickControl, PickProvince or the whole interface, send it through the injector and
 * run frames in between. Every choice comes from the one Random, so adding or reordering draws
 * changes what a seed plays. A resting finger stays down across calls until a later habit or LetGo
 * lifts it.
 */
#include "monkey/Monkey.h"

#include <map>

#include "monkey/Controls.h"
#include "screens/TestGame.h"
#include "ui/menus/PopupNewGame.h"

namespace hexfront {
namespace {

// These two fingers have numbers of their own, so that taps and pinches can go on while another
// finger rests on the screen.
constexpr int SecondFinger = 1;
constexpr int RestingFinger = 2;
constexpr int GestureFrames = 3;
constexpr float SlowFrameTime = 0.1f;
// Rounds on a large map would take most of the time, so most maps are made small.
constexpr float SmallMapChance = 0.9f;
constexpr float SmallMapSide = 20;

constexpr Key Keys[] = {Key::Escape, Key::Enter, Key::Backspace, Key::Delete, Key::Left,
                        Key::Right,  Key::Home,  Key::End,       Key::PageUp, Key::PageDown};
// Beside plain numbers there are a decimal comma, a lone point, a negative number, one beyond 32
// bits, braces and characters of several bytes.
constexpr std::string_view Texts[] = {"0",    "1", "2",        "7",   "25",         "0.5",
                                      "3,25", ".", "0.000001", "-4",  "1e9",        "nan",
                                      "٣€ü",  " ", "{}",       "999", "99999999999"};
constexpr Vec2 Displays[] = {{1280, 720}, {1280, 590}, {1280, 960}, {1920, 1080},
                             {640, 360},  {1600, 400}, {600, 1000}};

// How much a control tempts the monkey, where 1 is usual. These keep it in a game, and the game moving.
float Appeal(std::string_view id) {
  static const std::map<std::string_view, float> appeals{
      {"end-round", 10},  {"continue", 15},  {"play", 6},     {"ok", 3},      {"accept", 2},
      {"yes", 2},         {"build", 3},      {"split", 5},    {"unite", 3},   {"aim-missile", 3},
      {"offer-peace", 6}, {"offer-war", 2},  {"menu", 1.5f},  {"help", 0.3f}, {"surrender", 0.3f},
      {"back", 0.4f},     {"suspend", 0.3f}, {"new-game", 3}, {"generate", 2}};
  // Matched by prefix, so that all ids of this kind share one low weight without entries in the
  // table.
  if (id.starts_with("stock-")) return 0.1f;
  const auto found = appeals.find(id);
  return found != appeals.end() ? found->second : 1;
}

// Draws a number up to the total and takes weights off it until nothing is left. With weights 60,
// 35 and 4, a draw of 70 leaves 10 after the first and -25 after the second, which is picked. The
// list must not be empty.
template <typename List, typename Weight>
auto& PickWeighted(Random& random, List& list, const Weight& weightOf) {
  float total = 0;
  for (const auto& entry : list) total += weightOf(entry);
  float rest = random.Range(0.0f, total);
  for (auto& entry : list) {
    rest -= weightOf(entry);
    if (rest <= 0) return entry;
  }
  // Reached when rounding leaves a little of the rest after the last entry.
  return *std::begin(list);
}

}  // namespace

// Keeps references to the game and to the game's own injector, so the game must outlive the
// monkey.
Monkey::Monkey(TestGame& game, std::uint64_t seed, bool trace)
    : game(game), hands(game.Injector()), random(seed), trace(trace) {}

void Monkey::Act() {
  struct Habit {
    std::string_view Name;
    void (Monkey::*Do)();
    float Weight;
  };
  const PopupGeneral* top = game->Popups().Top();
  // TapProvince needs a world and a map that is not hidden behind a popup; the new-game screen is
  // the one popup that allows it.
  const bool seesMap = game->HasWorld() && (!top || dynamic_cast<const PopupNewGame*>(top));
  const bool isTyping = game->GetInterface().Focus();
  // With the map in sight, nothing in focus and no resting finger, the weights add up to 121.7, so
  // about half of all inputs use a control. Focus raises text to 90 of 236.7. A weight of 0 rules
  // a habit out, because PickWeighted still has some rest left when it passes it.
  const Habit habits[] = {{"control", &Monkey::UseControl, 60},
                          {"province", &Monkey::TapProvince, seesMap ? 35.0f : 0},
                          {"tap", &Monkey::TapAnywhere, 4},
                          {"two taps", &Monkey::TapTwoInOneFrame, 5},
                          {"resting finger", &Monkey::RestOrLiftFinger, restingFinger ? 25.0f : 2},
                          {"drag", &Monkey::Drag, 4},
                          {"pinch", &Monkey::Pinch, 2},
                          {"wheel", &Monkey::TurnWheel, 2},
                          {"key", &Monkey::PressKey, isTyping ? 30.0f : 4},
                          {"text", &Monkey::TypeText, isTyping ? 90.0f : 1},
                          {"focus loss", &Monkey::LoseFocus, 0.5f},
                          {"resize", &Monkey::Resize, 0.2f},
                          {"wait", &Monkey::Wait, 2}};
  const Habit& habit = PickWeighted(random, habits, [](const Habit& each) { return each.Weight; });
  Trace(habit.Name);
  (this->*habit.Do)();
}

void Monkey::LetGo() {
  // RestOrLiftFinger toggles, so without this check it would put a finger down instead.
  if (restingFinger) RestOrLiftFinger();
}

void Monkey::UseControl() {
  const Widget* control = PickControl();
  if (!control) return TapAnywhere();

  const Vec2 point = PointIn(*control);
  // The slider moves before the tap, so that the small size is set when the button is pressed. The
  // point was worked out earlier, so the control is not read again after the slider's input.
  if (control->Id() == "generate" && random.Chance(SmallMapChance)) game.SlideTo("map-size", SmallMapSide);
  TapAt(point);
}

void Monkey::TapProvince() {
  const Province& province = PickProvince();
  Trace("  " + province.UID());
  TapAt(game.BringIntoView(province));
}

void Monkey::TapAnywhere() {
  TapAt(PointIn(game->GetInterface()));
}

// The second tap meets whatever the first has left, before any frame has tidied up.
void Monkey::TapTwoInOneFrame() {
  const Vec2 first = PickPoint();
  const Vec2 second = random.Chance(0.3f) ? first : PickPoint();
  const bool overlapping = random.Chance(0.5f);
  hands.FingerDown(first);
  // Overlapping puts the second finger down before the first is lifted; otherwise the first tap is
  // complete before the second begins. No frame runs until both are over.
  if (overlapping) hands.FingerDown(second, SecondFinger);
  hands.FingerUp(first);
  if (!overlapping) hands.FingerDown(second, SecondFinger);
  hands.FingerUp(second, SecondFinger);
  Step();
}

void Monkey::RestOrLiftFinger() {
  if (restingFinger) {
    // Clears the state and yields the point in one go. The finger is lifted where it went down,
    // since nothing moves it in between.
    hands.FingerUp(*std::exchange(restingFinger, std::nullopt), RestingFinger);
  } else {
    restingFinger = PickPoint();
    hands.FingerDown(*restingFinger, RestingFinger);
  }
  Step();
}

// It may end off the canvas.
void Monkey::Drag() {
  Vec2 point = PickPoint();
  const Vec2 stride{random.Range(-150.0f, 150.0f), random.Range(-150.0f, 150.0f)};
  hands.MouseDown(point);
  // The press and the first two moves each get a frame, while the last move shares its frame with
  // the release. Three strides of up to 150 can carry the pointer 450 away along each axis.
  for (int frame = 0; frame < GestureFrames; ++frame) {
    Step();
    point = point + stride;
    hands.MouseMove(point);
  }
  hands.MouseUp(point);
  Step();
}

void Monkey::Pinch() {
  Vec2 first = PickPoint();
  Vec2 second = PointIn(game->GetInterface());
  hands.FingerDown(first);
  hands.FingerDown(second, SecondFinger);
  for (int frame = 0; frame < GestureFrames; ++frame) {
    Step();
    // At one half the two fingers meet.
    const Vec2 move = (second - first) * std::min(random.Range(-0.5f, 0.6f), 0.5f);
    // Both fingers move by the same share of their distance, which is thereby multiplied by 1 - 2
    // * share: 0.25 halves it and -0.5 doubles it.
    first = first + move;
    second = second - move;
    hands.FingerMove(first);
    hands.FingerMove(second, SecondFinger);
  }
  hands.FingerUp(first);
  hands.FingerUp(second, SecondFinger);
  Step();
}

void Monkey::TurnWheel() {
  const int steps = random.Range(-20, 21);
  hands.Wheel(PickPoint(), steps);
  Step();
}

void Monkey::PressKey() {
  // Escape is also among Keys, so its share is more than a quarter.
  const Key key = random.Chance(0.25f) ? Key::Escape : random.Pick(Keys);
  hands.KeyDown(key);
  // Now and then the key goes down in the same frame as a tap.
  random.Chance(0.2f) ? UseControl() : Step();
  hands.KeyUp(key);
}

void Monkey::TypeText() {
  hands.Type(random.Pick(Texts));
  Step();
}

void Monkey::LoseFocus() {
  const Vec2 point = PickPoint();
  hands.FingerDown(point);
  Step();
  // The focus goes while the finger is down, so its release arrives only after the loss.
  hands.LoseFocus();
  hands.FingerUp(point);
  Step();
}

void Monkey::Resize() {
  const Vec2 display = random.Pick(Displays);
  game.App.Resize(static_cast<int>(display.x), static_cast<int>(display.y));
  Step();
}

void Monkey::Wait() {
  for (int frames = random.Range(1, 8); frames > 0; --frames) game.App.Step(SlowFrameTime);
}

// Controls of one id, such as the rows of a list, together get the chance of one button.
Widget* Monkey::PickControl() {
  std::map<std::string_view, std::vector<Widget*>> groups;
  for (Widget* control : LiveControls(game)) {
    if (!dynamic_cast<ScrollArea*>(control)) groups[control->Id()].push_back(control);
  }
  // Controls without an id all fall into one group, which weighs 4.
  const auto appealOf = [](const auto& group) { return group.first.empty() ? 4 : Appeal(group.first); };
  // A covered control stays in its group and may be drawn again, so five tries can fail even if
  // another control is free. Callers must expect null, and they fall back to the whole interface.
  // Without groups there is nothing that PickWeighted could return.
  for (int attempt = 0; attempt < 5 && !groups.empty(); ++attempt) {
    Widget* control = random.Pick(PickWeighted(random, groups, appealOf).second);
    if (!IsUncovered(*control)) continue;
    Trace("  " + control->Describe());
    return control;
  }
  return nullptr;
}

// One with a corps of ours, one of our own, a neighbour of such a one, or any.
const Province& Monkey::PickProvince() {
  const WorldController& world = game.World();
  const Province* province = random.Pick(world.Provinces());
  // Checked before anything asks for the played nation, which a world without a player does not
  // have.
  if (!IsPlaying(game) || random.Chance(0.15f)) return *province;

  const std::vector<Corps*>& corps = world.GetCorpsOf_Internal(game.Played());
  const std::vector<Province*> owned = world.GetOwnedProvinces(game.Played());
  // A nation with corps looks to them half of the time and to its own land otherwise. With
  // neither, the province drawn at first remains.
  if (!corps.empty() && random.Chance(0.5f)) {
    province = &random.Pick(corps)->GetPlace();
  } else if (!owned.empty()) {
    province = random.Pick(owned);
  }
  const std::vector<Province*> neighbours(province->Neighbours.begin(), province->Neighbours.end());
  return !neighbours.empty() && random.Chance(0.3f) ? *random.Pick(neighbours) : *province;
}

Vec2 Monkey::PointIn(const Widget& widget) {
  const Rect bounds = widget.Bounds();
  return {bounds.x + bounds.width * random.Value(), bounds.y + bounds.height * random.Value()};
}

Vec2 Monkey::PickPoint() {
  const Widget* control = random.Chance(0.7f) ? PickControl() : nullptr;
  return PointIn(control ? *control : game->GetInterface());
}

void Monkey::TapAt(Vec2 point) {
  const bool byMouse = random.Chance(0.3f);
  // The same device must press and release, so the choice is made once. In three taps of ten a
  // frame runs in between; in the others both fall into one frame.
  byMouse ? hands.MouseDown(point) : hands.FingerDown(point);
  if (random.Chance(0.3f)) Step();
  byMouse ? hands.MouseUp(point) : hands.FingerUp(point);
  Step();
}

// Slow frames get through the animations sooner.
void Monkey::Step() {
  game.App.Step(random.Chance(0.7f) ? SlowFrameTime : Application::FrameTime);
}

void Monkey::Trace(std::string_view what) const {
  if (trace) fmt::print("{}\n", what);
}

}  // namespace hexfront
