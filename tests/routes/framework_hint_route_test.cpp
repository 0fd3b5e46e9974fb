// The pointing hand's limit, played in the garage by pointer alone: the hand on the wheel button
// shows on the first two visits and is hidden by the tap; on the third visit it stays away.
#include "framework_route.h"

namespace routes {
namespace {

constexpr const char* kHintKey = "Garage_click_on_Fix Wheels";

TEST_F(FrameworkRoute, AHintShownAndHiddenTwiceIsNotShownAThirdTime) {
  Prepare("framework-hint", Child{});
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    Open("Garage", "Torvik");
    Wait(5.0);
    const auto* fix = Target("Car/Fix Wheels");
    ASSERT_NE(fix, nullptr) << "the wheel button stands over the flat tyre";
    if (visit < 3) {
      EXPECT_TRUE(Shown("Pointer Helper")) << "the hand points at the wheel button";
      if (visit == 1) Shot("hint_on_fix_button");
    } else {
      EXPECT_FALSE(Shown("Pointer Helper")) << "seen twice is enough";
    }
    Tap(*fix);
    Wait(1.0);
    if (visit < 3) {
      EXPECT_EQ(Store().GetInt(kHintKey, -1), visit) << "each hiding is counted under the scene's name";
    }
    Close();
  }
  engine::PreferenceStore saved(dir);
  EXPECT_EQ(saved.GetInt(kHintKey, -1), 2);
}

}  // namespace
}  // namespace routes
