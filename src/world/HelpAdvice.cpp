/*
 * Reads advices from XML, where an empty text fails the load, and writes back the id and the
 * hidden mark alone.
 */
#include "world/HelpAdvice.h"

namespace hexfront {

void HelpAdvice::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild("advice").Bool("hide", Hide).Text("id", ID);
}

void HelpAdvice::ParseFromXML(const XmlElement& element) {
  Text = element.TextOr("text", Text);
  ID = element.TextOr("id", ID);
  // An id makes it a tutorial, and a later parse without one cannot undo that.
  Tutorial = Tutorial || !ID.empty();
  Hide = element.BoolOr("hide", Hide);
}

std::vector<HelpAdvice> ReadAdvices(const std::filesystem::path& path) {
  const XmlDocument document(path);
  std::vector<HelpAdvice> advices;
  for (const XmlElement& element : document.Root("advices").Children()) {
    element.AllowAttributes({"text", "id", "hide"});
    advices.emplace_back().ParseFromXML(element);
    if (advices.back().Text.empty()) element.Fail("an advice needs a text");
  }
  return advices;
}

}  // namespace hexfront
