#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

class XmlWriter;

// One element of a document being written: a small handle, passed by value, whose setters chain. The text is
// written as the calls come, so an element takes its attributes before its first child, and nothing more once
// an element has been added after it. A call out of that order throws std::logic_error.
class XmlBuilder {
public:
  XmlBuilder AddChild(std::string_view name);

  XmlBuilder Text(const char* attribute, std::string_view value);
  // "True" or "False".
  XmlBuilder Bool(const char* attribute, bool value);
  XmlBuilder Int(const char* attribute, int value);
  XmlBuilder Float(const char* attribute, float value);

private:
  friend class XmlWriter;

  XmlBuilder(XmlWriter& writer, std::size_t depth, int number)
      : writer(&writer), depth(depth), number(number) {}

  XmlWriter* writer;
  // The count of elements that are open while this one is written, and its number in the document.
  std::size_t depth;
  int number;
};

// An XML document being written. It builds no tree, which would take a large savegame several times as long.
class XmlWriter {
public:
  // The place of the root element, which is added to it as a child.
  XmlBuilder Top() { return {*this, 0, 0}; }
  // Ends the document and hands its text over.
  std::string ToString();

private:
  friend class XmlBuilder;

  struct OpenElement {
    std::string Name;
    int Number;
  };

  XmlBuilder AddChild(const XmlBuilder& parent, std::string_view name);
  void AddAttribute(const XmlBuilder& element, const char* name, std::string_view value);
  void CloseDownTo(std::size_t depth);

  std::string text = "<?xml version=\"1.0\"?>\n";
  std::vector<OpenElement> open;
  int elementCount = 0;
  bool insideStartTag = false;
};

}  // namespace hexfront
