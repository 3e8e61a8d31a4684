/*
 * Finds shown widgets by path or text and works them through injected input. Search brings the
 * layout up to date and walks the path step by step; the actions then call Reveal, which scrolls
 * the target into view, and only afterwards read the position to touch, since scrolling moves it.
 */
#include "platform/widgets/InterfaceDriver.h"

#include <fmt/ranges.h>

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Widgets.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

template <typename Test>
Widget* Topmost(Widget& within, const Test& test) {
  const std::vector<Widget*> tree = within.ShownTree();
  // Searches backwards, because what is drawn later lies on top.
  const auto found = std::find_if(tree.rbegin(), tree.rend(), test);
  return found != tree.rend() ? *found : nullptr;
}

}  // namespace

InterfaceDriver::InterfaceDriver(Interface& interface)
    : interface(interface), injector(interface.GetApplication()) {}

std::vector<std::string> InterfaceDriver::Texts(std::string_view path) {
  std::vector<std::string> texts;
  for (const Widget* widget : Require(path).ShownTree()) {
    const auto* label = dynamic_cast<const Label*>(widget);
    if (label && !label->Text().empty()) texts.push_back(label->Text());
  }
  return texts;
}

std::string InterfaceDriver::TextOf(std::string_view path) {
  return fmt::format("{}", fmt::join(Texts(path), " "));
}

bool InterfaceDriver::ShowsText(std::string_view words) {
  return TextOf({}).find(words) != std::string::npos;
}

void InterfaceDriver::Tap(Widget& widget) {
  Reveal(widget);
  injector.Tap(widget.Bounds().Center());
}

void InterfaceDriver::TapText(std::string_view text) {
  interface.UpdateLayout();
  Widget* found = Topmost(interface, [&](const Widget* widget) {
    const auto* label = dynamic_cast<const Label*>(widget);
    return label && label->Text() == text;
  });
  if (!found) throw Error("\"{}\" is not among the texts on the screen: {}", text, TextOf({}));
  Tap(*found);
}

void InterfaceDriver::SlideTo(std::string_view path, float value) {
  auto& slider = Find<Slider>(path);
  Reveal(slider);
  injector.Tap(slider.KnobPosition(value));
}

void InterfaceDriver::Type(std::string_view path, std::string_view text) {
  auto& field = Find<NumberField>(path);
  // Ends an edit that may be under way, so that the tap begins a new one, in which a single
  // Backspace has to clear the old text.
  field.EndEditing();
  Tap(field);
  injector.Press(Key::Backspace);
  // Goes byte by byte, which suits text of single-byte characters such as digits.
  for (const char character : text) injector.Type({&character, 1});
  interface.GetApplication().Step();
}

Widget* InterfaceDriver::Search(std::string_view path) {
  interface.UpdateLayout();
  Widget* widget = &interface;
  for (const std::string_view step : Split(path, '/')) {
    // Empty steps are skipped, so an empty path gives the whole interface. After a step that finds
    // nothing the rest are passed over and the result is null.
    if (widget && !step.empty()) widget = SearchStep(*widget, step);
  }
  return widget;
}

Widget& InterfaceDriver::Require(std::string_view path) {
  Widget* widget = Search(path);
  if (!widget) throw Error("\"{}\" is not shown. The screen reads: {}", path, TextOf({}));
  return *widget;
}

Widget* InterfaceDriver::SearchStep(Widget& within, std::string_view step) {
  // A step that reads as a number is taken as an index from 0 and not as an id. In
  // "offers/2/price" the 2 picks the third child or row inside "offers".
  const auto index = ParseInt(step);
  if (!index) return Topmost(within, [&](const Widget* widget) { return widget->Id() == step; });

  if (auto* list = dynamic_cast<List*>(&within)) {
    // Scrolls and lays out before asking for the row, so that one outside the view can be found
    // too.
    list->ScrollTo(*index);
    interface.UpdateLayout();
    return list->FindRow(*index);
  }
  const std::vector<Widget*> children = within.ShownChildren();
  return *index >= 0 && *index < Count(children) ? children[*index] : nullptr;
}

void InterfaceDriver::Reveal(Widget& widget) {
  interface.UpdateLayout();
  // Goes from the innermost scroll area outwards. Each scroll moves the widget, so the layout is
  // renewed before the next area reads its bounds.
  for (Widget* outer = widget.ParentWidget(); outer; outer = outer->ParentWidget()) {
    if (auto* area = dynamic_cast<ScrollArea*>(outer)) {
      area->ScrollIntoView(widget.Bounds());
      interface.UpdateLayout();
    }
  }
}

}  // namespace hexfront
