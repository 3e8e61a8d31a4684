#include <gmock/gmock.h>

#include "platform/widgets/LayoutAudit.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

// One test for the whole table, so that the game in progress that most screens show is played only once.
TEST(Screens, EveryScreenFitsEveryCanvas) {
  for (const ScreenCase& screen : AllScreens()) {
    VisitAtEveryHeight(screen, [&](TestGame& game, int height) {
      SCOPED_TRACE(fmt::format("{} at a height of {}", screen.Name, height));
      EXPECT_THAT(AuditLayout(game->GetInterface()), testing::IsEmpty());
      for (const std::string_view id : screen.Controls) EXPECT_TRUE(game.IsShown(id)) << id << " is missing";
    });
  }
}

}  // namespace
}  // namespace hexfront
