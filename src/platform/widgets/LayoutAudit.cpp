#include "platform/widgets/LayoutAudit.h"

#include <fmt/format.h>

#include "platform/widgets/Interface.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollArea.h"

namespace hexfront {
namespace {

constexpr float SmallestControl = 48;
constexpr float Tolerance = 0.5f;

bool SticksOut(const Widget& child, const Widget& parent, Axis axis) {
  const auto* area = dynamic_cast<const ScrollArea*>(&parent);
  if (area && area->Direction() == axis) return false;
  const Span inner = child.SpanOn(axis);
  const Span outer = parent.SpanOn(axis);
  return inner.Start < outer.Start - Tolerance || inner.End() > outer.End() + Tolerance;
}

// A child that fills its stack is a ground or a layer, and is meant to lie under or over the others.
bool ClaimsItsPlace(const Widget& child) {
  const Placement& placement = child.GetPlacement();
  return (placement.Anchor.X || placement.Anchor.Y) && !placement.Overlay && !child.IsModal();
}

void AuditOverlaps(const Widget& stack, std::vector<std::string>& faults) {
  // What a modal layer holds, such as the open popups, is meant to lie one over another.
  if (stack.IsModal()) return;
  std::vector<Widget*> children = stack.ShownChildren();
  std::erase_if(children, [](const Widget* child) { return !ClaimsItsPlace(*child); });
  for (std::size_t i = 0; i < children.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (!children[i]->Bounds().Grown(-Tolerance).Overlaps(children[j]->Bounds())) continue;
      faults.push_back(fmt::format("{} overlaps {}", children[i]->Describe(), children[j]->Describe()));
    }
  }
}

void Audit(const Widget& widget, std::vector<std::string>& faults) {
  const Rect bounds = widget.Bounds();
  const auto report = [&](std::string_view fault) {
    faults.push_back(fmt::format("{} {} ({:.0f} x {:.0f} at {:.0f}, {:.0f})", widget.Describe(), fault,
                                 bounds.width, bounds.height, bounds.x, bounds.y));
  };

  if (const auto* label = dynamic_cast<const Label*>(&widget); label && label->IsCutOff()) {
    report(fmt::format("cuts off \"{}\"", label->Text()));
  }
  if (widget.IsControl() && std::min(bounds.width, bounds.height) < SmallestControl - Tolerance) {
    report("is too small for a finger");
  }
  const Widget* parent = widget.ParentWidget();
  const bool moved = widget.GetPlacement().Offset.X != 0 || widget.GetPlacement().Offset.Y != 0;
  // What the program has moved may leave its parent, but not the canvas.
  if (moved) parent = &widget.GetInterface();
  if (parent && (SticksOut(widget, *parent, Axis::X) || SticksOut(widget, *parent, Axis::Y))) {
    report(fmt::format("sticks out of {}", parent->Describe()));
  }
  if (widget.IsStack()) AuditOverlaps(widget, faults);
}

}  // namespace

std::vector<std::string> AuditLayout(Interface& interface) {
  interface.UpdateLayout();
  std::vector<std::string> faults;
  for (const Widget* widget : interface.ShownTree()) Audit(*widget, faults);
  return faults;
}

}  // namespace hexfront
