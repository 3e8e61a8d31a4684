#pragma once

// Small operations on text.

#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

// Without the white space at both ends.
std::string_view Trim(std::string_view text);

// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A display name as the name of an XML element, each blank written as "_", and the way back.
std::string ToElementName(std::string_view name);
std::string FromElementName(std::string_view elementName);

}  // namespace hexfront
