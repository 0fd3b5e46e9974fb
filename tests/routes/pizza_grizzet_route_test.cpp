// Grizzet's pizza ride, played by taps alone: a route card on the map, the lane buttons, a crash
// into something on the road, and the pizza handed over at the door; then the gift and the town,
// with the friend's needs running again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "characters/needs/characters_needs_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/physics3d.h"
#include "engine/runtime/playtest.h"
#include "minigames/pizzeria/delivery/route.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"
#include "started_game.h"

namespace {

using nlohmann::json;

constexpr int kStartCoins = 40;

TEST(PizzaGrizzetRoute, ARouteTheLaneButtonsACrashAndTheDoorEndInTheTownWithTheNeedsRunning) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    auto dir = routes::Fresh("pizza-grizzet-" + size);
    // Grizzet (4) owned and playing, the pizzeria (5) and the fire station after it (6) on the street.
    routes::WriteRecord(dir, routes::PlayerRecord(4, {5, 6}, kStartCoins));
    routes::Journal journal;
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "Pizza.Runner";
    o.character = "Grizzet";
    engine::Playtest p(o, app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    // The kitchen before the ride held the friend's needs; the ride is opened as the kitchen leaves it.
    auto* needs = p.game().engine().appContext().TryResolve<characters::CharactersNeedsController>();
    ASSERT_TRUE(needs);
    needs->PauseTimeDecrease(true);
    journal(p.Wait(0.6));
    journal(p.Shot(routes::ShotPath("pizza_runner_map_" + size + ".png")));
    journal(p.Targets());
    const engine::PlaytestTarget* card = p.FindTarget("Map Screen/First Road");
    ASSERT_TRUE(card);
    journal(p.Tap(card->x, card->y));
    journal(p.Wait(1.0));
    ASSERT_TRUE(journal.Logged("pizza_flows", "Grizzet", "map_screen"));
    journal(p.Targets());
    const engine::PlaytestTarget* left = p.FindTarget("Canvas/Left");
    const engine::PlaytestTarget* right = p.FindTarget("Canvas/Right");
    ASSERT_TRUE(left && right) << "the lane buttons show once the ride starts";
    float lx = left->x, ly = left->y, rx = right->x, ry = right->y;
    journal(p.Tap(rx, ry));
    journal(p.Wait(0.8));
    journal(p.Shot(routes::ShotPath("pizza_runner_ride_" + size + ".png")));
    // Steer into the nearest thing on the road ahead, in the lane it stands in.
    auto& scene = p.game().engine().activeScene();
    auto* rider = scene.FindObjectOfType<pizzeria::RunnerDelivery>();
    ASSERT_TRUE(rider);
    bool crashed = false;
    for (int step = 0; step < 200 && !crashed; ++step) {
      glm::vec3 at = rider->transform().position(), ahead = rider->direction();
      glm::vec3 side = {ahead.z, 0.0f, -ahead.x};
      pizzeria::ObstacleRunner* nearest = nullptr;
      float best = 1e9f;
      for (auto* o : scene.FindObjectsOfType<pizzeria::ObstacleRunner>()) {
        float along = glm::dot(o->transform().position() - at, ahead);
        if (along > 4.0f && along < best) {
          best = along;
          nearest = o;
        }
      }
      if (nearest && rider->moving() && !rider->laneTweenRunning()) {
        float across = glm::dot(nearest->transform().position() - at, side);
        if (across > 0.5f) journal(p.Tap(rx, ry));
        if (across < -0.5f) journal(p.Tap(lx, ly));
      }
      journal(p.Wait(0.1));
      crashed = !rider->moving() && !rider->parts().collider->enabled();
    }
    EXPECT_TRUE(crashed) << "the rider ran into an obstacle";
    bool doorShot = false;
    if (crashed) journal(p.Shot(routes::ShotPath("pizza_runner_crash_" + size + ".png")));
    for (int i = 0; i < 90 && !journal.Logged("pizza_flows", "Grizzet", "delivery_finished"); ++i) {
      journal(p.Wait(0.5));
      auto* finish = scene.FindObjectOfType<pizzeria::FinnishDelivery>();
      if (finish && finish->reached() && !doorShot) {
        doorShot = true;
        journal(p.Wait(4.0));
        journal(p.Shot(routes::ShotPath("pizza_runner_door_" + size + ".png")));
      }
    }
    ASSERT_TRUE(journal.Logged("pizza_flows", "Grizzet", "delivery_finished")) << "the pizza reached the door";
    journal(p.Wait(2.6));
    journal(p.Shot(routes::ShotPath("pizza_runner_gift_" + size + ".png")));
    for (int i = 0; i < 40 && journal.scene != "TownScene"; ++i) {
      // The gift's popup, when it asks, is taken by its button.
      journal(p.Targets());
      if (const engine::PlaytestTarget* take = p.FindTarget("GetCoins")) journal(p.Tap(take->x, take->y));
      journal(p.Wait(1.0));
    }
    EXPECT_EQ(journal.scene, "TownScene");
    EXPECT_TRUE(journal.Logged("game_completed", "Pizza", "Grizzet"));
    EXPECT_FALSE(needs->pauseAllCharactersTimeDecrease) << "the needs decay runs again in the town";
    journal(p.Quit());
    for (const auto& e : journal.errors) ADD_FAILURE() << e;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
