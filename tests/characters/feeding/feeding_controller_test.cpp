/*
 * Checks feeding by dragging food from dishes to a friend and by tapping a stall that adds more
 * food. The scene is built by hand from bare objects, with the friend's area, mouth and animator
 * linked to a feeding controller, a cost item and two dishes. Tests feed pointer positions in
 * world units, run the clock through the controller's own phase lengths, and then read food
 * positions, scales and the animator's state. Food takes part only after its listening delay, so
 * tests wait for that before touching it.
 */
#include "characters/feeding/feeding_controller.h"

#include "../support/street_fixture.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/feeding/character_feeding_controller.h"
#include "characters/feeding/cost_item.h"
#include "characters/feeding/food_object.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace characters {
namespace {

// A friend whose feeding area is the square of side 2 round (0, 2), with its mouth at (0, 2.5);
// two dishes at (4, 0) and (6, 0); a stall item at (-5, 0).
class FeedingTest : public testing::StreetTest {
 protected:
  void SetUp() override {
    StreetTest::SetUp();
    Build([&](engine::Scene& s) {
      engine::Object& friendObject = s.Create("Friend");
      animator = &friendObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "feeding"});
      engine::Object& mouth = s.Create("Mouth", &friendObject);
      mouth.transform().SetPosition({0, 2.5f, 0});
      auto& area = friendObject.Add<engine::BoxCollider2D>(
          engine::BoxCollider2D::Settings{.size = {2, 2}, .offset = {0, 2}, .isTrigger = true});
      auto& feeder = friendObject.Add<CharacterFeedingController>();
      feeder.animator = *animator;
      feeder.mouth = mouth;
      feeder.feedingArea = area;

      engine::Object& stall = s.Create("Stall");
      stall.transform().SetPosition({-5, 0, 0});
      stall.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1, 1}, .isTrigger = true});
      auto& tag = s.Create("Tag", &stall).Add<engine::SpriteRenderer>();
      price = &s.Create("Price", &stall).Add<engine::TextRenderer>();
      item = &stall.Add<CostItem>();
      item->priceText = *price;
      item->priceTagBackground = tag;
      item->coinSprite = "ui/icon_coin";
      item->adSprite = "ui/button_advert";
      item->costAmount = 15;

      controller = &s.Create("Feeding").Add<FeedingController>();
      for (float x : {4.0f, 6.0f}) {
        engine::Object& dish = s.Create("Dish");
        dish.transform().SetPosition({x, 0, 0});
        controller->dishes.emplace_back(dish);
      }
      // The recipe for a food object: a trigger collider 0.8 wide for the finger and the feeding
      // area to meet, the drag tracker, and the food behaviour.
      controller->foodTemplate = [](engine::Object& food) {
        food.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.8f, 0.8f}, .isTrigger = true});
        food.Add<DragDropTracker>();
        food.Add<FoodObject>();
      };
      controller->characterFeedingController = feeder;
      controller->shopItems.emplace_back(*item);
    });
    // Waits out the listening delay with a little to spare. Without it the first drag of a test
    // would come too early for the food to react.
    Run(FoodObject::kListenDelay + 0.1);
  }

  // Collects the food among a dish's direct children, skipping children that are something else.
  // An index past the last dish throws through at().
  std::vector<FoodObject*> FoodOn(size_t dish) {
    std::vector<FoodObject*> out;
    engine::Object& d = *controller->dishes.at(dish);
    for (size_t i = 0; i < d.childCount(); ++i) {
      if (auto* f = d.child(i).Get<FoodObject>()) out.push_back(f);
    }
    return out;
  }
  bool FoodNear() { return animator->GetBool(CharacterFeedingController::kFoodNear); }

  engine::Animator* animator = nullptr;
  FeedingController* controller = nullptr;
  CostItem* item = nullptr;
  engine::TextRenderer* price = nullptr;
};

TEST_F(FeedingTest, EveryDishStartsWithFoodOnIt) {
  ASSERT_EQ(FoodOn(0).size(), 1u);
  ASSERT_EQ(FoodOn(1).size(), 1u);
  EXPECT_NEAR(FoodOn(1)[0]->transform().position().x, 6.0f, 1e-5);
}

TEST_F(FeedingTest, FoodCarriedOverTheFriendOpensItsMouthAndAwayClosesIt) {
  Down({4, 0});
  Run(0.3);
  // Inside the feeding area, which spans x from -1 to 1 and y from 1 to 3.
  Move({0.2f, 2.1f});
  Step();
  EXPECT_TRUE(FoodNear());
  // Clear of the area: the food is 0.8 wide, so its left edge is at 2.5 - 0.4 = 2.1, beyond the
  // area's edge at 1.
  Move({2.5f, 2.1f});
  Step();
  EXPECT_FALSE(FoodNear());
  // Let go away from the friend: back where the drag began.
  Up({2.5f, 2.1f});
  Step();
  glm::vec3 p = FoodOn(0)[0]->transform().position();
  EXPECT_NEAR(p.x, 4.0f, 1e-4);
  EXPECT_NEAR(p.y, 0.0f, 1e-4);
}

TEST_F(FeedingTest, FoodLetGoOnTheFriendIsEatenAndGrowsBackOnItsDish) {
  // The same pointer is used through the whole cycle, because an eaten food shrinks, returns to
  // its dish and grows again instead of being replaced.
  FoodObject* food = FoodOn(0)[0];
  Drag({4, 0}, {0, 2});
  // Flying into the mouth.
  EXPECT_TRUE(FoodNear());
  // The waits below follow the controller's phases in order: fly to the mouth, swallow, chew,
  // smile, grow back. Each check depends on the time already spent, so a wait cannot be moved or
  // dropped alone.
  Run(FeedingController::kFlyToMouthSeconds);
  // 2.5 is the height of the mouth set up in the fixture.
  EXPECT_NEAR(food->transform().position().y, 2.5f, 1e-3);
  // Two extra ticks allow for a phase ending on one tick and the next beginning on another.
  Run(FeedingController::kSwallowSeconds + 2 * engine::kTickSeconds);
  EXPECT_NEAR(food->transform().localScale().x, 0.0f, 1e-4);
  EXPECT_EQ(animator->state(), "chew");
  Run(FeedingController::kChewSeconds);
  EXPECT_FALSE(FoodNear());
  Run(FeedingController::kSmileAfterSeconds);
  EXPECT_EQ(animator->state(), "happy");
  // Back on its own dish, growing in.
  EXPECT_NEAR(food->transform().position().x, 4.0f, 1e-4);
  Run(FeedingController::kGrowBackSeconds + 0.05);
  EXPECT_NEAR(food->transform().localScale().x, 1.0f, 1e-4);
  // And it can be fed again.
  Drag({4, 0}, {0, 2});
  // Long enough for a second meal to be swallowed and the food to be back on its dish.
  Run(1.5);
  EXPECT_NEAR(food->transform().position().x, 4.0f, 1e-4);
}

TEST_F(FeedingTest, StallTapsPutFreeFoodOnTheFirstDishThatCanBeFed) {
  EXPECT_EQ(price->text(), "15");
  // Two taps add two foods to the one the dish began with, which gives the three expected below.
  for (int i = 0; i < 2; ++i) {
    Down({-5, 0});
    Up({-5, 0});
    Step();
  }
  Run(FeedingController::kStallFlightSeconds + 0.1);
  auto foods = FoodOn(0);
  ASSERT_EQ(foods.size(), 3u);
  for (FoodObject* f : foods) {
    EXPECT_NEAR(f->transform().position().x, 4.0f, 1e-4);
    EXPECT_NEAR(f->transform().localScale().x, 1.0f, 1e-4);
  }
  // Food from the stall has its own listening delay, so the pile is left to settle before the
  // drag.
  Run(FoodObject::kListenDelay);
  // Whichever of the pile the finger picks is eaten, and only that one.
  Drag({4, 0}, {0, 2});
  // Stops while the eaten food is shrunk to nothing and has not yet grown back, which is how it is
  // told from the others.
  Run(0.7);
  int eaten = 0;
  // A scale under 0.001 counts as eaten, and three foods at one spot must yield exactly one.
  for (FoodObject* f : foods) eaten += f->transform().localScale().x < 1e-3f ? 1 : 0;
  EXPECT_EQ(eaten, 1);
}

}  // namespace
}  // namespace characters
