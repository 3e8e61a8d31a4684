#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "platform/input/InputListener.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/BoxLayout.h"
#include "platform/widgets/Shapes.h"

namespace hexfront {

class Attributes;
class Interface;
struct Blueprint;

// A rectangle of the interface, and by itself a row, a column or a stack of other widgets. It is a scene
// object: SetActive shows and hides it, and a hidden widget takes no room. The interface is laid out anew in
// every frame, so no change has to be announced.
class Widget : public SceneObject {
public:
  explicit Widget(Interface& interface) : interface(interface) {}
  Widget(Interface& interface, Attributes& attributes, Flow flow);

  // The one widget with that id, here or below. A path such as "metal/amount" narrows the search step by
  // step. Items and nested views keep their ids to themselves. None, several or one of another type throws.
  template <typename T = Widget>
  T& Get(std::string_view path) {
    return Locate(path).As<T>();
  }
  template <typename T>
  T& As() {
    T* typed = dynamic_cast<T*>(this);
    if (!typed) Fail("is not of the kind that the program expects");
    return *typed;
  }

  // The children of a widget are widgets.
  template <std::derived_from<Widget> T, typename... Args>
  T& Create(Args&&... args) {
    return SceneObject::Create<T>(std::forward<Args>(args)...);
  }
  // Appends a copy of this widget's <template>.
  Widget& AddItem();
  // The children vanish at once, but live until the frame ends: a row's own handler may rebuild its list.
  void Clear();
  // The children that are neither hidden nor destroyed.
  std::vector<Widget*> ShownChildren() const;
  // This widget and all that is shown below it, in the order of drawing.
  std::vector<Widget*> ShownTree();
  Widget* ParentWidget() const { return dynamic_cast<Widget*>(Parent()); }
  bool IsShown() const { return IsActive() && !IsDoomed(); }

  // The colour of the texts and icons here and below, unless they have their own.
  void SetColor(Color value) { color = value; }
  virtual Color GetColor() const;
  void SetFill(Color value) { plate.Fill = value; }
  void SetBorder(Color value) { plate.Border = value; }
  // Cuts off what its children draw beyond its bounds, such as a card that slides out of its place.
  void SetClipped(bool value) { clipped = value; }
  // Fades this widget with everything in it.
  void SetOpacity(float value) { opacity = value; }
  float Opacity() const { return opacity; }
  // One of the theme's colours, such as "good".
  Color ThemeColor(std::string_view name) const;

  void SetSize(Vec2 size);
  // Moves the widget away from the place that the layout gives it.
  void SetOffset(Vec2 offset) { placement.Offset = {offset.x, offset.y}; }
  // On the canvas, as of the latest layout.
  Rect Bounds() const { return {spans.X.Start, spans.Y.Start, spans.X.Length, spans.Y.Length}; }

  // While a modal widget is shown, nothing beneath it gets any input.
  void SetModal(bool value) { modal = value; }
  bool IsModal() const { return modal; }

  const std::string& Id() const { return id; }
  Interface& GetInterface() const { return interface; }

  // The rest is for the toolkit.
  void SetItemTemplate(const Blueprint& blueprint) { itemTemplate = &blueprint; }
  const Placement& GetPlacement() const { return placement; }
  const Demand& DemandOn(Axis axis) const { return demands[axis]; }
  Span SpanOn(Axis axis) const { return spans[axis]; }
  bool IsStack() const { return layout.Direction == Flow::Stack; }
  // Widths are settled before heights, because the height of a text depends on its width.
  void LayOut(const Rect& area);
  void Measure(Axis axis);
  void Place(Axis axis, Span span);
  void Paint(Painter& painter);
  // The topmost widget at that point that is not see-through.
  Widget* HitTest(Vec2 point);
  // A control takes the presses that begin on it.
  virtual bool IsControl() const { return false; }
  virtual void OnPointer(const PointerEvent& /*event*/) {}
  // "file:line: <kind id>"
  std::string Describe() const;
  [[noreturn]] void Fail(std::string_view reason) const;

protected:
  virtual Demand MeasureContent(Axis axis) { return layout.Measure(axis, shown); }
  virtual void ArrangeContent(Axis axis, Span content) { layout.Arrange(axis, content, shown); }
  virtual void PaintContent(Painter& painter);
  virtual Plate CurrentPlate() const { return plate; }
  virtual bool ClipsContent() const { return clipped; }

  Rect ContentArea() const;
  const PerAxis<Inset>& Padding() const { return padding; }
  float Gap() const { return layout.Gap; }
  // The shown children, without a search, while a layout is under way.
  const std::vector<Widget*>& ChildrenInLayout() const { return shown; }
  const std::optional<Color>& OwnColor() const { return color; }
  // Becomes a wrapper that stands in for its content in the parent's layout.
  void Wrap(Widget& content);
  // Every widget of the view or item that this one belongs to.
  std::vector<Widget*> ScopeMembers();

private:
  void CollectScope(std::vector<Widget*>& members);
  Widget& Locate(std::string_view path);

  Interface& interface;
  const Blueprint* source = nullptr;
  const Blueprint* itemTemplate = nullptr;
  std::string id;
  Placement placement;
  PerAxis<Inset> padding;
  BoxLayout layout;
  Plate plate;
  std::optional<Color> color;
  float opacity = 1;
  bool modal = false;
  bool clipped = false;
  bool ownsScope = false;

  std::vector<Widget*> shown;
  PerAxis<Demand> demands;
  PerAxis<Span> spans;
};

// Calls a copy of the handler, if there is one, so that it may replace itself or destroy its widget.
template <typename Handler>
void Raise(Handler handler) {
  if (handler) handler();
}

}  // namespace hexfront
