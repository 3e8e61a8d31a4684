#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/widgets/Blueprint.h"
#include "platform/widgets/Label.h"

namespace hexfront {

class Image;

// Something to tap. It is a row that holds any content, after the icon and the caption that it may bring.
class Button : public Widget {
public:
  Button(Interface& interface, Attributes& attributes);

  // These need the attribute "text" or "icon" in the layout, even if it is empty.
  void SetText(std::string_view text) { Caption().SetText(text); }
  void SetIcon(std::string_view picture);

  // A button that is not interactable is dimmed and ignores taps.
  void SetInteractable(bool value) { interactable = value; }
  bool IsInteractable() const { return interactable; }
  // The look of the active tab or the chosen row.
  void SetSelected(bool value) { selected = value; }
  bool IsSelected() const { return selected; }

  // Takes the gold off a primary button, once another one has become the main action.
  void MakeOrdinary();
  // Gives the gold back, once it is the main action again.
  void MakePrimary();
  // The look of a button that undoes something, for a button that changes between the two.
  void MakeDanger();

  Color GetColor() const override;
  bool IsControl() const override { return true; }
  void OnPointer(const PointerEvent& event) override;

  std::function<void()> Clicked;

protected:
  virtual void OnClick() { Raise(Clicked); }
  Plate CurrentPlate() const override;
  void PaintContent(Painter& painter) override;

private:
  Label& Caption() const;

  Blueprint iconPart;
  Blueprint captionPart;
  Image* icon = nullptr;
  Label* caption = nullptr;
  std::optional<Color> selectedFill;
  std::optional<Color> selectedBorder;
  std::optional<Color> disabledFill;
  // A button that is a whole card, such as a tooltip that closes on a tap, stays as it is under the pointer.
  bool lightsUp = true;
  bool interactable = true;
  bool selected = false;
  bool pressed = false;
};

}  // namespace hexfront
