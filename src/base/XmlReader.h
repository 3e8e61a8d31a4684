#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "base/Color.h"

namespace hexfront {

class XmlDocument;

// One element of a document being read: a small handle, valid as long as its document. Whatever is asked for
// must be there and make sense, or an Error names the file and the line.
class XmlElement {
public:
  // No number that the game reads comes near this, and sums of such numbers cannot overflow a float. What the
  // rules count or pile up stops here, so that the game can read every savegame that it writes.
  static constexpr float LargestFloat = 1e15f;
  static constexpr int LargestInt = 1'000'000'000;

  XmlElement(pugi::xml_node node, const XmlDocument& document) : node(node), document(&document) {}

  std::string_view Name() const { return node.name(); }
  // The text between the tags.
  std::string_view Content() const { return node.child_value(); }
  // The same as one line, however it is wrapped and indented in the file. It may not be empty.
  std::string Paragraph() const;

  // The first child of that name.
  XmlElement Child(const char* name) const;
  std::optional<XmlElement> FindChild(const char* name) const;
  std::vector<XmlElement> Children() const;
  std::vector<XmlElement> Children(const char* name) const;
  // At any depth below this element, in the order of the document.
  std::optional<XmlElement> FindDescendant(const char* name) const;
  std::vector<XmlElement> Descendants(const char* name) const;

  bool Has(const char* attribute) const { return !node.attribute(attribute).empty(); }
  std::vector<std::string_view> AttributeNames() const;
  std::string Text(const char* attribute) const;
  // A name that a savegame can write as an element's, and read back unchanged: see ToElementName.
  std::string SavedName(const char* attribute) const;
  // "True" or "False", in any letter case.
  bool Bool(const char* attribute) const;
  int Int(const char* attribute, int min = -LargestInt, int max = LargestInt) const;
  float Float(const char* attribute, float min = -LargestFloat, float max = LargestFloat) const;
  // A number above 0.
  float Positive(const char* attribute) const;
  // "#rrggbb" or "#rrggbbaa".
  Color HexColor(const char* attribute) const;

  // For attributes that may be left out. One that is present is checked as above.
  std::string TextOr(const char* attribute, std::string_view fallback) const;
  bool BoolOr(const char* attribute, bool fallback) const {
    return Has(attribute) ? Bool(attribute) : fallback;
  }
  int IntOr(const char* attribute, int fallback) const { return Has(attribute) ? Int(attribute) : fallback; }
  float FloatOr(const char* attribute, float fallback, float min = -LargestFloat) const {
    return Has(attribute) ? Float(attribute, min) : fallback;
  }

  // Both catch misspellings in files that are written by hand.
  void AllowAttributes(std::initializer_list<std::string_view> known) const;
  void AllowChildren(std::initializer_list<std::string_view> known) const;

  // "file:line"
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view reason) const;

private:
  const char* Value(const char* attribute) const;

  pugi::xml_node node;
  const XmlDocument* document;
};

// A parsed XML file. It remembers where its lines end, so that an error can name its line.
class XmlDocument {
public:
  explicit XmlDocument(const std::filesystem::path& path);
  // `name` stands for the file in error texts.
  XmlDocument(std::string name, std::string source);
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  XmlElement Root() const { return {tree.document_element(), *this}; }
  // The root, which must bear that name.
  XmlElement Root(std::string_view expectedName) const;

  std::string PlaceOf(std::ptrdiff_t offset) const;

private:
  std::string name;
  // Parsed in place: the tree points into it.
  std::string source;
  std::vector<std::size_t> lineEnds;
  pugi::xml_document tree;
};

}  // namespace hexfront
