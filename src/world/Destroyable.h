#pragma once

#include "base/Ref.h"

namespace hexfront {

// Something that the rules end with a delay: a contract, an aim or an order. After Destroy it is
// still found by every query, until WorldController::RemoveDestroyed runs at the end of the round or frame.
class Destroyable : public Referable {
public:
  void Destroy() { destroyed = true; }
  bool IsDestroyed() const { return destroyed; }

private:
  bool destroyed = false;
};

}  // namespace hexfront
