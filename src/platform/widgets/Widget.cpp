/*
 * Measures, places, paints and searches a tree of widgets. LayOut settles the X axis and then Y;
 * on each, Measure climbs from the children up and Place hands spans back down. Measure also
 * refreshes the list of shown children that the arranging relies on, so Place must follow it.
 * Paint and HitTest use the resulting spans, and walk the children in opposite orders.
 */
#include "platform/widgets/Widget.h"

#include <ranges>

#include "base/Error.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/WidgetFactory.h"

namespace hexfront {
namespace {

Widget& AsWidget(const std::unique_ptr<SceneObject>& child) {
  return static_cast<Widget&>(*child);
}

}  // namespace

Widget::Widget(Interface& interface, Attributes& attributes, Flow flow)
    : interface(interface),
      source(&attributes.Source()),
      id(attributes.Text("id")),
      placement(Placement::Read(attributes)),
      padding(ReadInsets(attributes, "padding")),
      layout(BoxLayout::Read(attributes, flow)),
      plate(Plate::Read(attributes)),
      color(attributes.FindColor("color")),
      opacity(attributes.Number("opacity", 1)) {
  SetActive(!attributes.Bool("hidden", false));
}

Widget& Widget::AddItem() {
  if (!itemTemplate) Fail("has no <template>");
  Widget& item = Adopt(MakeWidget(interface, *itemTemplate));
  // Gives each item a scope of its own, so that the ids repeated in every copy do not clash.
  item.ownsScope = true;
  return item;
}

void Widget::Clear() {
  for (const auto& child : Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

std::vector<Widget*> Widget::ShownChildren() const {
  std::vector<Widget*> children;
  for (const auto& child : Children()) {
    if (AsWidget(child).IsShown()) children.push_back(&AsWidget(child));
  }
  return children;
}

std::vector<Widget*> Widget::ShownTree() {
  std::vector<Widget*> tree;
  for (std::vector<Widget*> waiting{this}; !waiting.empty();) {
    tree.push_back(waiting.back());
    waiting.pop_back();
    const std::vector<Widget*> children = tree.back()->ShownChildren();
    // Pushed in reverse, so that the first child is taken first. If A holds B and C, and B holds
    // D, the result is A, B, D, C.
    waiting.insert(waiting.end(), children.rbegin(), children.rend());
  }
  return tree;
}

Color Widget::GetColor() const {
  if (color) return *color;
  const Widget* parentWidget = ParentWidget();
  return parentWidget ? parentWidget->GetColor() : colors::White;
}

Color Widget::ThemeColor(std::string_view name) const {
  return interface.GetTheme().GetColor(name);
}

void Widget::SetSize(Vec2 size) {
  placement.Size = {{.Fixed = size.x}, {.Fixed = size.y}};
}

void Widget::LayOut(const Rect& area) {
  Measure(Axis::X);
  Place(Axis::X, {area.x, area.width});
  Measure(Axis::Y);
  Place(Axis::Y, {area.y, area.height});
}

void Widget::Measure(Axis axis) {
  shown.clear();
  for (const auto& child : Children()) {
    if (!AsWidget(child).IsShown()) continue;
    shown.push_back(&AsWidget(child));
    // Children come before MeasureContent, which is handed them to work out this widget's own
    // demand.
    shown.back()->Measure(axis);
  }

  const SizeRule& rule = placement.Size[axis];
  const Demand content = MeasureContent(axis);
  const auto limit = [&](float length) {
    // A fixed length already includes the padding and overrides the limits. Otherwise Min wins
    // over Max: content of 80 with padding of 20 and a Max of 90 gives 90, but a Min of 95 makes
    // it 95.
    return rule.Fixed.value_or(std::max(rule.Min, std::min(length + padding[axis].Total(), rule.Max)));
  };
  demands[axis] = {limit(content.Natural), limit(content.Least)};
}

void Widget::Place(Axis axis, Span span) {
  // The offset enters only here, after measuring, so the content moves along while the demand seen
  // by the parent stays the same.
  spans[axis] = {span.Start + placement.Offset[axis], span.Length};
  ArrangeContent(axis, padding[axis].Inside(spans[axis]));
}

void Widget::Paint(Painter& painter) {
  // Children that reach beyond these bounds are skipped along with the widget.
  if (opacity <= 0 || !painter.Clip().Overlaps(Bounds())) return;
  const float outerOpacity = painter.Opacity();
  painter.SetOpacity(outerOpacity * opacity);

  const Plate look = CurrentPlate();
  Shapes& shapes = interface.GetShapes();
  if (look.Shadow) shapes.DrawShadow(painter, Bounds(), look.Radius);
  shapes.Fill(painter, Bounds(), look.Radius, look.Fill);
  PaintContent(painter);
  // Set again, so that the border fades with the widget whatever opacity PaintContent left behind.
  painter.SetOpacity(outerOpacity * opacity);
  shapes.Outline(painter, Bounds(), look.Radius, look.BorderWidth, look.Border);

  painter.SetOpacity(outerOpacity);
}

void Widget::PaintContent(Painter& painter) {
  if (ClipsContent()) painter.PushClip(Bounds());
  for (const auto& child : Children()) {
    if (AsWidget(child).IsShown()) AsWidget(child).Paint(painter);
  }
  if (ClipsContent()) painter.PopClip();
}

Widget* Widget::HitTest(Vec2 point) {
  const bool inside = Bounds().Contains(point);
  if (inside || !ClipsContent()) {
    // The last child is painted on top, so it is asked first. Children beyond the bounds can be
    // hit too, unless the content is clipped.
    for (const auto& child : std::views::reverse(Children())) {
      if (!AsWidget(child).IsShown()) continue;
      if (Widget* hit = AsWidget(child).HitTest(point)) return hit;
    }
  }
  const bool solid = IsControl() || plate.Fill.a > 0;
  // A modal widget answers for every point, even outside its bounds, once its children have
  // declined.
  return modal || (inside && solid) ? this : nullptr;
}

std::string Widget::Describe() const {
  if (!source) return "the canvas";
  return fmt::format("{}: <{}{}>", source->Place, source->Kind,
                     id.empty() ? "" : fmt::format(" id=\"{}\"", id));
}

void Widget::Fail(std::string_view reason) const {
  throw Error("{} {}", Describe(), reason);
}

Rect Widget::ContentArea() const {
  const Span x = padding.X.Inside(spans.X);
  const Span y = padding.Y.Inside(spans.Y);
  return {x.Start, y.Start, x.Length, y.Length};
}

void Widget::Wrap(Widget& content) {
  source = content.source;
  // The content is left with a default placement, or its size rules and offset would apply twice.
  placement = std::exchange(content.placement, {});
  ownsScope = true;
  SetActive(content.IsActive());
  // From now on the wrapper alone decides whether both are shown.
  content.SetActive(true);
}

std::vector<Widget*> Widget::ScopeMembers() {
  // Climbs to the nearest widget that owns a scope, or else to the topmost one.
  if (!ownsScope && ParentWidget()) return ParentWidget()->ScopeMembers();
  std::vector<Widget*> members;
  CollectScope(members);
  return members;
}

void Widget::CollectScope(std::vector<Widget*>& members) {
  members.push_back(this);
  for (const auto& child : Children()) {
    // Nested scopes are left out whole, their owner included.
    if (!AsWidget(child).ownsScope) AsWidget(child).CollectScope(members);
  }
}

Widget& Widget::Locate(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<Widget*> matches;
  CollectScope(matches);
  std::erase_if(matches, [&](const Widget* member) { return member->id != name; });
  if (matches.size() != 1) Fail(fmt::format("holds {} widgets with the id \"{}\"", matches.size(), name));
  // For "metal/amount", "metal" must be unique in this scope; the search for "amount" then starts
  // from that widget.
  return slash == std::string_view::npos ? *matches.front() : matches.front()->Locate(path.substr(slash + 1));
}

}  // namespace hexfront
