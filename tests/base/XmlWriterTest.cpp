/*
 * Checks that written XML reads back unchanged and that the writer enforces document order.
 */
#include <gtest/gtest.h>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {
namespace {

TEST(XmlWriter, AnyTextReadsBackAsItWas) {
  // An XML reader turns a raw tab or line break in an attribute into a space, so these must be
  // written as character references.
  const std::string text = "<a href=\"x\">Tom & Jo's\tcafé\r\n</a>";
  XmlWriter writer;
  writer.Top().AddChild("root").AddChild("entry").Text("text", text);
  EXPECT_EQ(XmlDocument("test", writer.ToString()).Root("root").Child("entry").Text("text"), text);
}

TEST(XmlWriter, RefusesCallsOutOfDocumentOrder) {
  XmlWriter writer;
  XmlBuilder root = writer.Top().AddChild("root");
  XmlBuilder first = root.AddChild("first");
  root.AddChild("second");
  // Once root has a child it takes no more attributes, and once second begins, first is closed.
  EXPECT_THROW(root.Int("late", 1), std::logic_error);
  EXPECT_THROW(first.AddChild("late"), std::logic_error);
}

}  // namespace
}  // namespace hexfront
