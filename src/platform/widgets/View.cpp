/*
 * Builds a widget tree from a named layout and wraps it, so that the view takes its content's
 * place in the parent.
 */
#include "platform/widgets/View.h"

#include "platform/widgets/Interface.h"
#include "platform/widgets/WidgetFactory.h"

namespace hexfront {

View::View(Interface& interface, std::string_view layout)
    : Widget(interface), content(Adopt(MakeWidget(interface, interface.GetLayouts().Get(layout)))) {
  Wrap(content);
}

}  // namespace hexfront
