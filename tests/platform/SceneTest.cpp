/*
 * Runs a Scene frame by frame and checks the order of its phases, the lifetime of its objects and
 * the timing of delayed calls. Actors and callbacks append words to one shared log. Frame() runs
 * the due calls before the update, then returns the log and empties it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace hexfront {
namespace {

class Actor final : public SceneObject {
public:
  Actor(std::string name, std::string& log) : name(std::move(name)), log(log) {}

  std::function<void()> EachFrame;

private:
  void OnLateFrame() override { log += name + ":late "; }
  void OnFrame(float) override {
    log += name + ":frame ";
    // Calls a copy, because the action may destroy this actor and with it EachFrame. Nothing may
    // touch a member after the call.
    if (const auto action = EachFrame) action();
  }

  std::string name;
  std::string& log;
};

class SceneTest : public testing::Test {
protected:
  std::string Frame(float frameTime = 0.1f) {
    scene.RunCalls(frameTime);
    scene.Update(frameTime);
    return std::exchange(log, "");
  }

  std::string log;
  Scene scene;
};

TEST_F(SceneTest, PhasesRunOverTheActivePartOfTheTree) {
  Actor& a = scene.Create<Actor>("a", log);
  a.Create<Actor>("b", log);
  a.Create<Actor>("off", log).SetActive(false);
  EXPECT_EQ(Frame(), "a:frame b:frame a:late b:late ");

  a.SetActive(false);
  EXPECT_EQ(Frame(), "");
  a.SetActive(true);
  EXPECT_EQ(Frame(), "a:frame b:frame a:late b:late ");
}

TEST_F(SceneTest, DestroyedObjectsLastTheFrameUnlessTheyGoAtOnce) {
  const Ref<Actor> a = &scene.Create<Actor>("a", log);
  const Ref<Actor> late = &scene.Create<Actor>("late", log);
  const Ref<Actor> sudden = &scene.Create<Actor>("sudden", log);
  const Ref<Actor> child = &sudden->Create<Actor>("child", log);
  Frame();

  a->EachFrame = [&] {
    late->Destroy();
    sudden->DestroyImmediately();
    a->DestroyImmediately();
  };
  // late still gets both phases in its last frame. sudden and child vanish before their turn, and
  // a loses its own late phase.
  EXPECT_EQ(Frame(), "a:frame late:frame late:late ");
  EXPECT_FALSE(a || late || sudden || child);
}

TEST_F(SceneTest, CallsKeepTheirTimesAndNeverRunInTheFrameThatMadeThem) {
  SceneObject& first = scene.Create<SceneObject>();
  SceneObject& second = scene.Create<SceneObject>();
  first.CallNextFrame([&] { second.CallNextFrame([&] { log += "next "; }); });
  first.CallAfter(0.3f, [&] { log += "delayed "; });
  second.CallEvery(0.2f, [&] { log += "tick "; });
  second.StartRoutine([&, steps = 0](float) mutable {
    log += "step ";
    return ++steps < 2;
  });

  // Each frame lasts 0.1 seconds, so the ticks fall in frames 2 and 4 and the delayed call in
  // frame 3. The routine ends when it returns false on its second step. The inner CallNextFrame is
  // made during frame 1 and therefore runs in frame 2.
  for (const char* expected : {"step ", "tick step next ", "delayed ", "tick ", ""}) {
    EXPECT_EQ(Frame(), expected);
  }
}

TEST_F(SceneTest, CallsDieWithTheirOwnerEvenWhileTheyRun) {
  SceneObject& owner = scene.Create<SceneObject>();
  // An interval of 0 makes the call due in the first frame. The closure has to outlive its owner
  // until it returns, since it reads text after the destruction.
  owner.CallEvery(0, [&, text = std::string("last words of the owner")] {
    owner.DestroyImmediately();
    log += text;
  });
  owner.CallNextFrame([&] { log += "too late"; });
  EXPECT_EQ(Frame(), "last words of the owner");
  EXPECT_EQ(Frame(), "");
}

}  // namespace
}  // namespace hexfront
