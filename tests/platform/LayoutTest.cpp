/*
 * Lays out XML snippets on a canvas of 1280 by 720 and checks the resulting bounds, texts, error
 * messages and audit findings. Open writes each snippet to its own numbered file and runs a frame,
 * so bounds can be read as soon as it returns.
 */
#include <gmock/gmock.h>

#include "base/Error.h"
#include "platform/WidgetFixture.h"
#include "platform/widgets/LayoutAudit.h"

namespace hexfront {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Rect
// and not in the unnamed one below.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, PlacesAWidget) {
  // Two values of padding mean vertical, then horizontal: in the first case x starts at 20 + 100 +
  // 4 = 124 and is 1280 - 124 - 20 = 1136 wide. Limits come before shares: 1:3 would give the
  // first stack 320, its minimum raises that to 1000, and x gets the remaining 280. Four margins
  // run top, right, bottom, left, so x ends up at 1280 - 2 - 40 = 1238 and 720 - 3 - 40 = 677.
  const std::pair<const char*, Rect> cases[] = {
      {R"(<row padding="10 20" gap="4"><stack size="100"/><stack id="x" grow="1" height="50"/></row>)",
       {124, 335, 1136, 50}},
      {R"(<row><stack grow="1" min-width="1000"/><stack id="x" grow="3" anchor="tall"/></row>)",
       {1000, 0, 280, 720}},
      {R"(<row><stack grow="1" max-width="80"/><stack id="x" grow="1" anchor="tall"/></row>)",
       {80, 0, 1200, 720}},
      {R"(<row justify="end" gap="9"><stack id="x" width="25%" height="20"/><stack hidden="true" size="9"/></row>)",
       {960, 350, 320, 20}},
      {R"(<stack><stack id="x" anchor="bottom right" size="40" margin="1 2 3 4"/></stack>)",
       {1238, 677, 40, 40}},
      {R"(<column><scroll id="x"><stack height="900"/></scroll><stack height="100"/></column>)",
       {0, 0, 1280, 620}},
      {R"(<column><scroll id="x"><stack height="90"/></scroll><stack height="100"/></column>)",
       {0, 0, 1280, 90}},
      {R"(<grid columns="2" gap="10" size="210"><stack/><stack/><stack/><stack id="x"/></grid>)",
       {110, 110, 100, 100}},
      {R"(<grid cell-width="50" width="120" anchor="top left"><stack height="30"/><stack/><stack id="x" height="5"/></grid>)",
       {0, 30, 50, 5}},
  };
  for (const auto& [xml, bounds] : cases) EXPECT_EQ(Open(xml).Get("x").Bounds(), bounds) << xml;
}

TEST_F(LayoutTest, TextIsKernedWrappedAndShortened) {
  View& view = Open(R"(<column align="start">
    <label id="pair" text="AVAVAVAV"/><label id="apart" text="AAAAVVVV"/>
    <label id="prose" wrap="true" width="100" text="One two three four&#10;&#10;five"/>
    <label id="short" width="50" text="Mountaineers"/></column>)");

  // Both labels hold four A and four V, but the first has seven neighbouring pairs of unlike
  // letters to kern and the second only one.
  EXPECT_LT(view.Get("pair").Bounds().width, view.Get("apart").Bounds().width - 4);
  // Four lines of 24 units: the first sentence wraps into two, then come the empty line and the
  // last word.
  EXPECT_EQ(view.Get("prose").Bounds().height, 4 * 24);
  EXPECT_FALSE(view.Get<Label>("prose").IsCutOff());
  EXPECT_TRUE(view.Get<Label>("short").IsCutOff());
}

TEST_F(LayoutTest, ComponentsTakeParametersAttributesAndChildren) {
  WriteLayout("components/frame", R"(<component title="Untitled">
    <column width="10"><label id="title" text="$title"/><slot name="foot"/><slot/></column></component>)");
  View& view = Open(R"(<row>
    <frame id="first" title="Named" width="300"><label text="body"/><label slot="foot" text="foot"/></frame>
    <frame id="second"/></row>)");

  // The order follows the slots of the component, not the children as written: foot precedes body
  // because its named slot comes before the unnamed one.
  EXPECT_THAT(driver.Texts(), ElementsAre("Named", "foot", "body", "Untitled"));
  EXPECT_EQ(view.Get("first").Bounds().width, 300);
  EXPECT_EQ(view.Get<Label>("second/title").Text(), "Untitled");
  EXPECT_THAT([&] { view.Get("title"); }, ThrowsMessage<Error>(HasSubstr("2 widgets")));
  EXPECT_THROW(view.Get<Button>("first"), Error);
}

TEST_F(LayoutTest, FaultsNameFileAndLine) {
  WriteLayout("components/plain", "<component><row/></component>");
  for (const char* fault :
       {R"(<lable/>)", R"(<label txet=""/>)", R"(<label style="nope"/>)", R"(<row fill="nope"/>)",
        R"(<image picture="art/nope"/>)", R"(<button icon="icon:nope"/>)", R"(<row anchor="up"/>)",
        R"(<row padding="1 2 3"/>)", R"(<label font-size="9"/>)", R"(<label><row/></label>)",
        R"(<row><template><label wrap="yes"/></template></row>)", R"(<plain><row/></plain>)"}) {
    const std::string place = fmt::format("layout{}.xml:2", layoutCount + 1);
    EXPECT_THAT([&] { Open(fmt::format("<column>\n{}\n</column>", fault)); },
                ThrowsMessage<Error>(HasSubstr(place)))
        << fault;
  }
}

TEST_F(LayoutTest, AuditFindsWhatAPlayerWouldStumbleOver) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<row><label width="30" text="Far too long"/></row>)", "cuts off"},
      {R"(<row><button size="40"/></row>)", "too small"},
      {R"(<column><stack height="700"/><button/></column>)", "sticks out"},
      {R"(<stack><row anchor="top" size="400"/><row anchor="bottom" size="400"/></stack>)", "overlaps"},
  };
  for (const auto& [xml, fault] : cases) {
    Open(xml);
    // ElementsAre with one matcher also demands that nothing else is reported. In the last case
    // the rows span 0 to 400 and 320 to 720, so they overlap by 80.
    EXPECT_THAT(AuditLayout(interface), ElementsAre(HasSubstr(fault))) << xml;
    // Without this, the views of earlier cases would still be there for the next audit.
    interface.Clear();
  }
  Open(
      R"(<scroll><label width="30" ellipsis="true" text="Far too long"/><stack height="900"/><button/></scroll>)");
  EXPECT_THAT(AuditLayout(interface), IsEmpty());
}

}  // namespace
}  // namespace hexfront
