/*
 * Trims, splits and converts text. Trim and Split copy no characters: their results are views that
 * last only as long as the caller's text.
 */
#include "base/Text.h"

#include <algorithm>

namespace hexfront {
namespace {

std::string Replaced(std::string_view text, char from, char to) {
  std::string result(text);
  std::ranges::replace(result, from, to);
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\r\n";
  const auto first = text.find_first_not_of(WhiteSpace);
  // Text of nothing but white space ends here; substr would throw for a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// Gives one piece more than there are separators: "a,,b" becomes "a", "" and "b", and empty text
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string ToElementName(std::string_view name) {
  return Replaced(name, ' ', '_');
}

// Undoes ToElementName only for names that had no "_" of their own, because those come back as
// blanks too.
std::string FromElementName(std::string_view elementName) {
  return Replaced(elementName, '_', ' ');
}

}  // namespace hexfront
