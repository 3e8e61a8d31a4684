#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "platform/widgets/Blueprint.h"

namespace hexfront {

class Theme;

// Hands the values of a blueprint to the widget that is made from it. It notes what was asked for, so the
// attributes that a kind of widget knows are exactly those that its constructor reads.
class Attributes {
public:
  Attributes(const Blueprint& blueprint, const Theme& theme) : blueprint(blueprint), theme(theme) {}

  const Blueprint& Source() const { return blueprint; }

  std::string Text(std::string_view name, std::string_view fallback = {});
  bool Bool(std::string_view name, bool fallback) {
    return Choice(name, fallback, {{"true", true}, {"false", false}});
  }
  // From 0 up.
  std::optional<float> FindNumber(std::string_view name);
  float Number(std::string_view name, float fallback) { return FindNumber(name).value_or(fallback); }
  // The name of one of the theme's colours, or "#rrggbb" or "#rrggbbaa".
  std::optional<Color> FindColor(std::string_view name);
  Color ColorOr(std::string_view name, Color fallback) { return FindColor(name).value_or(fallback); }

  template <typename T>
  T Choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> options) {
    const Attribute* attribute = Use(name);
    if (!attribute) return fallback;
    std::string known;
    for (const auto& [word, value] : options) {
      if (word == attribute->Value) return value;
      known.append(" ").append(word);
    }
    Fail(name, "must be one of:" + known);
  }

  // The blueprint of a part that the widget makes for itself. Each pair names an attribute here and there.
  Blueprint Delegate(std::string_view kind,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> names);

  void RefuseUnread() const;
  [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;

private:
  const Attribute* Use(std::string_view name);

  const Blueprint& blueprint;
  const Theme& theme;
  std::vector<std::string_view> read;
};

}  // namespace hexfront
