/*
 * Looks up a blueprint's attributes by name, converts them and records each one found.
 * RefuseUnread compares that record with the blueprint, so it must come after all reads. Bad
 * values end in Fail, which throws with the place of the attribute.
 */
#include "platform/widgets/Attributes.h"

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "platform/widgets/Theme.h"

namespace hexfront {

std::string Attributes::Text(std::string_view name, std::string_view fallback) {
  const Attribute* attribute = Use(name);
  return attribute ? attribute->Value : std::string(fallback);
}

std::optional<float> Attributes::FindNumber(std::string_view name) {
  const Attribute* attribute = Use(name);
  if (!attribute) return std::nullopt;
  const auto number = ParseFloat(attribute->Value);
  // An attribute that is present but malformed is an error and never falls back to the default.
  if (!number || *number < 0) Fail(name, "must be a number from 0 up");
  return number;
}

std::optional<Color> Attributes::FindColor(std::string_view name) {
  const Attribute* attribute = Use(name);
  if (!attribute) return std::nullopt;
  const auto color = theme.FindColor(attribute->Value);
  if (!color) Fail(name, fmt::format("names the unknown colour \"{}\"", attribute->Value));
  return color;
}

Blueprint Attributes::Delegate(std::string_view kind,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> names) {
  Blueprint part{std::string(kind), blueprint.Place};
  for (const auto& [here, there] : names) {
    // Use marks the attribute as read here, so RefuseUnread accepts it although only the part will
    // interpret it. Its own place goes along, so errors in the part still point to where it was
    // written.
    if (const Attribute* attribute = Use(here)) {
      part.Attributes.push_back({std::string(there), attribute->Value, attribute->Place});
    }
  }
  return part;
}

void Attributes::RefuseUnread() const {
  for (const Attribute& attribute : blueprint.Attributes) {
    if (!Contains(read, attribute.Name)) Fail(attribute.Name, "is an unknown attribute");
  }
}

void Attributes::Fail(std::string_view name, std::string_view reason) const {
  // An attribute that is absent has no place, so the message gives the blueprint's.
  const Attribute* attribute = blueprint.Find(name);
  throw Error("{}: <{}>: \"{}\" {}", attribute ? attribute->Place : blueprint.Place, blueprint.Kind, name,
              reason);
}

const Attribute* Attributes::Use(std::string_view name) {
  const Attribute* attribute = blueprint.Find(name);
  // Keeps the blueprint's own name rather than the argument, whose characters may be gone by the
  // time of RefuseUnread.
  if (attribute) read.emplace_back(attribute->Name);
  return attribute;
}

}  // namespace hexfront
