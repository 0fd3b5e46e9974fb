// The feeding table played by pointer alone: food carried to the friend is eaten and grows back
// on its plate; the counter puts out more for free.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/playtest.h"
#include "route_support.h"

namespace {

/// Where on the window the friend's mouth takes food: the middle of its feeding area. Nothing is
/// pressed there, so it is no target; the food is carried to it.
std::optional<engine::PlaytestTarget> FeedingArea(engine::Playtest& p) {
  engine::Object* area = p.game().engine().activeScene().FindByName("Feeding Area");
  engine::Camera* camera = engine::Camera::main();
  auto* collider = area ? area->Get<engine::BoxCollider2D>() : nullptr;
  if (!collider || !camera) return std::nullopt;
  engine::Bounds2D b = collider->bounds();
  glm::vec3 at = camera->WorldToScreenPoint({(b.min + b.max) * 0.5f, area->transform().position().z});
  glm::vec2 window = p.game().engine().system<engine::InputSystem>()->screen().ScreenToWindow(glm::vec2(at));
  return engine::PlaytestTarget{"Friend/Feeding Area", window.x, window.y, 0, 0};
}

using routes::Fresh;

engine::RunOptions FeedingOptions(const std::filesystem::path& dir) {
  engine::RunOptions o = routes::Options(dir);
  o.scene = "Feeding";
  return o;
}

int Count(engine::Playtest& p, const std::string& part) {
  int n = 0;
  for (const auto& t : p.Targets().targets) n += t.path.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// Holds the finger on (x1, y1) long enough to lift what is there, carries it to (x2, y2), lets go.
void Carry(engine::Playtest& p, float x1, float y1, float x2, float y2) {
  p.Down(x1, y1);
  p.Wait(0.3);
  for (int i = 1; i <= 10; ++i) {
    p.Move(x1 + (x2 - x1) * static_cast<float>(i) / 10.0f, y1 + (y2 - y1) * static_cast<float>(i) / 10.0f);
    p.Wait(0.03);
  }
  p.Up();
}

TEST(FeedingRoute, FoodDroppedOnTheFriendIsEatenAndGrowsBackOnItsPlate) {
  auto dir = Fresh("feeding-eat");
  engine::Playtest p(FeedingOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto first = p.Wait(1.0);
  EXPECT_EQ(first.scene, "Feeding");
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();

  p.Targets();
  const engine::PlaytestTarget* food = p.FindTarget("Dish 1/Food");
  std::optional<engine::PlaytestTarget> area = FeedingArea(p);
  ASSERT_NE(food, nullptr);
  ASSERT_TRUE(area);
  float foodX = food->x, foodY = food->y, foodW = food->w;
  float mouthX = area->x, mouthY = area->y;

  // Let go beside the friend: it goes back to its plate.
  Carry(p, foodX, foodY, mouthX + 300, mouthY + 200);
  p.Wait(0.1);
  p.Targets();
  ASSERT_NE(p.FindTarget("Dish 1/Food"), nullptr);
  EXPECT_NEAR(p.FindTarget("Dish 1/Food")->x, foodX, 2.0f);

  // On the friend's face: swallowed whole (too small to pick up), then back on the plate.
  Carry(p, foodX, foodY, mouthX, mouthY);
  p.Wait(0.6);
  p.Targets();
  EXPECT_EQ(p.FindTarget("Dish 1/Food"), nullptr) << "the eaten piece is gone from the table";
  p.Wait(1.2);
  p.Targets();
  const engine::PlaytestTarget* back = p.FindTarget("Dish 1/Food");
  ASSERT_NE(back, nullptr) << "the piece grows back";
  EXPECT_NEAR(back->x, foodX, 2.0f);
  EXPECT_NEAR(back->y, foodY, 2.0f);
  EXPECT_NEAR(back->w, foodW, 2.0f);
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(FeedingRoute, TheCounterPutsFreeFoodOnTheFirstPlate) {
  auto dir = Fresh("feeding-stall");
  engine::Playtest p(FeedingOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(1.0);
  p.Targets();
  const engine::PlaytestTarget* item = p.FindTarget("Stall Item 2");
  const engine::PlaytestTarget* food = p.FindTarget("Dish 1/Food");
  std::optional<engine::PlaytestTarget> area = FeedingArea(p);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(food, nullptr);
  ASSERT_TRUE(area);
  float x = item->x, y = item->y, foodX = food->x, foodY = food->y, mouthX = area->x, mouthY = area->y;
  auto tapped = p.Tap(x, y);
  EXPECT_FALSE(tapped.sounds.empty()) << "the counter answers the tap";
  p.Tap(x, y);
  p.Wait(1.0);
  // The pieces lie on top of each other on the first plate: each one fed leaves another there.
  for (int i = 0; i < 2; ++i) {
    Carry(p, foodX, foodY, mouthX, mouthY);
    p.Wait(0.1);
    EXPECT_EQ(Count(p, "Dish 1/Food"), 1) << "piece " << i;
  }
  EXPECT_EQ(Count(p, "Dish 2/Food"), 1);
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

}  // namespace
