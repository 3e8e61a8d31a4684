#pragma once

#include <filesystem>

#include "platform/text/Fonts.h"
#include "platform/widgets/InputRouter.h"
#include "platform/widgets/Layouts.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/Widget.h"

namespace hexfront {

class Application;
class NumberField;

// The root of all widgets, as large as the canvas, and the keeper of what they share. It is a stack: each
// child is a layer, drawn over the earlier ones and asked for input before them.
class Interface : public Widget {
public:
  explicit Interface(Application& application);
  Interface(Application& application, const std::filesystem::path& layoutFolder);

  // Happens by itself before every picture. Call it to learn the bounds of what was just changed.
  void UpdateLayout();

  Application& GetApplication() const { return application; }
  const Theme& GetTheme() const { return theme; }
  Layouts& GetLayouts() { return layouts; }
  Fonts& GetFonts() { return fonts; }
  Shapes& GetShapes() { return shapes; }

  // The field that the keyboard types into.
  NumberField* Focus() const { return router.Focus(); }
  void SetFocus(NumberField* field) { router.SetFocus(field); }
  bool IsHovered(const Widget& control) const { return router.Hovered() == &control; }

protected:
  void OnLateFrame() override;
  void OnDraw(Painter& painter) override { Paint(painter); }

private:
  Application& application;
  Theme theme;
  Layouts layouts;
  Fonts fonts;
  Shapes shapes;
  InputRouter router;
};

}  // namespace hexfront
