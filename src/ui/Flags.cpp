/*
 * Puts a nation's flag picture and colour on an image, and fills a container with one such image
 * per nation, in list order.
 */
#include "ui/Flags.h"

#include "platform/widgets/Image.h"
#include "world/Nation.h"

namespace hexfront {

void ShowFlag(Image& image, const Nation& nation) {
  image.SetPicture(nation.Flag);
  image.SetColor(nation.HasRealFlag ? colors::White : nation.NationColor);
}

void ShowFlags(Widget& container, const std::vector<Nation*>& nations) {
  container.Clear();
  for (const Nation* nation : nations) ShowFlag(container.AddItem().As<Image>(), *nation);
}

}  // namespace hexfront
