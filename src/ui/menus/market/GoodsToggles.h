#pragma once

#include <functional>
#include <vector>

#include "world/Resource.h"

namespace hexfront {

class Toggle;
class Widget;

// The four toggles of a <goods-toggles/>, by the resources that they stand for.
class GoodsToggles {
public:
  GoodsToggles(Widget& toggles, const std::function<void()>& changed);

  std::vector<ResourceKind> SwitchedOn() const;
  // These two are for toggles in a group. Choosing does not run the handler.
  ResourceKind Chosen() const { return SwitchedOn().at(0); }
  void Choose(ResourceKind kind);

private:
  struct Good {
    ResourceKind Kind;
    Toggle& Control;
  };

  std::vector<Good> goods;
};

}  // namespace hexfront
