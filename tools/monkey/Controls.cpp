/*
 * Reads what input can reach from the game's current widget tree, afresh at each call.
 */
#include "monkey/Controls.h"

#include "screens/TestGame.h"

namespace hexfront {

std::vector<Widget*> LiveControls(TestGame& game) {
  Widget* top = game->Popups().Top();
  std::vector<Widget*> controls = (top ? *top : game->GetInterface()).ShownTree();
  std::erase_if(controls, [](const Widget* widget) {
    // A button has to be interactable; any other widget stays if it says that it is a control.
    const auto* button = dynamic_cast<const Button*>(widget);
    return button ? !button->IsInteractable() : !widget->IsControl();
  });
  return controls;
}

bool IsUncovered(Widget& widget) {
  Interface& interface = widget.GetInterface();
  const Vec2 middle = widget.Bounds().Center();
  // The tap may hit a child of the widget, so the search climbs through the parents. If something
  // else lies on top, it ends at null.
  const Widget* hit = interface.HitTest(middle);
  while (hit && hit != &widget) hit = hit->ParentWidget();
  return hit && interface.Bounds().Contains(middle);
}

bool IsPlaying(TestGame& game) {
  return game->HasWorld() && game.World().Player().Controlling();
}

}  // namespace hexfront
