/*
 * Writes XML straight into one growing string, keeping just a stack of the elements still open.
 * The handles' calls end in AddChild or AddAttribute of the writer, which first check that the
 * handle's element can still be written to. A start tag stays unfinished until a child or a close
 * decides how it ends.
 */
#include "base/XmlWriter.h"

#include <stdexcept>

#include "base/Numbers.h"

namespace hexfront {
namespace {

void AppendEscaped(std::string& text, std::string_view value) {
  for (const char c : value) {
    // Without the cast, bytes of UTF-8 text from 128 up could be negative and pass for control
    // characters. A line feed becomes a character reference, since an XML reader would turn a bare
    // one in an attribute into a space.
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || c == '&' || c == '<' || c == '"') {
      text += "&#" + std::to_string(code) + ";";
    } else {
      text += c;
    }
  }
}

}  // namespace

XmlBuilder XmlBuilder::AddChild(std::string_view name) {
  return writer->AddChild(*this, name);
}

XmlBuilder XmlBuilder::Text(const char* attribute, std::string_view value) {
  writer->AddAttribute(*this, attribute, value);
  return *this;
}

XmlBuilder XmlBuilder::Bool(const char* attribute, bool value) {
  return Text(attribute, value ? "True" : "False");
}

XmlBuilder XmlBuilder::Int(const char* attribute, int value) {
  return Text(attribute, std::to_string(value));
}

XmlBuilder XmlBuilder::Float(const char* attribute, float value) {
  return Text(attribute, FloatText(value));
}

std::string XmlWriter::ToString() {
  CloseDownTo(0);
  return std::move(text);
}

XmlBuilder XmlWriter::AddChild(const XmlBuilder& parent, std::string_view name) {
  // Depth alone is not enough: a later sibling can sit at the same depth, but it has another
  // number.
  const bool parentIsOpen =
      parent.depth == 0 || (parent.depth <= open.size() && open[parent.depth - 1].Number == parent.number);
  if (!parentIsOpen) throw std::logic_error("A child was added to an XML element that is closed");

  CloseDownTo(parent.depth);
  // Still true only if nothing was closed just now, so the unfinished tag is the parent's own.
  if (insideStartTag) text += ">\n";
  text.append(open.size(), ' ').append("<").append(name);
  insideStartTag = true;
  open.push_back({std::string(name), ++elementCount});
  return {*this, open.size(), elementCount};
}

void XmlWriter::AddAttribute(const XmlBuilder& element, const char* name, std::string_view value) {
  if (!insideStartTag || element.number != elementCount) {
    throw std::logic_error("An attribute was added to an XML element too late");
  }
  text.append(" ").append(name).append("=\"");
  AppendEscaped(text, value);
  text += '"';
}

void XmlWriter::CloseDownTo(std::size_t depth) {
  for (; open.size() > depth; open.pop_back()) {
    // Just the innermost element can be childless; its ancestors get end tags.
    if (insideStartTag) {
      text += " />\n";
    } else {
      text.append(open.size() - 1, ' ').append("</").append(open.back().Name).append(">\n");
    }
    insideStartTag = false;
  }
}

}  // namespace hexfront
