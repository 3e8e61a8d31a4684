/*
 * Turns a blueprint into a tree of widgets. The kind's entry in a table supplies the function that
 * constructs the widget and says whether it may hold children, which MakeWidget then builds by
 * calling itself. A <template> is not built into the tree but tried out and remembered for later
 * items.
 */
#include "platform/widgets/WidgetFactory.h"

#include <map>

#include "base/Error.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Widgets.h"

namespace hexfront {
namespace {

using Maker = std::unique_ptr<Widget> (*)(Interface&, Attributes&);

template <typename T, auto... Arguments>
std::unique_ptr<Widget> Make(Interface& interface, Attributes& attributes) {
  return std::make_unique<T>(interface, attributes, Arguments...);
}

struct Kind {
  Maker Make;
  bool HoldsChildren;
};

// The extra arguments let one class serve several elements. "space" is a stack that refuses
// children.
const std::map<std::string_view, Kind> Kinds = {
    {"row", {Make<Widget, Flow::Row>, true}},
    {"column", {Make<Widget, Flow::Column>, true}},
    {"stack", {Make<Widget, Flow::Stack>, true}},
    {"space", {Make<Widget, Flow::Stack>, false}},
    {"grid", {Make<Grid>, true}},
    {"scroll", {Make<ScrollArea>, true}},
    {"list", {Make<List>, false}},
    {"label", {Make<Label>, false}},
    {"image", {Make<Image>, false}},
    {"progress", {Make<ProgressBar>, false}},
    {"button", {Make<Button>, true}},
    {"toggle", {Make<Toggle>, true}},
    {"slider", {Make<Slider>, false}},
    {"number", {Make<NumberField>, false}},
};

const Blueprint& CheckedTemplate(Interface& interface, const Blueprint& element) {
  if (element.Children.size() != 1 || !element.Attributes.empty()) {
    throw Error("{}: <template> holds one element and has no attributes", element.Place);
  }
  // A trial copy shows a fault as the screen opens, and not only once there is something to list.
  MakeWidget(interface, element.Children.front());
  // Widgets keep the address of this element, so the blueprint must outlive them.
  return element.Children.front();
}

}  // namespace

bool IsWidgetKind(std::string_view kind) {
  return Kinds.contains(kind);
}

std::unique_ptr<Widget> MakeWidget(Interface& interface, const Blueprint& blueprint) {
  if (!IsWidgetKind(blueprint.Kind))
    throw Error("{}: <{}> cannot stand here", blueprint.Place, blueprint.Kind);
  const Kind& kind = Kinds.at(blueprint.Kind);
  Attributes attributes(blueprint, interface.GetTheme());
  std::unique_ptr<Widget> widget = kind.Make(interface, attributes);
  // Must follow the constructor, which is what reads the attributes.
  attributes.RefuseUnread();

  for (const Blueprint& child : blueprint.Children) {
    // Tested before HoldsChildren, so that a <list>, which takes no other children, can have a
    // template.
    if (child.Kind == "template") {
      widget->SetItemTemplate(CheckedTemplate(interface, child));
    } else if (kind.HoldsChildren) {
      widget->Adopt(MakeWidget(interface, child));
    } else {
      throw Error("{}: <{}> cannot stand in <{}>", child.Place, child.Kind, blueprint.Kind);
    }
  }
  return widget;
}

}  // namespace hexfront
