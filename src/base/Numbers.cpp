/*
 * Converts through std::from_chars and fmt, which ignore the locale. Both parsers share one strict
 * template and report bad text as an empty optional, leaving the error message to the caller.
 * FixedText also uses that template, to get from a float to the decimal number that its shortest
 * text shows.
 */
#include "base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/Text.h"

namespace hexfront {
namespace {

// from_chars stops at the first character that does not fit, so "12x" is caught by comparing the
// end. Empty text and numbers out of range come back as errors.
template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FloatText(float value) {
  return fmt::format("{}", value);
}

std::string FixedText(float value, int decimals) {
  if (!std::isfinite(value)) return FloatText(value);

  // Round the number as people read it: 2.675f lies a hair under 2.675, but is expected to give 2.68.
  const double scale = std::pow(10.0, decimals);
  const double scaled = Parse<double>(FloatText(value)).value_or(value) * scale;
  // The tiny factor makes up for binary error: 1.005 * 100 gives 100.49999999999999, which is
  // lifted just over 100.5 and rounds to 101, hence "1.01".
  const double rounded = std::round(scaled * (1 + 1e-12));
  // -0.0 equals 0 as well, so -0.004 with two decimals gives "0.00".
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / scale, decimals);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(text);
  // from_chars also accepts "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  // The limits are compared as doubles, since a float cannot hold 2147483647. NaN would pass
  // through the clamp, and casting it is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace hexfront
