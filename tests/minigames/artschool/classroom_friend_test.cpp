// The friends as the classroom draws them, and the finished picture's trip to the wall: every
// friend of the cast lifts a hand that can fly (or no picture would ever reach the frame), a
// facing whose hand is down flies nothing, and the walk to the wall runs once however often it
// is asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "characters/views/multi_view_character_blueprint.h"
#include "engine/animation/bone_follower.h"
#include "engine/core/engine.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_service.h"
#include "minigames/artschool/scene/friend_view.h"
#include "minigames/artschool/wall/after_coloring_gameplay.h"
#include "minigames/artschool/wall/character_hanging_picture.h"

namespace {

using artschool::AfterColoringGameplay;
using artschool::CharacterHangingPicture;
using characters::MultiViewCharacterBlueprint;
using Orientation = characters::CharacterBlueprint::Orientation;

// Builds a small classroom with the real cast, a frame and a walk to it. The members below are
// filled when the scene is built, so they are usable once SetUp has started it.
class ClassroomFriendTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    // Names EngineTest directly and then makes the engine itself, because these tests need
    // rendering, the interface and the character rigs switched on.
    EngineTest::SetUp();
    MakeEngine({.render = true, .ui = true, .rigs = Assets() + "/rigs"});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->appContext();
    engine->RegisterScene("Classroom", [this](engine::Scene& s) {
      engine::Object& cam = s.Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 0, -10});
      cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
      frame = &s.Create("Frame");
      frame->transform().SetPosition({0.0f, 1.6f, 0.0f});
      engine::Object& row = s.Create("Seats");
      int i = 0;
      for (const auto& cast : artschool::ClassroomCast()) {
        // The counter goes up here, before the position below uses it: seat 1 stands at x = -8 + 2
        // = -6 and seat 9 at x = 10.
        engine::Object& seat = row.CreateChild("Seat " + std::to_string(++i));
        seat.transform().SetPosition({-8.0f + 2.0f * static_cast<float>(i), -4.3f, 0.0f});
        // The template returns the friend it built in the seat. The scene owns it; `views` only
        // points to it, in cast order.
        views.push_back(&cast.animalTemplate(seat));
      }
      engine::Object& walk = s.Create("Walk");
      engine::Object& aisle = walk.CreateChild("Aisle");
      aisle.transform().SetPosition({-7.6f, -4.4f, 0.0f});
      engine::Object& wall = walk.CreateChild("Below The Frame");
      wall.transform().SetPosition({-0.4f, -2.1f, 0.0f});
      // The last waypoint, at (-0.4, -2.1), is where the friend must be standing when the walk
      // test ends.
      gameplay = &walk.Add<AfterColoringGameplay>(AfterColoringGameplay::Settings{.waypoints = {walk, aisle, wall}});
    });
    engine->Start("Classroom");
    Run(0.1);
  }

  // Starts from the parent, so an object does not count as being under itself.
  static bool Under(engine::Object& o, engine::Object& ancestor) {
    for (engine::Object* up = o.parent(); up; up = up->parent())
      if (up == &ancestor) return true;
    return false;
  }

  engine::Object* frame = nullptr;
  std::vector<engine::Object*> views;
  AfterColoringGameplay* gameplay = nullptr;
};

TEST_F(ClassroomFriendTest, EveryFriendLiftsAHandThatCanFlyToTheWall) {
  ASSERT_EQ(views.size(), 9u);
  engine::SpriteRef picture = store->FindSprite("artschool/as_frame_picture");
  ASSERT_TRUE(picture);
  for (engine::Object* view : views) {
    auto* multi = view->Get<MultiViewCharacterBlueprint>();
    auto* hanging = view->Get<CharacterHangingPicture>();
    ASSERT_NE(multi, nullptr) << view->name();
    ASSERT_NE(hanging, nullptr) << view->name();
    hanging->SetPictureSprite(picture);
    // The picture is set first, then the friend turns left with the flag on; only then is a hand
    // looked for. The next test turns to the front with the flag off to get a hand that is down.
    multi->Turn(Orientation::Left, true);
    engine::Object* hand = hanging->GetActiveHand();
    ASSERT_NE(hand, nullptr) << view->name() << " lifts a hand in the hanging pose";
    // A follower that is the hand's own object passes, but one above it in the tree fails: hiding
    // that parent would hide the lifted picture too.
    for (auto* follower : view->GetAllInChildren<engine::BoneFollower>(true)) {
      EXPECT_FALSE(Under(*hand, follower->object())) << view->name() << ": putting the carried picture away would hide the lifted one";
    }
  }
}

TEST_F(ClassroomFriendTest, AHandThatIsDownFliesNothing) {
  auto* hanging = views.front()->Get<CharacterHangingPicture>();
  auto* multi = views.front()->Get<MultiViewCharacterBlueprint>();
  // The frame and the picture are both given, so a missing target or sprite cannot be the reason
  // that nothing flies.
  hanging->SetPositioner(*frame);
  hanging->SetPictureSprite(store->FindSprite("artschool/as_frame_picture"));
  multi->Turn(Orientation::Front, false);
  int arrived = 0;
  hanging->OnPutPictureOnWall.Add([&](engine::SpriteRef) { ++arrived; });
  hanging->PutPicutreOnWall();
  // Two seconds leave time for a late arrival, which a check straight after the call would miss.
  Run(2.0);
  EXPECT_EQ(arrived, 0);
}

TEST_F(ClassroomFriendTest, TheWalkToTheWallRunsOnceAndThePictureEndsInTheFrame) {
  engine::Object* view = views.front();
  auto* hanging = view->Get<CharacterHangingPicture>();
  auto* multi = view->Get<MultiViewCharacterBlueprint>();
  hanging->SetPositioner(*frame);
  engine::SpriteRef picture = store->FindSprite("artschool/as_frame_picture");
  hanging->SetPictureSprite(picture);
  std::vector<engine::SpriteRef> onWall;
  // Added before the walk begins, so that no arrival can go unheard.
  gameplay->OnPutPicOnWall.Add([&](engine::SpriteRef s) { onWall.push_back(s); });
  gameplay->MoveAndHangPicture(multi);
  Run(1.5);
  // Asked for again 1.5 seconds in, while the first walk is still under way. A second walk started
  // here would show up below as a second arrival.
  gameplay->MoveAndHangPicture(multi);
  EXPECT_TRUE(gameplay->moving());
  Run(4.0);
  ASSERT_EQ(onWall.size(), 1u) << "the picture arrives once";
  EXPECT_EQ(onWall.front(), picture);
  // The friend stays at the last waypoint after the picture has left its hand and does not go back
  // to its seat.
  glm::vec3 at = view->transform().position();
  EXPECT_NEAR(at.x, -0.4f, 0.01f) << "the friend stands below the frame";
  EXPECT_NEAR(at.y, -2.1f, 0.01f);
}

}  // namespace

namespace {

// Turning to the back still leaves each of the three facings in its own idle state, not just the
// one turned to. The expected lists follow the order of bluePrints: back, the one without a
// suffix, side.
TEST_F(ClassroomFriendTest, EachFacingPlaysItsOwnWayRound) {
  auto* multi = views.front()->Get<MultiViewCharacterBlueprint>();
  multi->Turn(Orientation::Back);
  Run(0.5);
  std::vector<std::string> states;
  for (const auto& facing : multi->bluePrints()) states.push_back(facing->Animator()->state());
  EXPECT_EQ(states, (std::vector<std::string>{"idle_back", "idle", "idle_side"}));
  // One name, "Painting", has to lead each facing to a different state of its own.
  multi->Play("Painting", true);
  Run(0.5);
  // The list is filled by appending, so without this the three idle names would still stand in
  // front.
  states.clear();
  for (const auto& facing : multi->bluePrints()) states.push_back(facing->Animator()->state());
  EXPECT_EQ(states, (std::vector<std::string>{"class_paint_back", "class_paint", "class_paint_side"}));
}

}  // namespace
