// What a closed building's countdown says, and the camera spot kept for the last game played.
#include <gtest/gtest.h>

#include "town/buildings/game_building.h"
#include "characters/camera/camera_assistant.h"

namespace town {
namespace {

// Checks the countdown text on both sides of its switch from clock to days, and that a remembered
// camera spot is used up by reading it.
TEST(CountdownTest, MoreThanADayShowsDaysElseTheClockWithEvenDigits) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Days round up, so 86'401 seconds, one past a day, reads 02. Exactly 86'400 is not more than a
  // day and goes to the clock, where hour 24 wraps to 00.
  for (Case c : {Case{86'401, "02 Days"}, Case{3 * 86'400, "03 Days"}, Case{86'400, "<mspace=0.4em>00:00:00"},
                 Case{3'661, "<mspace=0.4em>01:01:01"}, Case{59, "<mspace=0.4em>00:00:59"}, Case{0, "<mspace=0.4em>00:00:00"},
                 Case{86'399, "<mspace=0.4em>23:59:59"}}) {
    EXPECT_EQ(GameBuilding::CountdownText(c.seconds), c.text) << c.seconds;
  }
}

TEST(CameraAssistantTest, TheLastGameBuildingsSpotIsAnsweredOnce) {
  CameraAssistant assistant;
  assistant.SetLastMiniGame(foundation::BuildingName::Vet);
  EXPECT_EQ(assistant.GetPosition(), glm::vec3(89, 0, -10));
  // The first read cleared the spot, so the origin is the answer when none is held.
  EXPECT_EQ(assistant.GetPosition(), glm::vec3(0));
  assistant.SetLastMiniGame(foundation::BuildingName::ApartmentScene);
  EXPECT_EQ(assistant.GetPosition(), glm::vec3(0)) << "only game buildings have a spot";
}

}  // namespace
}  // namespace town
