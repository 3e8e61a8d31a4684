#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

#include "base/Recycler.h"

namespace hexfront {

// The base of everything that can die while others still refer to it. Such an object has an identity, so it
// is neither copied nor moved.
class Referable {
public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

protected:
  Referable() = default;
  ~Referable() { ExpireRefs(); }

  // Empties every Ref to this object ahead of its destruction, for destructors that call out to other code.
  void ExpireRefs() { *alive = false; }

private:
  template <typename T>
  friend class Ref;

  // From the recycler, since contracts, aims and divisions are made and dropped by the thousand.
  std::shared_ptr<bool> alive = std::allocate_shared<bool>(RecyclingAllocator<bool>(), true);
};

// A pointer that owns nothing and reads as empty once its object is gone. It converts to and from a plain
// pointer; only making one from a pointer needs T to be a complete type.
template <typename T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : object(target), alive(target ? static_cast<const Referable*>(target)->alive : nullptr) {}

  T* Get() const { return alive && *alive ? object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(Get());
    return *Get();
  }

private:
  T* object = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace hexfront
