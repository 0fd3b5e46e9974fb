/*
 * Builds the kitchen scene in which food is carried from a table to a friend's mouth. Each helper
 * creates one part of the scene and returns what play needs from it: the friend's feeder, the
 * places for dishes and the priced stall items. BuildFeeding passes these and a food template to
 * one FeedingController. Positions on the friend, the table and the counter are written in that
 * parent's own units, so a parent's scale changes where its children end up.
 */
#include "characters/scene/feeding_scene.h"

#include <array>

#include "foundation/scene/scene_names.h"
#include "foundation/scene/scene_pieces.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/feeding/character_feeding_controller.h"
#include "characters/feeding/cost_item.h"
#include "characters/feeding/feeding_controller.h"
#include "characters/feeding/food_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_builders.h"

namespace characters {

using foundation::AddSprite;
using foundation::AddTiled;
using foundation::AddCamera;

namespace {

using characters::CostItem;

constexpr float kWallFoot = -0.79f;
constexpr float kRoomWidth = 25.2f;

// The friend stands in the middle, seen close, so it is drawn larger than in the room.
constexpr glm::vec2 kFriendAt{-0.6f, -4.3f};
constexpr float kFriendScale = 1.45f;
constexpr const char* kFriend = "tibbet";
// The mouth and the area a piece of food must be let go in, on the friend before scaling.
constexpr glm::vec2 kMouth{0.0f, 2.35f};
// The friend's scale applies to this too: 2.0 x 1.9 becomes about 2.9 x 2.76 in the scene, centred
// at y = -4.3 + 2.2 * 1.45 = -1.11. The mouth lands at y = -4.3 + 2.35 * 1.45, about -0.89, inside
// that area.
constexpr glm::vec2 kFeedingAreaSize{2.0f, 1.9f};
constexpr glm::vec2 kFeedingAreaCentre{0.0f, 2.2f};

// The table with the food, to the friend's right, and three places on its top.
constexpr glm::vec2 kTableAt{4.6f, -4.6f};
constexpr float kTableScale = 1.9f;
// In the table's units: 1.22 * 1.9 puts the dishes about 2.32 above the table's position, at y of
// about -2.28.
constexpr float kTableTop = 1.22f;
// Also before scaling: 0.72 becomes about 1.37, so the dishes stand at x of about 3.23, 4.6 and
// 5.97. The array's length decides how many dishes are made.
constexpr std::array<float, 3> kDishes = {-0.72f, 0.0f, 0.72f};

// The counter on the left, with food for free behind price tags, near enough to the middle to
// stay in view on a 4:3 screen.
constexpr glm::vec2 kCounterAt{-5.5f, -1.2f};
constexpr float kCounterScale = 1.25f;
struct StallItem {
  float x;
  int price;
};
constexpr std::array<StallItem, 2> kStall = {{{-0.95f, 10}, {0.0f, 15}}};
constexpr float kStallTop = 2.02f;

constexpr const char* kFood = "town/prop_apple";
constexpr float kFoodScale = 1.0f;
constexpr glm::vec2 kFoodTouch{0.8f, 0.8f};
constexpr const char* kCoinTag = "ui/icon_coin";
constexpr const char* kAdvertTag = "ui/button_advert";

void AddRoom(engine::Scene& s) {
  engine::Object& room = s.Create("Room");
  engine::Object& wall = AddTiled(s, &room, "Back Wall", "apartment/back_wall", "Background", 0, {0, kWallFoot}, {kRoomWidth, 6.8f});
  // Repeats the same x and y because the setter takes all three coordinates; the depth of 1 is
  // what this line is for.
  wall.transform().SetLocalPosition({0, kWallFoot, 1});
  AddTiled(s, &room, "Floor", "apartment/floor", "Background", 1, {0, kWallFoot}, {kRoomWidth, 4.61f});
  AddTiled(s, &room, "Skirting", "apartment/skirting", "Background", 2, {0, kWallFoot}, {kRoomWidth, 0.34f});
  AddSprite(s, &room, "Window", "apartment/window", "Background", 3, {3.0f, 0.9f}).transform().SetLocalScale(0.85f);
  AddSprite(s, &room, "Picture", "apartment/picture_heart", "Background", 3, {-2.6f, 3.0f}).transform().SetLocalScale(0.8f);
  AddSprite(s, &room, "Fridge", "apartment/fridge", "Props", 2, {-8.4f, -1.05f}).transform().SetLocalScale(1.15f);
  AddSprite(s, &room, "Rug", "apartment/rug", "Props", 1, {0.6f, -4.9f}).transform().SetLocalScale(1.2f);
  AddSprite(s, &room, "Plant", "apartment/plant", "Props", 3, {8.8f, -4.8f});
}

// Shadow, mouth and feeding area are children of the friend, so they follow its position and
// scale. The feeder is wired through its fields after being added and needs the animator, mouth
// and collider, which are therefore made first.
characters::CharacterFeedingController& AddFriend(engine::Scene& s) {
  engine::Object& friendObject = s.Create("Friend");
  friendObject.transform().SetLocalPosition({kFriendAt.x, kFriendAt.y, 0});
  friendObject.transform().SetLocalScale(kFriendScale);
  // Order -1 keeps the shadow under the rig, which draws at 0 on the same layer.
  AddSprite(s, &friendObject, "Shadow", "cast/shadow_soft", "Characters", -1, {0, 0});
  friendObject.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = kFriend, .sortingLayer = "Characters", .order = 0});
  auto& animator = friendObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "feeding"});
  engine::Object& mouth = s.Create("Mouth", &friendObject);
  mouth.transform().SetLocalPosition({kMouth.x, kMouth.y, 0});
  engine::Object& area = s.Create("Feeding Area", &friendObject);
  auto& collider = area.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kFeedingAreaSize, .offset = kFeedingAreaCentre, .isTrigger = true});
  auto& feeder = friendObject.Add<characters::CharacterFeedingController>();
  feeder.animator = animator;
  feeder.mouth = mouth;
  feeder.feedingArea = collider;
  return feeder;
}

// The returned function runs on a fresh object for each piece of food. It captures nothing and
// reads only constants, so it can be kept after the scene is built.
engine::Template FoodTemplate() {
  // The piece itself stays at scale 1, the size it grows back to; its picture is drawn smaller.
  return [](engine::Object& food) {
    engine::Object& picture = food.CreateChild("Picture");
    picture.transform().SetLocalScale(kFoodScale);
    // Above the friend, so a carried piece is seen going into its mouth.
    picture.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = kFood, .sortingLayer = "Foreground"});
    food.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kFoodTouch, .offset = {0, 0.1f}, .isTrigger = true});
    food.Add<characters::DragDropTracker>();
    food.Add<characters::FoodObject>();
  };
}

std::vector<engine::Ref<engine::Object>> AddTable(engine::Scene& s) {
  engine::Object& table = AddSprite(s, nullptr, "Table", "apartment/table", "Props", 20, kTableAt);
  table.transform().SetLocalScale(kTableScale);
  std::vector<engine::Ref<engine::Object>> dishes;
  for (size_t i = 0; i < kDishes.size(); ++i) {
    engine::Object& dish = s.Create("Dish " + std::to_string(i + 1), &table);
    dish.transform().SetLocalPosition({kDishes[i], kTableTop, 0});
    // Cancels the table's scale (1.9 * 1/1.9 = 1), so something put under a dish at scale 1 keeps
    // its natural size.
    dish.transform().SetLocalScale(1.0f / kTableScale);
    dishes.emplace_back(dish);
  }
  return dishes;
}

std::vector<engine::Ref<CostItem>> AddStall(engine::Scene& s) {
  engine::Object& counter = AddSprite(s, nullptr, "Counter", "apartment/kitchen_counter", "Props", 10, kCounterAt);
  counter.transform().SetLocalScale(kCounterScale);
  std::vector<engine::Ref<CostItem>> items;
  for (size_t i = 0; i < kStall.size(); ++i) {
    // The draw orders build up from the counter at 10: food at 12, tag at 13, price text at 14. A
    // new layer has to fit into that sequence or it hides the price.
    engine::Object& item = AddSprite(s, &counter, "Stall Item " + std::to_string(i + 1), kFood, "Props", 12, {kStall[i].x, kStallTop});
    // Dividing by the counter's scale cancels it, and 1.2 then sets the real size: 1.0 / 1.25 *
    // 1.2 = 0.96, which the counter brings back to 1.2. Collider, tag and text are children of
    // this scaling, so the 1.1 x 1.4 touch box measures 1.32 x 1.68 in the scene.
    item.transform().SetLocalScale(kFoodScale / kCounterScale * 1.2f);
    item.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.1f, 1.4f}, .offset = {0, 0.1f}, .isTrigger = true});
    engine::Object& tag = AddSprite(s, &item, "Price Tag", kCoinTag, "Props", 13, {-0.22f, -0.52f});
    tag.transform().SetLocalScale(0.6f);
    engine::Object& label = s.Create("Price", &item);
    label.transform().SetLocalPosition({0.02f, -0.52f, 0});
    auto& text = label.Add<engine::TextRenderer>(engine::TextRenderer::Settings{
        .style = {.size = 0.42f, .color = engine::Color::Hex(0xFFF6E5), .align = engine::TextAlign::Left,
                  .vertical = engine::TextVerticalAlign::Middle, .outline = 0.08f},
        .sortingLayer = "Props",
        .sortingOrder = 14});
    auto& cost = item.Add<CostItem>();
    cost.priceText = text;
    cost.priceTagBackground = tag.Get<engine::SpriteRenderer>();
    // Both tag pictures are supplied although each item here is set to cost coins, so the cost
    // type and the picture on the tag have to be kept in step.
    cost.coinSprite = kCoinTag;
    cost.adSprite = kAdvertTag;
    cost.costType = CostItem::CostType::Coin;
    cost.costAmount = kStall[i].price;
    items.emplace_back(cost);
  }
  return items;
}

}  // namespace

void BuildFeeding(engine::Scene& s) {
  AddCamera(s, 0.0f, engine::Color::Hex(0xFBE3CF));
  AddRoom(s);
  auto& feeder = AddFriend(s);
  auto dishes = AddTable(s);
  auto items = AddStall(s);
  auto& controller = s.Create("Feeding").Add<characters::FeedingController>();
  // The lists are moved into the controller, so the local dishes and items must not be used
  // afterwards.
  controller.dishes = std::move(dishes);
  controller.foodTemplate = FoodTemplate();
  controller.characterFeedingController = feeder;
  controller.shopItems = std::move(items);
  // The way home: feeding happens in the apartment's kitchen.
  engine::Canvas& hud = engine::MakeCanvas(s, "HUD");
  engine::MakeButton(hud.object(), "ui/button_back", [] { engine::LoadScene(foundation::kApartmentScene); }, "Back")
      .rect()
      .Place(engine::Anchor::TopLeft, {50.0f, -50.0f});
}

}  // namespace characters
