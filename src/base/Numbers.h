#pragma once

// Numbers as text and back. None of this depends on the system's locale: the decimal point is always ".".

#include <optional>
#include <string>
#include <string_view>

namespace hexfront {

// The shortest text that reads back as the same value.
std::string FloatText(float value);

// Exactly `decimals` decimals, rounded half away from zero. What rounds to zero has no sign.
std::string FixedText(float value, int decimals);

// The whole text must be one finite number; blanks around it are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

// Truncates toward zero. Unlike a cast it is defined for every value: it stops at the limits, and NaN gives
// 0.
int TruncateToInt(float value);

}  // namespace hexfront
