#include "base/XmlWriter.h"

#include "base/Numbers.h"

namespace hexfront {
namespace {

struct StringSink final : pugi::xml_writer {
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }

  std::string text;
};

}  // namespace

XmlBuilder XmlBuilder::AddChild(std::string_view name) {
  return XmlBuilder(node.append_child(std::string(name).c_str()));
}

XmlBuilder XmlBuilder::Text(const char* attribute, std::string_view value) {
  node.append_attribute(attribute).set_value(value.data(), value.size());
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

std::string XmlWriter::ToString() const {
  StringSink sink;
  tree.save(sink, " ");
  return std::move(sink.text);
}

}  // namespace hexfront
