#include "ui/hud/Figures.h"

#include "platform/widgets/Label.h"

namespace hexfront {

void ShowFigure(Label& label, std::string_view text, float judgedBy) {
  label.SetText(text);
  label.SetColor(label.ThemeColor(judgedBy > 0 ? "good" : "bad"));
}

}  // namespace hexfront
