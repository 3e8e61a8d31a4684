#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

struct Attribute {
  std::string Name;
  std::string Value;
  std::string Place;  // Where it was written: in a layout, a component or a style.
};

// One element of a layout, with its components expanded and its styles applied: all that it takes to make a
// widget.
struct Blueprint {
  const Attribute* Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes) {
      if (attribute.Name == name) return &attribute;
    }
    return nullptr;
  }

  std::string Kind;
  std::string Place;
  std::vector<Attribute> Attributes;  // The first of a name holds.
  std::vector<Blueprint> Children;
};

}  // namespace hexfront
