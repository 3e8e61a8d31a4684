/*
 * Fills the content area from its left edge by the share that SetValue has limited, so 0.25 of a
 * 200 wide area paints 50.
 */
#include "platform/widgets/ProgressBar.h"

#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"

namespace hexfront {

ProgressBar::ProgressBar(Interface& interface, Attributes& attributes)
    : Widget(interface, attributes, Flow::Stack) {
  SetValue(attributes.Number("value", 0));
}

void ProgressBar::PaintContent(Painter& painter) {
  Rect bar = ContentArea();
  bar.width *= value;
  GetInterface().GetShapes().Fill(painter, bar, CurrentPlate().Radius, GetColor());
}

}  // namespace hexfront
