// The apartment friend and the friend drawn as one view per facing.
#include <vector>

#include "characters/street/room_character_controller.h"
#include "characters/street/skeletal_street_character_controller.h"
#include "friend_fixture.h"

namespace characters {
namespace {

using Facing = CharacterBlueprint::Orientation;
using testing::AddFriend;
using testing::Friend;

class RoomCharacterControllerTest : public testing::StreetTest {
 protected:
  // The controller pointer can be read straight after Build because Build starts the scene and
  // ticks it once, so the lambda that fills f has already run. The drag limits then form a box of
  // x -5 to 5, y 0 to 5 and z -10 to 0.
  void SetUp() override {
    StreetTest::SetUp();
    Build([&](engine::Scene& s) { f = AddFriend<RoomCharacterController>(s, {0, 0, 0}); });
    room = static_cast<RoomCharacterController*>(f.controller);
    room->minDragPosition = {-5, 0, -10};
    room->maxDragPosition = {5, 5, 0};
    // Each landing is stored as the seconds since the latest LetGo, not as an absolute time, so a
    // test can compare it with a plain delay.
    room->characterOnGround.Add([this](StreetCharacterController&) { landings.push_back(engine::Time::time() - droppedAt); });
  }
  // The release is only fed to the input here, and the Step lets the engine act on it. The time is
  // taken after that tick, so landings are counted from the moment the drop has begun.
  void LetGo(glm::vec2 at) {
    Up(at);
    Step();
    droppedAt = engine::Time::time();
  }

  Friend f;
  RoomCharacterController* room = nullptr;
  std::vector<double> landings;
  double droppedAt = 0.0;
};

TEST_F(RoomCharacterControllerTest, CarriedItStaysInTheRoomAboveTheFloorAndLandsWhenLetGo) {
  Down({0, 1});
  Run(0.3);
  // Still touchable while carried: its body finds what it is carried into.
  EXPECT_TRUE(f.body->enabled());
  // The finger goes past the limits on purpose: x 9 is beyond the maximum of 5, and y 0.5 would
  // bring the friend lower than it may be held. The point is still inside the window, at pixel
  // (1860, 490).
  Move({9, 0.5f});
  Run(0.1);
  EXPECT_NEAR(f.transform().position().y, RoomCharacterController::kMinHeldHeight, 1e-4);
  EXPECT_NEAR(f.transform().position().x, 5.0f, 1e-4);
  // The shadow stays down by the floor while the friend itself is held up at kMinHeldHeight.
  EXPECT_NEAR(f.shadow->transform().position().y, 0.1f, 1e-4);
  LetGo({9, 0.5f});
  // Reaching the floor and reporting the landing are separate moments. The friend is down within
  // 0.25 s, but the event comes about 2.2 s after the release, which the total of 2.35 s just
  // covers.
  Run(0.25);
  EXPECT_NEAR(f.transform().position().y, 0.0f, 1e-4);
  Run(2.1);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_NEAR(landings[0], 2.2, 0.05);
}

TEST_F(RoomCharacterControllerTest, LiftedAgainBeforeItSettlesItDoesNotReportLanding) {
  Down({0, 1});
  Run(0.3);
  LetGo({0, 1});
  Run(1.0);
  Down({0, 0.5f});
  Run(0.3);
  LetGo({0, 0.5f});
  // This is 2.8 s after the first release (1.0 + 0.3 + 1.5), so a landing left over from it would
  // have shown by now. The second release is only 1.5 s old, and its own landing arrives during
  // the next second.
  Run(1.5);
  EXPECT_TRUE(landings.empty());
  Run(1.0);
  EXPECT_EQ(landings.size(), 1u);
}

using SkeletalStreetCharacterControllerTest = testing::StreetTest;

TEST_F(SkeletalStreetCharacterControllerTest, TurningShowsTheViewOfTheNewFacingAndKeepsOneWhenThereIsNone) {
  SkeletalStreetCharacterController* controller = nullptr;
  std::vector<CharacterBlueprint*> views;
  Build([&](engine::Scene& s) {
    engine::Object& o = s.Create("Dunmo");
    o.Add<CharacterBlueprint>(CharacterBlueprint::Settings{.characterName = foundation::CharactersName::Dunmo});
    for (Facing facing : {Facing::Front, Facing::Left, Facing::Right}) {
      engine::Object& child = s.Create("Facing", &o);
      // The views are kept in the order Front, Left, Right, which is the order of the flags that
      // shown() returns.
      views.push_back(&child.Add<CharacterBlueprint>(
          CharacterBlueprint::Settings{.characterOreintation = facing, .characterName = foundation::CharactersName::Dunmo}));
    }
    controller = &o.Add<SkeletalStreetCharacterController>();
    for (auto* v : views) controller->bluePrints.emplace_back(*v);
  });
  auto shown = [&] {
    std::vector<bool> out;
    for (auto* v : views) out.push_back(v->object().activeSelf());
    return out;
  };
  controller->Turn(Facing::Left);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  controller->Turn(Facing::Right);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // No view faces away: the one showing stays rather than the friend vanishing.
  controller->Turn(Facing::Back);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // Turning to a facing that has a view works again after the turn that found none.
  controller->Turn(Facing::Front);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace characters
