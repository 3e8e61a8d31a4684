#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace hexfront {

class Painter;

// Something that lives from frame to frame: a node of the scene's tree. It owns its children and the calls
// that it has scheduled, and all of them die with it. Any callback may create or destroy any object, its own
// included. Times are in seconds.
class SceneObject : public Referable {
public:
  // One step of work that is spread over frames. It returns whether it wants another.
  using Routine = std::function<bool(float frameTime)>;

  SceneObject() = default;
  virtual ~SceneObject();

  // Makes a new last child.
  template <typename T, typename... Args>
  T& Create(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <typename T>
  T& Adopt(std::unique_ptr<T> child) {
    T& adopted = *child;
    Attach(std::move(child));
    return adopted;
  }
  // Puts a child of this object just before another one, which changes the order of layout and drawing.
  void MoveChildBefore(const SceneObject& child, const SceneObject& next);
  SceneObject* Parent() const { return parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }

  // An object that is switched off, and everything below it, gets no frame callbacks and is not drawn. Its
  // scheduled calls go on.
  void SetActive(bool value) { active = value; }
  bool IsActive() const { return active; }
  bool IsActiveInScene() const;

  // The object stays until the end of the frame.
  void Destroy() { doomed = true; }
  bool IsDoomed() const { return doomed; }
  // Only for an object that has a parent.
  void DestroyImmediately();

  // Scheduled calls run at the start of a frame, and never in the frame that scheduled them.
  void CallNextFrame(std::function<void()> action) { CallAfter(0, std::move(action)); }
  void CallAfter(float delay, std::function<void()> action);
  // First after one interval, and at most once a frame.
  void CallEvery(float interval, std::function<void()> action);
  void StartRoutine(Routine routine);
  // Drops this object's routines and its delayed and repeating calls.
  void CancelCalls();

protected:
  virtual void OnFrame(float /*frameTime*/) {}
  // After every object's OnFrame.
  virtual void OnLateFrame() {}
  // Parents are drawn under their children and earlier children under later ones. Drawing must not change
  // the tree.
  virtual void OnDraw(Painter& /*painter*/) {}

private:
  friend class Scene;

  struct Call {
    Routine step;
    float wait = 0;
    float interval = 0;
    bool finished = false;
  };

  void Attach(std::unique_ptr<SceneObject> child);
  void Schedule(Call call);

  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::shared_ptr<Call>> calls;  // Shared, so that a running call outlives an owner it destroys.
  bool active = true;
  bool doomed = false;
};

}  // namespace hexfront
