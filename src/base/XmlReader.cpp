/*
 * Loads XML into a pugixml tree and hands out checked views of it. XmlDocument notes the line
 * ends, then parses its text in place; XmlElement pairs a node with that document. Required
 * attributes are fetched through Value, converted, and checked against their limits. Whatever is
 * missing or malformed ends in Fail, which turns the node's offset into a line and throws.
 */
#include "base/XmlReader.h"

#include <algorithm>

#include <strings.h>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace hexfront {
namespace {

// The positions come out in ascending order, which the binary search in PlaceOf relies on.
std::vector<std::size_t> FindLineEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) ends.push_back(end);
  return ends;
}

}  // namespace

// Trimming the whole text first drops the line breaks next to the tags, and trimming each line
// drops the indentation: "Hold" and "the line" on two indented lines become "Hold the line".
std::string XmlElement::Paragraph() const {
  std::string paragraph;
  for (const std::string_view line : Split(Trim(Content()), '\n')) {
    if (!paragraph.empty()) paragraph += ' ';
    paragraph += Trim(line);
  }
  if (paragraph.empty()) Fail("the text is missing");
  return paragraph;
}

XmlElement XmlElement::Child(const char* name) const {
  const auto child = FindChild(name);
  // Fail does not return, so the optional below is filled whenever it is read.
  if (!child) Fail(fmt::format("the element <{}> is missing", name));
  return *child;
}

std::optional<XmlElement> XmlElement::FindChild(const char* name) const {
  const pugi::xml_node child = node.child(name);
  return child ? std::optional(XmlElement(child, *document)) : std::nullopt;
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> children;
  for (const pugi::xml_node child : node.children()) {
    // Text between the tags makes nodes of its own, which are skipped here.
    if (child.type() == pugi::node_element) children.emplace_back(child, *document);
  }
  return children;
}

std::vector<XmlElement> XmlElement::Children(const char* name) const {
  std::vector<XmlElement> children;
  for (const pugi::xml_node child : node.children(name)) children.emplace_back(child, *document);
  return children;
}

// Searches depth first and stops at the first match. This element itself is not a candidate.
std::optional<XmlElement> XmlElement::FindDescendant(const char* name) const {
  const pugi::xml_node found = node.find_node([&](const pugi::xml_node candidate) {
    return candidate.type() == pugi::node_element && std::string_view(candidate.name()) == name;
  });
  return found ? std::optional(XmlElement(found, *document)) : std::nullopt;
}

std::vector<XmlElement> XmlElement::Descendants(const char* name) const {
  // The walk goes through the tree in the order of the document, without recursion.
  struct Collector : pugi::xml_tree_walker {
    Collector(std::string_view name, const XmlDocument& document) : name(name), document(document) {}
    bool for_each(pugi::xml_node& candidate) override {
      if (candidate.type() == pugi::node_element && candidate.name() == name)
        found.emplace_back(candidate, document);
      // Returning false would end the whole walk, not just this branch.
      return true;
    }
    std::string_view name;
    const XmlDocument& document;
    std::vector<XmlElement> found;
  };
  Collector collector(name, *document);
  // A copy of the handle, because traverse is not const. It still refers to the same node.
  pugi::xml_node start = node;
  start.traverse(collector);
  // A member of a local object is not moved on return by itself; without std::move the list would
  // be copied.
  return std::move(collector.found);
}

std::vector<std::string_view> XmlElement::AttributeNames() const {
  std::vector<std::string_view> names;
  for (const pugi::xml_attribute attribute : node.attributes()) names.emplace_back(attribute.name());
  return names;
}

std::string XmlElement::Text(const char* attribute) const {
  return Value(attribute);
}

// "_" is refused because FromElementName would read it back as a blank. The first character must
// be a letter, as an XML name cannot begin with a digit or a hyphen. "New York-2" is saved as
// "New_York-2" and comes back unchanged.
std::string XmlElement::SavedName(const char* attribute) const {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isAllowed = [&](char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == ' ' || c == '-';
  };
  std::string name = Text(attribute);
  if (name.empty() || !isLetter(name.front()) || !std::ranges::all_of(name, isAllowed)) {
    Fail(fmt::format("\"{}\" must begin with a letter and hold only letters, digits, blanks and hyphens",
                     name));
  }
  return name;
}

bool XmlElement::Bool(const char* attribute) const {
  const char* text = Value(attribute);
  if (strcasecmp(text, "true") == 0) return true;
  if (strcasecmp(text, "false") == 0) return false;
  Fail(fmt::format("\"{}\" must be true or false", attribute));
}

// Both limits are allowed values. Text that is no number, or too large for an int, gets the same
// message as a number outside the limits.
int XmlElement::Int(const char* attribute, int min, int max) const {
  const auto value = ParseInt(Value(attribute));
  if (!value || *value < min || *value > max) {
    Fail(fmt::format("\"{}\" must be a whole number from {} to {}", attribute, min, max));
  }
  return *value;
}

float XmlElement::Float(const char* attribute, float min, float max) const {
  const auto value = ParseFloat(Value(attribute));
  if (!value || *value < min || *value > max) {
    Fail(fmt::format("\"{}\" must be a number from {} to {}", attribute, min, max));
  }
  return *value;
}

float XmlElement::Positive(const char* attribute) const {
  const float value = Float(attribute);
  // Float's lower limit is inclusive, so 0 has to be ruled out separately.
  if (value <= 0) Fail(fmt::format("\"{}\" must be above 0", attribute));
  return value;
}

Color XmlElement::HexColor(const char* attribute) const {
  const auto color = Color::FromHex(Value(attribute));
  if (!color) Fail(fmt::format("\"{}\" must be a colour like #rrggbb", attribute));
  return *color;
}

// The fallback stands in only for an absent attribute; one that is present but empty gives empty
// text.
std::string XmlElement::TextOr(const char* attribute, std::string_view fallback) const {
  return Has(attribute) ? Text(attribute) : std::string(fallback);
}

void XmlElement::AllowAttributes(std::initializer_list<std::string_view> known) const {
  for (const std::string_view name : AttributeNames()) {
    if (!Contains(known, name)) Fail(fmt::format("the attribute \"{}\" is unknown", name));
  }
}

// Looks at direct children only, so each level needs its own call. The error is raised on the
// child, so that it names the child's line.
void XmlElement::AllowChildren(std::initializer_list<std::string_view> known) const {
  for (const XmlElement& child : Children()) {
    if (!Contains(known, child.Name())) child.Fail("this element is unknown here");
  }
}

std::string XmlElement::Place() const {
  return document->PlaceOf(node.offset_debug());
}

// Gives texts such as "units.xml:12: <unit>: the attribute "name" is missing".
void XmlElement::Fail(std::string_view reason) const {
  throw Error("{}: <{}>: {}", Place(), Name(), reason);
}

// Tells an absent attribute, which fails, from an empty one, which gives "". The text belongs to
// the document's tree.
const char* XmlElement::Value(const char* attribute) const {
  const pugi::xml_attribute found = node.attribute(attribute);
  if (!found) Fail(fmt::format("the attribute \"{}\" is missing", attribute));
  return found.value();
}

// Only the file's name goes into the error texts of the parser, without its folder.
XmlDocument::XmlDocument(const std::filesystem::path& path)
    : XmlDocument(path.filename().string(), ReadFile(path)) {}

XmlDocument::XmlDocument(std::string name, std::string source)
    : name(std::move(name)), source(std::move(source)), lineEnds(FindLineEnds(this->source)) {
  const auto result = tree.load_buffer_inplace(this->source.data(), this->source.size());
  if (!result) throw Error("{}: {}", PlaceOf(result.offset), result.description());
}

XmlElement XmlDocument::Root(std::string_view expectedName) const {
  const XmlElement root = Root();
  if (root.Name() != expectedName) root.Fail(fmt::format("<{}> was expected here", expectedName));
  return root;
}

std::string XmlDocument::PlaceOf(std::ptrdiff_t offset) const {
  const auto lineEnd = std::ranges::lower_bound(lineEnds, static_cast<std::size_t>(offset));
  return fmt::format("{}:{}", name, lineEnd - lineEnds.begin() + 1);
}

}  // namespace hexfront
