// Grizzet's pizza ride, played by pointer alone: the kitchen's pizza from the town to its box and
// the sticker's coin, then a route card on the map, the lane buttons, a crash into something on
// the road, and the pizza handed over at the door; then the gift and the town, with the friend's
// needs running again. The ride is looked at in each window too.
#include <string>

#include "characters/needs/characters_needs_controller.h"
#include "engine/physics/physics3d.h"
#include "minigames/pizzeria/delivery/route.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"
#include "pizza_route_fixture.h"

namespace {

constexpr int kGrizzet = 4;

class PizzaGrizzetRoute : public routes::PizzaRouteBase {
 protected:
  characters::CharactersNeedsController* Needs() {
    return p->game().engine().appContext().TryResolve<characters::CharactersNeedsController>();
  }
  void RideShot(const std::string& what) { Keep(p->Shot(routes::ShotPath("pizza_runner_" + what + "_" + size + ".png"))); }

  /// From the map to the door: a route card, a lane button, a crash steered into, the hand-over,
  /// the gift taken, and the town.
  void RideToTheDoorAndHome() {
    Wait(0.6);
    RideShot("map");
    const auto* card = AwaitTarget("Map Screen/First Road", 3.0);
    ASSERT_NE(card, nullptr) << "the map shows its routes";
    Tap(*card);
    Wait(1.0);
    ASSERT_TRUE(Flow("map_screen")) << "the ride's first step";
    const auto* left = AwaitTarget("Canvas/Left", 2.0);
    ASSERT_NE(left, nullptr) << "the lane buttons show once the ride starts";
    const float lx = left->x, ly = left->y;
    const auto* right = Target("Canvas/Right");
    ASSERT_NE(right, nullptr);
    const float rx = right->x, ry = right->y;
    Keep(p->Tap(rx, ry));
    Wait(0.8);
    RideShot("ride");
    // Steer into the nearest thing on the road ahead, in the lane it stands in.
    auto& ride = p->game().engine().activeScene();
    auto* rider = ride.FindObjectOfType<pizzeria::RunnerDelivery>();
    ASSERT_NE(rider, nullptr);
    bool crashed = false;
    for (int step = 0; step < 200 && !crashed; ++step) {
      glm::vec3 at = rider->transform().position(), ahead = rider->direction();
      glm::vec3 side = {ahead.z, 0.0f, -ahead.x};
      pizzeria::ObstacleRunner* nearest = nullptr;
      float best = 1e9f;
      for (auto* o : ride.FindObjectsOfType<pizzeria::ObstacleRunner>()) {
        float along = glm::dot(o->transform().position() - at, ahead);
        if (along > 4.0f && along < best) {
          best = along;
          nearest = o;
        }
      }
      if (nearest && rider->moving() && !rider->laneTweenRunning()) {
        float across = glm::dot(nearest->transform().position() - at, side);
        if (across > 0.5f) Keep(p->Tap(rx, ry));
        if (across < -0.5f) Keep(p->Tap(lx, ly));
      }
      Wait(0.1);
      crashed = !rider->moving() && !rider->parts().collider->enabled();
    }
    EXPECT_TRUE(crashed) << "the rider ran into an obstacle";
    if (crashed) RideShot("crash");
    bool doorShot = false;
    for (int i = 0; i < 90 && !Flow("delivery_finished"); ++i) {
      Wait(0.5);
      auto* finish = ride.FindObjectOfType<pizzeria::FinnishDelivery>();
      if (finish && finish->reached() && !doorShot) {
        doorShot = true;
        Wait(4.0);
        RideShot("door");
      }
    }
    ASSERT_TRUE(Flow("delivery_finished")) << "the pizza reached the door";
    Wait(2.6);
    RideShot("gift");
    for (int i = 0; i < 40 && scene != "TownScene"; ++i) {
      // The gift's popup, when it asks, is taken by its button.
      if (const auto* take = Target("GetCoins")) Tap(*take);
      Wait(1.0);
    }
    EXPECT_EQ(scene, "TownScene");
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Pizza","value":"Grizzet")"));
  }

  std::string size = "1280x720";
};

TEST_F(PizzaGrizzetRoute, TheKitchensPizzaIsRiddenFromItsBoxToTheDoorAndTheNeedsRunAgainInTheTown) {
  who = "Grizzet";
  StartInTown("pizza-grizzet", kGrizzet, 40);
  EnterPizzeria();
  ToTheOven();
  CutInFour();
  StickSticker();
  for (int i = 0; i < 12 && scene != "Pizza.Runner"; ++i) Wait(0.5);
  ASSERT_EQ(scene, "Pizza.Runner") << "the sticker's coin sends Grizzet out on the ride";
  characters::CharactersNeedsController* needs = Needs();
  ASSERT_NE(needs, nullptr);
  EXPECT_TRUE(needs->pauseAllCharactersTimeDecrease) << "the needs rest while Grizzet works";
  RideToTheDoorAndHome();
  EXPECT_FALSE(Needs()->pauseAllCharactersTimeDecrease) << "the needs decay runs again in the town";
}

// The ride opened straight, as the kitchen leaves it, in each window.
class PizzaGrizzetLook : public PizzaGrizzetRoute, public ::testing::WithParamInterface<looks::Window> {};

TEST_P(PizzaGrizzetLook, TheMapTheRideTheCrashTheDoorAndTheGiftFitTheWindow) {
  who = "Grizzet";
  size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  dir = routes::Fresh("pizza-grizzet-" + size);
  // Grizzet owned and playing, the pizzeria and the fire station after it on the street.
  routes::WriteRecord(dir, routes::PlayerRecord(kGrizzet, {kPizzaBuilding, 6}, 40));
  engine::RunOptions o = routes::Options(dir, GetParam().width, GetParam().height);
  o.scene = "Pizza.Runner";
  o.character = "Grizzet";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  characters::CharactersNeedsController* needs = Needs();
  ASSERT_NE(needs, nullptr);
  needs->PauseTimeDecrease(true);
  RideToTheDoorAndHome();
  EXPECT_FALSE(Needs()->pauseAllCharactersTimeDecrease);
}

INSTANTIATE_TEST_SUITE_P(Windows, PizzaGrizzetLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });

}  // namespace
