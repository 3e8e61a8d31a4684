#pragma once

#include <string>
#include <string_view>

namespace hexfront {

class Label;

// Shows a figure in the colour for good news or for bad, as the value that it is judged by is above 0 or not.
void ShowFigure(Label& label, std::string_view text, float judgedBy);

// "1 division", "2 divisions".
std::string Counted(int count, std::string_view noun);

}  // namespace hexfront
