/*
 * Drives the object tree through a frame by depth-first walks, parents before children. Phases
 * that run callbacks first collect what they will visit, since a callback may change the tree
 * under a running walk.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace hexfront {
namespace {

// Frame times that add up to a delay must not miss it by rounding.
constexpr float TimeTolerance = 1e-4f;

}  // namespace

// The visitor tells whether to go on below the object it is given.
template <typename Visitor>
void Scene::Walk(SceneObject& object, const Visitor& visit) {
  if (!visit(object)) return;
  for (const auto& child : object.children) Walk(*child, visit);
}

void Scene::RunCalls(float frameTime) {
  std::vector<std::shared_ptr<Call>> scheduled;
  Walk(*this, [&](SceneObject& object) {
    std::erase_if(object.calls, [](const auto& call) { return call->finished; });
    scheduled.insert(scheduled.end(), object.calls.begin(), object.calls.end());
    return true;
  });

  // Calls scheduled by these steps are not in the copied list, so they wait for the next frame.
  for (const auto& call : scheduled) {
    call->wait -= frameTime;
    // An earlier step of this same loop may have cancelled the call.
    if (call->finished || call->wait > TimeTolerance) continue;
    // The overshoot counts towards the next interval: with an interval of 0.5, a wait of -0.01
    // becomes 0.49. After a frame longer than the interval the wait stops at 0, so missed repeats
    // do not pile up.
    call->wait = std::max(0.0f, call->wait + call->interval);
    if (!call->step(frameTime)) call->finished = true;
  }
}

void Scene::Update(float frameTime) {
  const auto objects = ActiveObjects();
  // Asked again before each callback, because an earlier one may have destroyed the object or
  // switched it or a parent off.
  const auto takesPart = [](const SceneObject* object) { return object && object->IsActiveInScene(); };
  for (const Ref<SceneObject>& object : objects) {
    if (takesPart(object)) object->OnFrame(frameTime);
  }
  for (const Ref<SceneObject>& object : objects) {
    if (takesPart(object)) object->OnLateFrame();
  }
  RemoveDoomedObjects();
}

void Scene::Draw(Painter& painter) {
  Walk(*this, [&](SceneObject& object) {
    if (object.active) object.OnDraw(painter);
    return object.active;
  });
}

std::vector<Ref<SceneObject>> Scene::ActiveObjects() {
  std::vector<Ref<SceneObject>> objects;
  Walk(*this, [&](SceneObject& object) {
    if (object.active) objects.emplace_back(&object);
    return object.active;
  });
  return objects;
}

void Scene::RemoveDoomedObjects() {
  std::vector<Ref<SceneObject>> leaving;
  Walk(*this, [&](SceneObject& object) {
    if (object.doomed) leaving.emplace_back(&object);
    // Nothing below a doomed object is collected, as it dies with that object.
    return !object.doomed;
  });
  for (const Ref<SceneObject>& object : leaving) {
    if (object) object->DestroyImmediately();
  }
}

}  // namespace hexfront
