/*
 * Turns XML layout files into trees of blueprints that hold only widgets and templates, with
 * components and styles already worked in. Get reads a file on first use, and Expand walks its
 * tree from the root down. Each component use is replaced by the component's single root element,
 * which is expanded again because it may be a component itself. Styles come last, when the widget
 * kind is known. Errors are thrown with the place of the element or attribute at fault.
 */
#include "platform/widgets/Layouts.h"

#include <ranges>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/XmlReader.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/WidgetFactory.h"

namespace hexfront {
namespace {

// Only a component that uses itself nests deeper.
constexpr int DeepestNesting = 64;

[[noreturn]] void Fail(const Blueprint& element, std::string_view reason) {
  throw Error("{}: <{}>: {}", element.Place, element.Kind, reason);
}

// The attributes take over the place of their element, so that a later error can name it even
// after they have moved to another one.
Blueprint Copy(const XmlElement& source) {
  if (!Trim(source.Content()).empty()) source.Fail("text belongs in the attribute \"text\"");
  Blueprint element{std::string(source.Name()), source.Place()};
  for (const std::string_view view : source.AttributeNames()) {
    const std::string name(view);
    element.Attributes.push_back({name, source.Text(name.c_str()), element.Place});
  }
  for (const XmlElement& child : source.Children()) element.Children.push_back(Copy(child));
  return element;
}

// A missing attribute and an empty one look the same, which is how a guest without "slot" matches
// a slot without "name".
std::string_view ValueOf(const Blueprint& element, std::string_view name) {
  const Attribute* attribute = element.Find(name);
  return attribute ? std::string_view(attribute->Value) : std::string_view();
}

void Remove(Blueprint& element, std::string_view name) {
  std::erase_if(element.Attributes, [&](const Attribute& attribute) { return attribute.Name == name; });
}

// Gives each "$parameter" its value. An attribute whose parameter stays empty is as if it were not written.
void FillParameters(Blueprint& element, const Blueprint& component, const Blueprint& use) {
  std::vector<Attribute> filled;
  for (const Attribute& attribute : element.Attributes) {
    if (!attribute.Value.starts_with('$')) {
      filled.push_back(attribute);
      continue;
    }
    const std::string name = attribute.Value.substr(1);
    if (!component.Find(name)) Fail(element, fmt::format("the component has no parameter \"{}\"", name));
    // The value on the use wins over the default on the component: with size="20" on the component
    // and size="32" on the use, "$size" becomes 32. An empty value on the use hides the default,
    // and the attribute is dropped.
    const Attribute& argument = *(use.Find(name) ? use : component).Find(name);
    if (!argument.Value.empty()) filled.push_back({attribute.Name, argument.Value, argument.Place});
  }
  element.Attributes = std::move(filled);
  for (Blueprint& child : element.Children) FillParameters(child, component, use);
}

// Moves the guests into the slots that they name.
void FillSlots(Blueprint& element, std::vector<Blueprint>& guests) {
  std::vector<Blueprint> children;
  for (Blueprint& child : element.Children) {
    if (child.Kind != "slot") {
      FillSlots(child, guests);
      children.push_back(std::move(child));
      continue;
    }
    const auto belongs = [&](const Blueprint& guest) {
      return ValueOf(guest, "slot") == ValueOf(child, "name");
    };
    for (const Blueprint& guest : guests) {
      // The copy loses its "slot", which has done its work and would otherwise stay on the widget
      // as an attribute.
      if (belongs(guest)) Remove(children.emplace_back(guest), "slot");
    }
    // Placed guests leave the list, so a second slot of the same name stays empty, and whatever is
    // left at the end had no slot.
    std::erase_if(guests, belongs);
  }
  element.Children = std::move(children);
}

}  // namespace

const Blueprint& Layouts::Get(std::string_view name) {
  auto known = blueprints.find(name);
  // The blueprint is stored only once it is complete, so a failed read leaves no entry. A std::map
  // does not move its elements, so references given out earlier survive later insertions.
  if (known == blueprints.end()) known = blueprints.emplace(name, Expand(Read(name), 0)).first;
  return known->second;
}

Blueprint Layouts::Read(std::string_view name) const {
  const std::string file = fmt::format("{}.xml", name);
  return Copy(XmlDocument(file, ReadFile(PathInside(folder, file))).Root());
}

Blueprint Layouts::Expand(Blueprint element, int depth) const {
  if (depth > DeepestNesting) Fail(element, "a component contains itself");
  if (element.Kind != "template" && !IsWidgetKind(element.Kind))
    return Expand(ExpandComponent(element), depth + 1);

  ApplyStyles(element);
  // Guests stand among these children by now, so components inside them are expanded here as well.
  for (Blueprint& child : element.Children) child = Expand(std::move(child), depth + 1);
  return element;
}

Blueprint Layouts::ExpandComponent(const Blueprint& use) const {
  const std::string name = "components/" + use.Kind;
  if (!std::filesystem::exists(folder / (name + ".xml"))) Fail(use, "there is no such element or component");
  const Blueprint component = Read(name);
  if (component.Kind != "component" || component.Children.size() != 1) {
    Fail(component, "a <component> around one element was expected");
  }

  Blueprint root = component.Children.front();
  FillParameters(root, component, use);
  std::vector<Blueprint> guests = use.Children;
  FillSlots(root, guests);
  if (!guests.empty()) Fail(guests.front(), fmt::format("<{}> has no slot for this", use.Kind));

  std::vector<Attribute> attributes = use.Attributes;
  // Parameters have been used up by FillParameters. The other attributes of the use go in front of
  // the root's own, since the earlier of two attributes with one name wins.
  std::erase_if(attributes, [&](const Attribute& attribute) { return component.Find(attribute.Name); });
  attributes.insert(attributes.end(), root.Attributes.begin(), root.Attributes.end());
  root.Attributes = std::move(attributes);
  root.Place = use.Place;
  return root;
}

// What is written on the element wins over its styles, a later style over an earlier one, and all of them
// over the defaults of its kind.
void Layouts::ApplyStyles(Blueprint& element) const {
  std::vector<Attribute> styled;
  for (const Attribute& attribute : element.Attributes) {
    if (attribute.Name != "style") continue;
    const std::vector<std::string_view> names = Split(attribute.Value, ' ');
    // Reversed because earlier attributes win: style="a b" puts b before a, and the defaults of
    // the kind follow both.
    for (const std::string_view name : std::views::reverse(names)) {
      const auto* style = theme.FindStyle(name);
      if (!style) throw Error("{}: <{}>: the style \"{}\" is unknown", attribute.Place, element.Kind, name);
      styled.insert(styled.end(), style->begin(), style->end());
    }
  }
  if (const auto* defaults = theme.FindStyle(element.Kind)) {
    styled.insert(styled.end(), defaults->begin(), defaults->end());
  }
  // This waits until the loop is done, because the style names are views into the attributes
  // removed here.
  Remove(element, "style");
  element.Attributes.insert(element.Attributes.end(), styled.begin(), styled.end());
}

}  // namespace hexfront
