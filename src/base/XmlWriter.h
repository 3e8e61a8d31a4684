#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace hexfront {

// One element of a document being written: a small handle, passed by value. Attributes and children appear in
// the order of the calls, and the setters chain.
class XmlBuilder {
public:
  explicit XmlBuilder(pugi::xml_node node) : node(node) {}

  XmlBuilder AddChild(std::string_view name);

  XmlBuilder Text(const char* attribute, std::string_view value);
  // "True" or "False".
  XmlBuilder Bool(const char* attribute, bool value);
  XmlBuilder Int(const char* attribute, int value);
  XmlBuilder Float(const char* attribute, float value);

private:
  pugi::xml_node node;
};

// An XML document being written.
class XmlWriter {
public:
  // The place of the root element, which is added to it as a child.
  XmlBuilder Top() { return XmlBuilder(tree); }
  std::string ToString() const;

private:
  pugi::xml_document tree;
};

}  // namespace hexfront
