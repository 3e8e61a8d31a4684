/*
 * Sets up the root widget with its shared services and keeps its layout as large as the canvas.
 * Each late frame lays out first and updates the router second, so that hovering is judged by
 * fresh bounds.
 */
#include "platform/widgets/Interface.h"

#include "platform/window/Application.h"

namespace hexfront {

Interface::Interface(Application& application)
    : Interface(application, application.DataFolder() / "layouts") {}

// The base class receives this object before the members below exist, so it must not use them yet.
// The theme has to be built before the layouts that take it.
Interface::Interface(Application& application, const std::filesystem::path& layoutFolder)
    : Widget(*this),
      application(application),
      theme(application.DataFolder() / "theme.xml"),
      layouts(layoutFolder, theme),
      fonts(application.GetGraphics(), application.DataFolder()),
      shapes(application.GetGraphics()),
      router(*this, application.GetInput()) {
  SetColor(theme.GetColor("text"));
  UpdateLayout();
}

void Interface::UpdateLayout() {
  const Vec2 size = application.CanvasSize();
  LayOut({0, 0, size.x, size.y});
}

void Interface::OnLateFrame() {
  UpdateLayout();
  router.Update();
}

}  // namespace hexfront
