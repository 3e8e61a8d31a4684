/*
 * Keeps the tree's ownership and each object's list of scheduled calls. Delayed calls, repeating
 * calls and routines all become a Call, which Scene::RunCalls counts down and runs until its step
 * returns false.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

namespace hexfront {
namespace {

SceneObject::Routine AsRoutine(std::function<void()> action, bool repeats) {
  return [action = std::move(action), repeats](float) {
    action();
    return repeats;
  };
}

}  // namespace

// The youngest child goes first, because it may lean on an older one.
SceneObject::~SceneObject() {
  // References expire first, so that the children's destructors no longer reach this
  // half-destroyed object through them.
  ExpireRefs();
  CancelCalls();
  while (!children.empty()) children.back()->DestroyImmediately();
}

bool SceneObject::IsActiveInScene() const {
  return active && (!parent || parent->IsActiveInScene());
}

void SceneObject::DestroyImmediately() {
  assert(parent);
  auto& siblings = parent->children;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  // The list is whole again before the destructor runs, which may destroy siblings too.
  const std::unique_ptr<SceneObject> self = std::move(*entry);
  // From here on only the local pointer owns this object, and deletes it on return.
  siblings.erase(entry);
}

void SceneObject::MoveChildBefore(const SceneObject& child, const SceneObject& next) {
  const auto find = [&](const SceneObject& object) {
    return std::ranges::find(children, &object, &std::unique_ptr<SceneObject>::get);
  };
  const auto from = find(child);
  const auto to = find(next);
  assert(from != children.end() && to != children.end());
  // In A B C D, moving D before B rotates B C D into D B C. Moving A before D rotates A B C into B
  // C A, and D stays. An object moved before itself changes nothing.
  if (from > to) std::rotate(to, from, from + 1);
  if (from < to) std::rotate(from, from + 1, to);
}

void SceneObject::CallAfter(float delay, std::function<void()> action) {
  Schedule({.step = AsRoutine(std::move(action), false), .wait = delay});
}

void SceneObject::CallEvery(float interval, std::function<void()> action) {
  Schedule({.step = AsRoutine(std::move(action), true), .wait = interval, .interval = interval});
}

void SceneObject::StartRoutine(Routine routine) {
  // With wait and interval both 0, the step is due in every frame until it returns false.
  Schedule({.step = std::move(routine)});
}

void SceneObject::CancelCalls() {
  // RunCalls may hold copies of these pointers, so clearing the list alone would not stop them.
  for (const auto& call : calls) call->finished = true;
  calls.clear();
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  children.push_back(std::move(child));
}

void SceneObject::Schedule(Call call) {
  calls.push_back(std::make_shared<Call>(std::move(call)));
}

}  // namespace hexfront
