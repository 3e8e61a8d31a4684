#include <gmock/gmock.h>

#include "platform/widgets/LayoutAudit.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

using ScreensTest = testing::TestWithParam<int>;

// One test takes the whole table, so that the game in progress that most screens show is played only once.
TEST_P(ScreensTest, EveryScreenFitsTheCanvas) {
  for (const ScreenCase& screen : AllScreens()) {
    SCOPED_TRACE(screen.Name);
    TestGame game;
    OpenScreen(game, screen, GetParam());
    EXPECT_THAT(AuditLayout(game->GetInterface()), testing::IsEmpty());
    for (const std::string_view id : screen.Controls) EXPECT_TRUE(game.IsShown(id)) << id << " is missing";
  }
}

INSTANTIATE_TEST_SUITE_P(Height, ScreensTest, testing::ValuesIn(CanvasHeights));

}  // namespace
}  // namespace hexfront
