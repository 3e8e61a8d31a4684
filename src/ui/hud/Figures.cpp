/*
 * Formats figures for the panels.
 */
#include "ui/hud/Figures.h"

#include <fmt/format.h>

#include "platform/widgets/Label.h"

namespace hexfront {

void ShowFigure(Label& label, std::string_view text, float judgedBy) {
  label.SetText(text);
  // Exactly 0 counts as bad.
  label.SetColor(label.ThemeColor(judgedBy > 0 ? "good" : "bad"));
}

std::string Counted(int count, std::string_view noun) {
  // Only 1 is singular, so 0 gives "0 divisions".
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace hexfront
