/*
 * Builds the whole pizza game as one scene: the shop, the kitchen, the dough, sauce and toppings,
 * the oven, the cutting board, the box with its stickers, and the result. BuildPizza calls one Add
 * helper after another; each creates its objects, wires their components and returns references
 * that later helpers need, so the order of the calls matters. Many pieces are built inactive and
 * wait for the stage that shows them. Places come from points marked in the pictures, with numbers
 * in the code to fall back on. Cooking receives the finished list of stages, and the game's
 * controller is switched on last.
 */
#include "minigames/pizzeria/scene/pizza_scene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "characters/needs/characters_needs_controller.h"
#include "economy/drops/drops_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/render_texture.h"
#include "engine/render/asset_store.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_service.h"
#include "foundation/legacy/player_database.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/helper_settings_data.h"
#include "engine/animation/armature.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/sound_repositroy.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/services/ads_banner.h"
#include "minigames/framework/burn_timer.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/pizzeria/cooking.h"
#include "minigames/pizzeria/cutting/cut_pizza.h"
#include "minigames/pizzeria/cutting/cutter_object.h"
#include "minigames/pizzeria/decoration/decorator_controller.h"
#include "minigames/pizzeria/decoration/finnish_decorator.h"
#include "minigames/pizzeria/dough/dough_cut.h"
#include "minigames/pizzeria/order/acceptance_order.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/oven/baking.h"
#include "minigames/pizzeria/oven/broken_mechanism.h"
#include "minigames/pizzeria/oven/sauce_spreader.h"
#include "minigames/pizzeria/pizza.h"
#include "minigames/pizzeria/pizza_installer.h"
#include "minigames/pizzeria/result/result_scene.h"
#include "minigames/pizzeria/scene/tasting_scene.h"
#include "minigames/pizzeria/tasting/degustation.h"
#include "minigames/pizzeria/tasting/pizza_slice.h"
#include "minigames/pizzeria/shape/form_creator.h"
#include "minigames/pizzeria/stickers/stiker_controller.h"
#include "minigames/pizzeria/sounds.h"
#include "minigames/pizzeria/tappable.h"

namespace pizzeria {

namespace {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::Child;
using foundation::Picture;

// Everything stands on the bottom of a 5.4-high view, as the sheet draws it: 100 pixels a unit.
constexpr float kFloor = -5.4f;
// The painting and the baking cameras see only the pizza: the brush on one layer, the pizza on another.
constexpr int kBrushLayer = 8;
// Both layer numbers are used as bits in the cameras' culling masks (1u << layer), so they must
// differ and stay below 32. The main camera leaves out only the brush layer, so the pizza shows on
// the screen as well as to the baking camera.
constexpr int kPizzaLayer = 9;
// The board and the pizza on it.
constexpr glm::vec2 kBoard{0.0f, kFloor + 2.7f};
// The pizza, the wheel's waypoints, the painting camera and the baking camera are all placed from
// this one point, here (0, -2.6). Moving just one of them would put the painted sauce or the baked
// picture off the middle of the pizza.
constexpr glm::vec2 kPizzaAt{0.0f, kFloor + 2.8f};
// The baked picture: a square of 496 pixels round the pizza, an empty rim of 5 pixels at least.
constexpr int kBakeSize = 496;
// Half the height both offscreen cameras see, so each covers 2 * 2.7 = 5.4 units. The scales of
// the paint and of the pizza on the cutting board are worked out from it, and all of them must
// change together.
constexpr float kBakeHalf = 2.7f;
// The shop: the friend comes in at the door, small, and stops at the counter.
constexpr glm::vec2 kDoor{3.6f, kFloor + 1.6f};
// Given in world units. AddShop takes kFloor off again, because the shop's root already stands on
// the floor: the local height is 2.3.
constexpr glm::vec2 kCounterSpot{-1.4f, kFloor + 2.3f};
constexpr float kAtDoorScale = 0.6f;
// Seated at the kitchen's left while the pizza is made.
constexpr glm::vec2 kSeat{-6.2f, kFloor + 0.3f};
constexpr float kSeatScale = 0.8f;
// How many coin pictures CoinStackTemplate lays out in one stack.
constexpr int kCoinsPerPayment = 3;
// Canvas units above the middle of the screen. The shape buttons sit on this line and the purse
// hangs 150 below it, at 75.
constexpr float kTopRow = 225.0f;

// The position is local to the parent. Under a root that stands on kFloor, heights are therefore
// measured from the foot of the screen, while world constants such as kDoor need kFloor subtracted
// first.
Object& At(Object& parent, std::string name, glm::vec2 at, float scale = 1.0f) { return Child(parent, std::move(name), at, scale); }

// Pulls a thing of the right-hand column in from the edge of a narrow screen when the scene
// starts, so all of it shows: a 4:3 screen sees less of the kitchen's width than a wide one. It
// starts before the pieces it carries, which remember their places from where it put them.
class KeepInView : public engine::Component {
 public:
  // The gap left between the thing and the screen's edge, in world units.
  static constexpr float kMargin = 0.15f;
  /// `grow`: how much bigger than built it stands later (a bowl pops up to its resting size).
  explicit KeepInView(float grow = 1.0f) : grow(grow) {}

 private:
  // Finds the rightmost drawn edge among the object's pictures and moves the whole object left by
  // whatever sticks out past the camera's view. It never moves anything to the right. Without a
  // main camera it leaves the object where it was built.
  void OnSceneStart() override {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Starts far off to the left, so an object with no drawn picture ends up short of the edge and
    // stays where it is.
    float right = -1e9f;
    for (auto* picture : object().GetAllInChildren<engine::SpriteRenderer>()) {
      engine::Bounds box;
      if (picture->sprite() && picture->DrawnBounds(box)) right = std::max(right, box.max.x);
    }
    // The measured edge is stretched about the object's own position, because scaling leaves that
    // point in place. With the object at x = 5.9, an edge at 6.9 and grow 1.1, the edge to allow
    // for is 5.9 + 1.0 * 1.1 = 7.0.
    glm::vec3 at = transform().position();
    right = at.x + (right - at.x) * grow;
    const float edge = cam->transform().position().x + cam->HalfExtent().x - kMargin;
    if (right <= edge) return;
    // Shifts by exactly the overhang: with the limit at 7.05 and a right side at 7.45, the object
    // goes 0.4 to the left. Height and depth stay as they were.
    transform().SetPosition({at.x - (right - edge), at.y, at.z});
  }

  float grow;
};

// A named point of a picture of the sheet, in units from its pivot; the fallback when it has none.
glm::vec2 Anchor(const std::string& sprite, const char* name, glm::vec2 fallback) {
  // A missing picture and a missing point both end in the fallback, and neither is reported, so a
  // misspelt name shows only as a piece standing at its fallback place. The fallback must be in
  // the same units as the point, measured from the picture's pivot.
  if (auto picture = engine::Assets().FindSprite("pizzeria/" + sprite)) {
    if (auto at = picture->Anchor(name)) return *at;
  }
  return fallback;
}

// Adds the "pizzeria/" folder to the id. Pictures from other folders, such as "ui/" and "town/",
// have to go through Picture with their full name.
engine::SpriteRenderer& Art(Object& o, const std::string& id, const char* layer, int order) { return Picture(o, "pizzeria/" + id, layer, order); }

// A trigger box used as a touch or drop area. The size is in the object's own units, so scale
// applies to it: the coin's 2 by 2 box on a picture scaled to 0.1 covers 0.2 by 0.2 of its parent.
engine::BoxCollider2D& Body(Object& o, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = true});
}

// Sets the layer on the object and everything below it, but only on children that exist at the
// time of the call. Anything put on the pizza later must set its own layer, as Pattern does, or
// the baking camera will not see it.
void OnLayer(Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.childCount(); ++i) OnLayer(o.child(i), layer);
}

// Maps each short name the game plays to a sound file with "pizza_" before it: "roll" becomes
// "pizza_roll". A new sound has to be listed here under the name the code asks for.
std::vector<foundation::NamedSound> PizzaSounds() {
  std::vector<foundation::NamedSound> out;
  for (const char* name : {"roll", "cut", "pour", "oven_button", "oven_hum", "oven_restart", "break", "oil", "sponge", "sticker", "page",
                           "door", "talk", "praise", "walk"}) {
    out.push_back({name, {std::string("pizza_") + name}});
  }
  out.push_back({"shop", {"pizza_shop"}});
  return out;
}

// --- Shapes and their cutting paths -------------------------------------------------------------

struct ShapeArt {
  ShapeType type;
  // The ending shared by the pz_shape_, pz_guide_ and pz_crust_ pictures of this shape.
  // CuttingPath keeps the bare pointer for later use, so it must point to text that lives as long
  // as the program, as the literals in kShapes do.
  const char* id;
  AvariableType lock;
  // Shown on the shape's button only when the lock is Buy; the other entries hold 0.
  int price;
};

// The order here is the order of the buttons from left to right, and also the order of the rows in
// kPick inside Toppings. Adding or moving a shape means changing kPick in step, and the 3.5 that
// centres the row as well.
constexpr std::array<ShapeArt, 8> kShapes = {{{ShapeType::Circle, "circle", AvariableType::Avariable, 0},
                                              {ShapeType::Batterfly, "butterfly", AvariableType::WatchVideo, 0},
                                              {ShapeType::Pippadoo, "pippadoo", AvariableType::WatchVideo, 0},
                                              {ShapeType::Pine, "pine", AvariableType::Buy, 10},
                                              {ShapeType::Bear, "bear", AvariableType::Avariable, 0},
                                              {ShapeType::Snow, "snow", AvariableType::Buy, 15},
                                              {ShapeType::Star, "star", AvariableType::Avariable, 0},
                                              {ShapeType::Heart, "heart", AvariableType::Avariable, 0}}};

// The outline the wheel runs round, in units from the pizza's middle, a point every few degrees.
std::vector<glm::vec2> Outline(ShapeType type) {
  // Drawn by formula, for shapes whose guide picture marks too few points. It gives 36 points, ten
  // degrees apart, starting at the top and going clockwise like the marked ones.
  std::vector<glm::vec2> points;
  constexpr int kSteps = 36;
  for (int i = 0; i < kSteps; ++i) {
    // Subtracting the step makes the path run clockwise: point 0 is at 90 degrees (top), point 9
    // at 0 degrees (right), point 18 at the bottom.
    float a = std::numbers::pi_v<float> / 2.0f - 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    float r = 2.35f;
    switch (type) {
      case ShapeType::Star:
        // Points go in pairs, two far out and two near in: 0 and 1 at 2.4, 2 and 3 at 1.3, and so
        // on. The 36 points make nine arms.
        r = (i % 4 < 2) ? 2.4f : 1.3f;
        break;
      case ShapeType::Heart: {
        float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        // The heart uses its own parameter t instead of a radius. At t = 0 it gives (0, 1.05), the
        // notch at the top; at a quarter turn (2.4, 0.9) on the right; at half (0, -2.25), the
        // tip. The cube keeps the sign of the sine, so the second half falls on the left.
        points.push_back({0.15f * 16.0f * std::pow(std::sin(t), 3.0f),
                          0.15f * (13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t)) + 0.3f});
        // The point is already stored, so this skips the shared push_back below, which would add a
        // second point on the plain circle.
        continue;
      }
      case ShapeType::Snow:
        // Six soft bulges round the circle, the radius swinging between 1.85 and 2.35.
        r = 2.1f + 0.25f * std::cos(6.0f * a);
        break;
      case ShapeType::Batterfly:
        // Four lobes, widest on the diagonals at 2.3 and drawn in to 1.7 at the top, bottom and
        // sides.
        r = 1.7f + 0.6f * std::abs(std::sin(2.0f * a));
        break;
      case ShapeType::Pine:
        // Longest at the top, 2.35, and shortest at the bottom, 1.45.
        r = 1.9f + 0.45f * std::sin(a);
        break;
      // The circle, Pippadoo and the bear have no formula of their own and keep the plain radius
      // of 2.35.
      default:
        break;
    }
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return points;
}

// The wheel's path: the points the guide picture marks round its outline, clockwise from the top.
std::vector<glm::vec2> GuidePath(ShapeType type, const char* id) {
  // Reads the points p_00, p_01, p_02 and so on until the first one that is missing. A gap in the
  // numbering therefore ends the path early, and any points after it are ignored.
  std::vector<glm::vec2> points;
  for (int i = 0;; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "p_%02d", i);
    auto picture = engine::Assets().FindSprite(std::string("pizzeria/pz_guide_") + id);
    // With no guide picture the result is empty on the first turn, which ends the loop and leads
    // to the formula outline.
    auto at = picture ? picture->Anchor(name) : std::nullopt;
    if (!at) break;
    points.push_back(*at);
  }
  // Fewer than three points cannot enclose a shape, so the outline by formula takes over.
  return points.size() >= 3 ? points : Outline(type);
}

engine::Template CuttingPath(ShapeType type, const char* id, glm::vec2 centre) {
  // Nothing is looked up yet: the template works out the path when it is run. It holds copies of
  // its three values, so it does not depend on the caller's variables.
  return [type, id, centre](Object& root) {
    Object& container = root.CreateChild("Waypoints");
    int i = 0;
    for (glm::vec2 p : GuidePath(type, id)) {
      Object& w = container.CreateChild("Waypoint " + std::to_string(++i));
      // Set in world units with the centre added in: a point at (0, 2.35) round kPizzaAt lands at
      // (0, -0.25). The waypoints are created in path order, so their order as children is the
      // order of the cut.
      w.transform().SetPosition({centre.x + p.x, centre.y + p.y, 0.0f});
    }
  };
}

// --- The customer's coin ------------------------------------------------------------------------

engine::Template CoinStackTemplate() {
  return [](Object& root) {
    std::vector<Ref<Object>> coins;
    for (int i = 0; i < kCoinsPerPayment; ++i) {
      // Each coin is shifted a little right and up from the one before, and its sorting order
      // rises with it, so the last coin lies on top of the pile.
      Object& c = Child(root, "Coin " + std::to_string(i + 1), {0.06f * static_cast<float>(i), 0.04f * static_cast<float>(i)}, 0.05f);
      Picture(c, "ui/icon_coin", "Effects", 20 + i);
      coins.emplace_back(c);
    }
    root.Add<minigames::CoinsStack>(minigames::CoinsStack::Settings{.coinsType = minigames::CoinsStack::CoinsType::World, .coins = coins});
  };
}

engine::Template CoinTemplate() {
  return [](Object& root) {
    // The touch area and CoinTouch sit on the picture, while Coin sits on the root above it with
    // the pointing hand beside the picture. The hand is drawn one step above the coin.
    Object& picture = Child(root, "Picture", {0.0f, 0.0f}, 0.1f);
    Picture(picture, "ui/icon_coin", "Effects", 10);
    // A coin is small; the finger may miss it by a little.
    Body(picture, {2.0f, 2.0f});
    picture.Add<CoinTouch>();
    Object& hand = Child(root, "Hand", {0.05f, -0.07f}, 0.07f);
    Picture(hand, "ui/hand_pointer", "Effects", 11);
    // The stack is handed over as a template, so no stack exists until Coin runs it.
    root.Add<Coin>(Coin::Settings{.hand = hand, .coinsStack = CoinStackTemplate()});
  };
}

}  // namespace

// --- The friend's views at the counter, from the side and from behind ----------------------------

void AddCustomerParts(Object& view, bool withOtherViews, engine::Template side, engine::Template back) {
  // Fits a friend's view with what it needs at the counter: the point the coin is offered from,
  // the hidden pizza box, and a Client that ties them together. The offsets are in the view's own
  // units, so they follow its scale as the friend grows.
  Object& hand = Child(view, "Coin Point", {0.55f, 1.45f});
  Object& box = Child(view, "Package", {0.5f, 1.2f}, 0.35f);
  Art(box, "pz_box_closed", "Characters", 50);
  box.SetActive(false);
  Client::Settings settings{.coinPoint = hand, .package = box, .coin = CoinTemplate()};
  // A view without a blueprint still gets its Client, with the character setting left at its
  // default. In the same way, a view without an Animator simply goes without the two hooks below.
  if (auto* blueprint = view.Get<characters::CharacterBlueprint>()) settings.character = *blueprint;
  // When this is false the side and back templates are ignored and the Client has no other views
  // to build from here.
  if (withOtherViews) {
    settings.sideViewBlueprint = std::move(side);
    settings.backViewBlueprint = std::move(back);
  }
  // The settings are moved from here, so anything still to be set must be set above this line.
  view.Add<Client>(std::move(settings));
  if (auto* animator = view.Get<engine::Animator>()) {
    animator->AddHook("bubbles", std::make_shared<BubblesAnimationHandler>());
    // "walk" is one of the names in PizzaSounds, where it stands for the sound "pizza_walk".
    animator->AddHook("walk", std::make_shared<PizzaSoundPlayer>("walk"));
  }
}

namespace {

// --- The shop -----------------------------------------------------------------------------------

struct Shop {
  // Used in two parts of the game: the Pizza controller gets it for taking the order, and
  // ResultScene gets the same object again as its place for the ending.
  Ref<Object> root;
  Ref<AcceptanceOrder> order;
  Ref<Object> spawn;
  Ref<Object> cloud;
  Ref<engine::Armature> door;
  // Where the friend stops to order. ResultScene uses the same spot as its point near the table.
  Ref<Object> counterSpot;
  Ref<Object> inStore;
  Ref<Object> outside;
};

Shop AddShop(Scene& s) {
  Shop shop;
  Object& root = s.Create("Shop");
  // Standing the root on the floor lets everything below it use heights measured from the foot of
  // the screen.
  root.transform().SetPosition({0.0f, kFloor, 0.0f});
  shop.root = root;
  Art(At(root, "Street", {0, 0}), "pz_shop_outside", "Background", 0);
  Object& street = At(root, "Cars", {0, 0});
  Object& left = At(street, "Street Left", {-10.5f, 4.1f});
  Object& right = At(street, "Street Right", {2.0f, 4.1f});
  std::vector<engine::Template> cars;
  for (const char* car : {"car_1", "car_2", "car_4", "car_5"}) {
    // An owned copy for the lambda to capture by value, since the car is built later, after this
    // loop has ended.
    std::string id = car;
    cars.push_back([id](Object& o) {
      o.transform().SetLocalScale(0.45f);
      Picture(o, "town/" + id + "_body", "Far", 2);
      Picture(At(o, "Wheel Back", {-1.1f, 0.35f}), "town/" + id + "_wheel_back", "Far", 3);
      Picture(At(o, "Wheel Front", {1.1f, 0.35f}), "town/" + id + "_wheel_front", "Far", 3);
    });
  }
  auto& streetView = street.Add<StreetView>(StreetView::Settings{.point1 = left, .point2 = right, .cars = cars});
  Art(At(root, "Wall", {0, 0}), "pz_shop_wall", "Background", 5);
  Art(At(root, "Window", {0, 0}), "pz_window_glass", "Background", 6);
  const std::string wall = "pz_shop_wall";
  Object& door = At(root, "Door", Anchor(wall, "door_hinge", {3.0f, 2.0f}));
  Art(door, "pz_door_open", "Background", 7);
  Art(At(root, "Counter", Anchor(wall, "counter", {-2.0f, 0.2f})), "pz_counter", "Foreground", 0);
  // The doorway comes from the wall's picture if it marks one. The fallback is kDoor turned into
  // the shop's local units: (3.6, 1.6).
  glm::vec2 doorway = Anchor(wall, "spawn", {kDoor.x, kDoor.y - kFloor});
  Object& spawn = At(root, "Spawn Point", doorway, kAtDoorScale);
  Object& spot = At(root, "At The Counter", {kCounterSpot.x, kCounterSpot.y - kFloor});
  // If the wall marks no "door" point, this falls back to the doorway found above, so both points
  // are then the same spot.
  Object& inStore = At(root, "Shop Door", Anchor(wall, "door", doorway));
  Object& outside = At(root, "Out Of The Shop", Anchor(wall, "result_spot", {-6.4f, 0.6f}));
  shop.spawn = spawn;
  shop.counterSpot = spot;
  shop.inStore = inStore;
  shop.outside = outside;
  // The order cloud over the friend's head, with the pizza it wants.
  // The cloud goes with the friend, who doubles in size as it walks in: it starts at half its size.
  Object& cloud = s.Create("Order Cloud");
  // The cloud is not a child of the shop, so it is placed in world units from the spawn point.
  // With the fallback doorway at (3.6, -3.8), the cloud starts at (4.7, -1.5). The spawn point
  // must already be in place when this is read.
  glm::vec3 entry = spawn.transform().position();
  cloud.transform().SetPosition({entry.x + 1.1f, entry.y + 2.3f, 0.0f});
  cloud.transform().SetLocalScale(0.5f);
  Art(cloud, "pz_order_cloud", "Effects", 1);
  shop.cloud = cloud;
  cloud.SetActive(false);
  Object& orderObject = s.Create("Order");
  shop.order = orderObject.Add<AcceptanceOrder>(AcceptanceOrder::Settings{.streetView = streetView, .pointToMove = spot});
  return shop;
}

// --- The shape row ------------------------------------------------------------------------------

FormCreator& AddShapeRow(minigames::Kit& kit, Object& seat, Object& kitchen) {
  // Builds one button per entry of kShapes, with a badge on the locked ones, then the purse, and
  // puts FormCreator on the row itself. BuildPizza relies on that: it takes the row back through
  // the returned component's object and hands it to the decorating and oven stages.
  Object& row = engine::MakeRect(kit.canvas->object(), "Shape Row").object();
  // The row fills the canvas, so a child anchored to the left or the centre is placed by the
  // screen's own edge or middle.
  row.Get<engine::RectTransform>()->Stretch();
  std::vector<Ref<FormButton>> buttons;
  const float step = 172.0f;
  for (size_t i = 0; i < kShapes.size(); ++i) {
    const ShapeArt& art = kShapes[i];
    auto& image = engine::MakeImage(row, std::string("pizzeria/pz_shape_") + art.id, std::string("Shape ") + art.id);
    image.rect().SetSizeDelta({160.0f, 160.0f});
    // Centres eight buttons: 3.5 is half of seven gaps. The first stands at -602 and the last at
    // 602, and buttons 160 wide at steps of 172 leave 12 between them.
    image.rect().CentreOn(engine::Anchor::Centre, {(static_cast<float>(i) - 3.5f) * step, kTopRow});
    image.object().Add<engine::Button>();
    Ref<engine::Label> price;
    Ref<Object> lock;
    // A free shape skips this block, so its FormButton receives an empty price and an empty lock.
    // A video shape gets the badge but no price; only a Buy shape has both.
    if (art.lock != AvariableType::Avariable) {
      auto& badge = engine::MakeImage(image.object(), art.lock == AvariableType::WatchVideo ? "pizzeria/pz_machine_advert" : "ui/icon_lock",
                                      "Lock");
      badge.rect().SetSizeDelta({80.0f, 80.0f});
      badge.rect().CentreOn(engine::Anchor::BottomRight, {-20.0f, 20.0f});
      // Lets a tap on the badge go through to the shape's button behind it. Otherwise the corner
      // of a locked shape would not respond.
      badge.SetRaycastTarget(false);
      lock = badge.object();
      if (art.lock == AvariableType::Buy) {
        auto& coin = engine::MakeImage(badge.object(), "ui/icon_coin", "Price Coin");
        coin.rect().SetSizeDelta({44.0f, 44.0f});
        coin.rect().CentreOn(engine::Anchor::Left, {-30.0f, 0.0f});
        coin.SetRaycastTarget(false);
        auto& label = engine::MakeLabel(badge.object(), std::to_string(art.price), {.size = 40.0f, .color = engine::Color::Hex(0x6B3E1E)});
        price = label;
      }
    }
    buttons.emplace_back(image.object().Add<FormButton>(FormButton::Settings{.shapeType = art.type,
                                                                             .avariableType = art.lock,
                                                                             .price = art.price,
                                                                             .priceText = price,
                                                                             .lockObject = lock,
                                                                             .templateWaypoint = CuttingPath(art.type, art.id, kPizzaAt),
                                                                             .dottedShape = std::string("pizzeria/pz_guide_") + art.id,
                                                                             .crast = std::string("pizzeria/pz_crust_") + art.id}));
  }
  // The old purse beside the row, for the shapes that cost coins.
  auto& purse = engine::MakeImage(row, "ui/counter_coins", "Shape Coins");
  purse.rect().SetSizeDelta({200.0f, 80.0f});
  // Held off the left edge, which on a 4:3 screen comes in to where it stands on a 16:9 one.
  purse.rect().CentreOn(engine::Anchor::Left, {240.0f, kTopRow - 150.0f});
  auto& coins = engine::MakeLabel(purse.object(), "0", {.size = 40.0f, .color = engine::Color::Hex(0x6B3E1E)});
  // Hidden until the game comes to the choice of shape.
  row.SetActive(false);
  return row.Add<FormCreator>(
      FormCreator::Settings{.background = kitchen, .spawnPosition = seat, .coinsText = coins, .buttons = buttons, .pointer = *kit.helper});
}

// --- The dough ----------------------------------------------------------------------------------

struct Kitchen {
  // The scenery and the tools. The pizza below is not its child, so hiding the kitchen does not by
  // itself hide the pizza.
  Ref<Object> root;
  Ref<Object> table;
  Ref<Object> pizza;
  // The cut dough and, above it, the crust. Both start as the circle and hidden, and DoughCut
  // receives both.
  Ref<engine::SpriteRenderer> shape;
  Ref<engine::SpriteRenderer> crust;
  Ref<Object> pizzaTarget;
};

Kitchen AddKitchen(Scene& s) {
  Kitchen k;
  Object& root = s.Create("Kitchen");
  root.transform().SetPosition({0.0f, kFloor, 0.0f});
  k.root = root;
  Art(At(root, "Kitchen Wall", {0, 0}), "pz_kitchen_back", "Background", 0);
  Object& table = At(root, "Table", {0, 0});
  k.table = table;
  Art(At(table, "Board", Anchor("pz_kitchen_back", "board", {kBoard.x, kBoard.y - kFloor})), "pz_board", "Props", 0);
  Object& stool = At(root, "Stool", Anchor("pz_kitchen_back", "stool", {kSeat.x, 0.4f}));
  Art(stool, "pz_stool", "Props", 0);
  Object& pizza = s.Create("Pizza");
  // The pizza is an object of its own at the top of the scene. That lets the layer pass in
  // BuildPizza cover the pizza and what lies on it without touching the kitchen.
  pizza.transform().SetPosition({kPizzaAt.x, kPizzaAt.y, 0.0f});
  k.pizza = pizza;
  Object& shape = At(pizza, "Shape", {0, 0});
  k.shape = Art(shape, "pz_shape_circle", "Props", 2);
  shape.SetActive(false);
  Object& crust = At(pizza, "Crust", {0, 0});
  // Sorting orders build the pizza up from below: flat dough 1, cut shape 2, painted sauce and
  // cheese 4, crust 6, dotted guide 7, toppings from 30. The shape mask works on orders 3 to 5, so
  // a picture added in that range has to expect being masked.
  k.crust = Art(crust, "pz_crust_circle", "Props", 6);
  crust.SetActive(false);
  // The pizza takes the dough balls and the toppings.
  Object& target = At(pizza, "Pizza Target", {0, 0});
  // One square drop area, 4.6 by 4.6, shared by the dough balls, the ladles and the topping pieces
  // as their target.
  Body(target, {4.6f, 4.6f});
  k.pizzaTarget = target;
  root.SetActive(false);
  return k;
}

// Lays out the bowl, the dough balls, the rolling pin, the cutting wheel and the flour puff, then
// gives them all to DoughCut. Tools hang under the table and go with it; what lies on the pizza
// hangs under the pizza.
DoughCut& AddDough(Scene& s, Kitchen& k, Pizza& pizza) {
  Object& stage = s.Create("Dough Cut");
  Object& board = *k.table;
  glm::vec2 bowlAt = Anchor("pz_kitchen_back", "doughs", {6.0f, 1.5f});
  Object& bowl = At(board, "Dough Bowl", bowlAt);
  Art(bowl, "pz_dough_bowl", "Props", 1);
  Object& balls = At(board, "Dough Balls", {0, 0});
  std::vector<Ref<DoughPart>> doughs;
  // The balls are placed from the bowl, so they follow it when the picture moves it. With the bowl
  // at its fallback (6.0, 1.5) they lie at (6.7, 2.3) and (5.4, 2.4).
  for (glm::vec2 at : {bowlAt + glm::vec2{0.7f, 0.8f}, bowlAt + glm::vec2{-0.6f, 0.9f}}) {
    Object& ball = At(balls, "Dough Ball " + std::to_string(doughs.size() + 1), at);
    Art(ball, "pz_dough_ball", "Props", 3);
    Body(ball, {2.0f, 1.6f});
    doughs.emplace_back(ball.Add<DoughPart>(minigames::InteractableElement::Settings{
        .target = *k.pizzaTarget, .smoothMoveToTarget = true}));
  }
  // The balls are switched off through their parent, and that one object is what DoughCut gets as
  // doughForm.
  balls.SetActive(false);
  Art(At(board, "Flour", Anchor("pz_kitchen_back", "flour", {6.2f, 4.2f})), "pz_flour_bag", "Props", 1);
  Object& pin = At(board, "Rolling Pin", {0.0f, 0.6f}, 0.8f);
  Art(pin, "pz_rolling_pin", "Props", 8);
  auto& pinArmature = pin.Add<engine::Armature>(engine::Armature::Settings{.clips = "props"});
  (void)pinArmature;
  auto& roll = pin.Add<engine::Animator>(engine::Animator::Settings{.controller = "props"});
  pin.SetActive(false);
  Object& flat = At(*k.pizza, "Flat Dough", {0, 0});
  auto& flatPicture = Art(flat, "pz_dough_flat", "Props", 1);
  flat.SetActive(false);
  Object& dotted = At(*k.pizza, "Dotted Guide", {0, 0});
  auto& dottedPicture = Art(dotted, "pz_guide_circle", "Props", 7);
  dotted.SetActive(false);
  Object& wheel = s.Create("Cutting Wheel", &board);
  wheel.transform().SetLocalScale(0.9f);
  Art(At(wheel, "Wheel", {0.0f, 0.0f}), "pz_cutter_wheel", "Props", 20);
  // The finger's area is a tall box above the wheel, on a child of its own. CutterPress senses the
  // touch there, while CuttingObject on the wheel does the cutting.
  Object& press = At(wheel, "Press", {0.0f, 1.2f});
  Body(press, {1.6f, 4.0f});
  auto& sensor = press.Add<CutterPress>();
  auto& cutting = wheel.Add<CuttingObject>(CuttingObject::Settings{.cutterPress = sensor, .pizza = pizza, .speed = 4.0f});
  wheel.SetActive(false);
  Object& flour = At(*k.pizza, "Flour Puff", {0, 0});
  // With a rate of 0 and no play on start, the emitter gives off nothing until it is told to.
  auto& puff = flour.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 0.0f, .lifetimeMin = 0.5f, .lifetimeMax = 0.9f, .speedMin = 1.0f, .speedMax = 2.5f, .spread = 180.0f, .radius = 1.8f,
      .startSize = 0.6f, .endSize = 0.1f, .sprite = "pizzeria/pz_flour_puff", .playOnStart = false, .sortingOrder = 2});
  flour.SetActive(false);
  return stage.Add<DoughCut>(DoughCut::Settings{.resultDough = *k.shape,
                                                .crast = *k.crust,
                                                .cuttingObject = cutting,
                                                .doughForm = balls,
                                                .rollingPin = pin,
                                                .rollOutAnimation = roll,
                                                .FrameDough = flatPicture,
                                                .frameSprite = "pizzeria/pz_dough_flat",
                                                .DottedImage = dottedPicture,
                                                .doughParticle = puff,
                                                .pizza = pizza,
                                                .doughs = doughs});
}

// --- Sauce, cheese and toppings -----------------------------------------------------------------

Gas& AddPot(Scene& s, Object& board, const std::string& kind, glm::vec2 at, Object& pizzaTarget) {
  // Builds a whole pot from one word: "sauce" leads to pz_pot_sauce, pz_pot_sauce_fill,
  // pz_ladle_sauce_full, pz_ladle_sauce_part and the brush picture pizzeria/sauce. A new kind of
  // pot needs all five pictures under those names.
  Object& pot = At(board, "Pot " + kind, at, 0.8f);
  // Added before the ladle exists, so the pot is shifted into view before the ladle takes note of
  // its place.
  pot.Add<KeepInView>();
  Art(pot, "pz_pot_" + kind, "Props", 10);
  Object& fill = At(pot, "Level", {0.0f, 1.9f});
  Art(fill, "pz_pot_" + kind + "_fill", "Props", 11);
  Object& ladleObject = s.Create("Ladle " + kind, &pot);
  ladleObject.transform().SetLocalPosition({0.6f, 1.3f, 0.0f});
  auto& preview = Art(ladleObject, "pz_ladle_" + kind + "_full", "Props", 12);
  Body(ladleObject, {1.8f, 4.4f}, {0.0f, 1.0f});
  // The mark the ladle leaves. On the brush layer only the painting camera draws it: the player
  // sees the ladle's own picture, and the mark shows up through the painted picture on the pizza.
  Object& brush = At(ladleObject, "Brush", {0.0f, -0.2f}, 1.6f);
  auto& brushPicture = Picture(brush, "pizzeria/" + kind, "Default", 0);
  brush.SetLayer(kBrushLayer);
  brush.SetActive(false);
  auto& ladle = ladleObject.Add<Brash>(minigames::InteractableElement::Settings{.interactableType = minigames::InteractableElement::InteractableType::None,
                                                                               .target = pizzaTarget},
                                       Brash::Parts{.previewRenderer = preview, .brashRenderer = brushPicture});
  // The ladle is an object in the world and not on the canvas, so it is given a picker that works
  // on world colliders.
  ladle.SetWorldRaycaster(minigames::WorldColliderPicker());
  Object& hand = At(pot, "Hand", {1.0f, 3.2f}, 0.6f);
  Picture(hand, "ui/hand_pointer", "Effects", 5);
  hand.SetActive(false);
  auto& gas = pot.Add<Gas>(Gas::Settings{.ladle = ladle,
                                         .roll = fill,
                                         .landleFull = "pizzeria/pz_ladle_" + kind + "_full",
                                         .landlePart = "pizzeria/pz_ladle_" + kind + "_part",
                                         .hand = hand});
  pot.SetActive(false);
  return gas;
}

// One topping and the ending of its picture names, used for both pz_top_ and pz_bowl_.
struct Topping {
  DecorationType type;
  const char* id;
};

// Toppings refers to these entries by their position, both in kPick and in the step to the second
// bowl. Reordering them changes which toppings each shape gets, and a new entry means changing the
// 12 used there.
constexpr std::array<Topping, 12> kToppings = {{{DecorationType::Mashroom, "mushroom"},
                                                {DecorationType::BellPepper, "bellpepper"},
                                                {DecorationType::Peperroni, "pepperoni"},
                                                {DecorationType::RedPepper, "redpepper"},
                                                {DecorationType::Pineapple, "pineapple"},
                                                {DecorationType::Olives, "olives"},
                                                {DecorationType::Tomato, "tomato"},
                                                {DecorationType::Mint, "mint"},
                                                {DecorationType::Grass, "grass"},
                                                {DecorationType::Shrimp, "shrimp"},
                                                {DecorationType::Eggs, "eggs"},
                                                {DecorationType::Onion, "onion"}}};

// Where one topping's pieces lie on a shape: a ring turned a little for each topping.
engine::Template Pattern(int ring, int pieces, float radius, float turn) {
  // The values are copied, since the template runs long after Toppings has returned.
  return [ring, pieces, radius, turn](Object& root) {
    for (int i = 0; i < pieces; ++i) {
      // Spreads the pieces evenly round the ring: five pieces lie 72 degrees apart, all turned by
      // the same start angle.
      float a = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(pieces);
      Object& slot = At(root, "Slot " + std::to_string(i + 1), {radius * std::cos(a), radius * std::sin(a)}, 0.9f);
      // Each slot starts with no picture and switched off, marking only a place for a piece. A
      // higher ring is drawn above a lower one.
      auto& picture = Picture(slot, "", "Props", 30 + ring);
      picture.SetEnabled(false);
    }
    // The slots are made after BuildPizza has set the pizza's layer, so they set it themselves.
    // Without this the toppings would be missing from the baked picture.
    OnLayer(root, kPizzaLayer);
  };
}

}  // namespace

DecorationInstaller Toppings() {
  DecorationInstaller data;
  // Each shape has its own few toppings; the other pot offered is the topping after it.
  constexpr std::array<std::array<int, 3>, 8> kPick = {{{0, 2, 6}, {4, 7, -1}, {5, 10, 1}, {8, 3, -1},
                                                        {2, 11, 9}, {6, 1, -1}, {9, 4, 0}, {3, 5, 7}}};
  // Goes through kShapes and kPick side by side, so row s of kPick belongs to shape s.
  for (size_t s = 0; s < kShapes.size(); ++s) {
    DecorationShape shape{.shapeType = kShapes[s].type, .decorations = {}};
    int ring = 0;
    for (int pick : kPick[s]) {
      // -1 fills the rows of shapes that have two toppings instead of three.
      if (pick < 0) continue;
      const Topping& t = kToppings[static_cast<size_t>(pick)];
      // The second bowl offers the topping five places further on, wrapping round at the end: pick
      // 0 (mushroom) is offered with 5 (olives), and pick 11 (onion) with 4 (pineapple). It can
      // never be the same topping as the pick.
      const Topping& other = kToppings[static_cast<size_t>((pick + 5) % 12)];
      std::string id = t.id;
      // Each further topping lies on a wider ring, turned a little more: radius 0.7, then 1.25,
      // then 1.8, with turns of 0, 0.6 and 1.2 radians. This keeps the pieces of different
      // toppings from lining up.
      shape.decorations.push_back(DecorationData{.decorationType = t.type,
                                                 .icon = "pizzeria/pz_top_" + id,
                                                 .pattern = Pattern(ring, 5, 0.7f + 0.55f * static_cast<float>(ring), 0.6f * static_cast<float>(ring)),
                                                 .currentGas = "pizzeria/pz_bowl_" + id,
                                                 .currentDraggable = "pizzeria/pz_top_" + id,
                                                 .additionalGas = std::string("pizzeria/pz_bowl_") + other.id,
                                                 .additionalDraggable = std::string("pizzeria/pz_top_") + other.id,
                                                 .activeDecoration = "pizzeria/pz_top_" + id});
      ++ring;
    }
    data.decoration.push_back(std::move(shape));
  }
  return data;
}

namespace {

// Makes one of the two bowls with its hint hand and the piece the player drags. The gas is
// returned and the piece goes out through itemOut, because FinnishDecorator needs both.
GasDecoration& AddToppingBowl(Scene& s, Object& board, const std::string& name, glm::vec2 at, Object& pizzaTarget,
                              Ref<DecorationItem>& itemOut) {
  Object& bowl = At(board, name, at, 0.9f);
  // The bowl is built at 0.9 but rests at kRestScale, so the room it needs is measured at that
  // size. Changing the 0.9 above means changing it here too.
  bowl.Add<KeepInView>(GasDecoration::kRestScale / 0.9f);
  // The bowl's picture sinks a little as it empties; the bowl itself stays.
  Object& container = At(bowl, "Bowl", {0.0f, 0.0f});
  auto& bowlPicture = Art(container, "pz_bowl_mushroom", "Props", 10);
  Object& heap = At(container, "Heap", {0.0f, 0.3f});
  auto& heapPicture = Art(heap, "pz_top_mushroom", "Props", 11);
  Object& hand = At(bowl, "Hand", {0.8f, 1.0f}, 0.6f);
  Picture(hand, "ui/hand_pointer", "Effects", 5);
  hand.SetActive(false);
  Object& piece = s.Create(name + " Piece", &bowl);
  piece.transform().SetLocalPosition({0.0f, 0.4f, 0.0f});
  // The piece inherits the bowl's 0.9, so at first it is 1.8 times its picture's size.
  piece.transform().SetLocalScale(2.0f);
  auto& travelling = Art(piece, "pz_top_mushroom", "Effects", 0);
  // Fully see-through but still active, so its touch area stays over the bowl and can be grabbed
  // before the piece itself is shown.
  travelling.SetColor(engine::Color::White().WithAlpha(0.0f));
  Body(piece, {1.4f, 0.9f});
  auto& item = piece.Add<DecorationItem>(minigames::InteractableElement::Settings{.target = pizzaTarget, .smoothMoveToTarget = true},
                                        DecorationItem::Parts{.image = travelling, .hand = hand});
  itemOut = item;
  auto& gas = bowl.Add<GasDecoration>(GasDecoration::Settings{.spriteRenderer = bowlPicture, .additionalImage = heapPicture, .hand = hand, .decorationItem = item});
  bowl.SetActive(false);
  return gas;
}

struct Decoration {
  Ref<DecoratorController> controller;
  Ref<Object> paintImage;
};

// Sets up the three decorating steps (sauce, cheese, toppings) and the controller that holds them.
// For the first two, the ladle's brush is drawn by the painting camera into a picture, and that
// picture is shown on the pizza, cut to the shape by a mask.
Decoration AddDecoration(Scene& s, Kitchen& k, Pizza& pizza, minigames::Kit& kit, Object& shapeRow) {
  Object& board = *k.table;
  // The painting camera looks at the pizza alone, drawing the brushes into a picture it never clears.
  Object& camObject = s.Create("Painting Camera");
  camObject.transform().SetPosition({kPizzaAt.x, kPizzaAt.y, -10.0f});
  auto& painter = camObject.Add<engine::Camera>(engine::Camera::Settings{
      .orthographicSize = kBakeHalf, .clear = engine::Camera::ClearMode::Transparent, .depth = -5.0f, .cullingMask = 1u << kBrushLayer});
  camObject.Add<ClearFlagsImageEffect>();
  camObject.SetActive(false);
  // A picture of 512 pixels at 100 a unit is 5.12 units wide, while the camera saw 5.4. The scale
  // 540 / 512, about 1.055, makes a painted spot lie exactly where the ladle passed over the
  // pizza.
  Object& paint = At(*k.pizza, "Paint", {0, 0}, 2.0f * kBakeHalf * 100.0f / 512.0f);
  auto& paintPicture = Picture(paint, "", "Props", 4);
  // Sauce and cheese show only inside the mask, so painting past the edge of the shape leaves
  // nothing on the board.
  paintPicture.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  paint.SetActive(false);
  Object& mask = At(*k.pizza, "Shape Mask", {0, 0});
  // The range from 3 to 5 takes in the paint at order 4 and leaves out the dough below and the
  // crust above. PaintingCamera gets this mask as formMask together with the picture it trims.
  mask.Add<engine::SpriteMask>(engine::SpriteMask::Settings{.sprite = "pizzeria/pz_shape_circle", .customRange = true,
                                                           .backLayer = "Props", .backOrder = 3, .frontLayer = "Props", .frontOrder = 5});
  auto& painting = paint.Add<PaintingCamera>(PaintingCamera::Settings{.drawingCamera = painter, .image = paintPicture, .formMask = mask});
  Gas& sauce = AddPot(s, board, "sauce", Anchor("pz_kitchen_back", "pot_sauce", {5.85f, 3.3f}), *k.pizzaTarget);
  Gas& cheese = AddPot(s, board, "cheese", Anchor("pz_kitchen_back", "pot_cheese", {5.85f, 0.7f}), *k.pizzaTarget);
  Object& subStages = s.Create("Decoration Steps");
  auto& sauceStage = subStages.CreateChild("Sauce").Add<SauceDecorator>(
      SauceDecorator::Settings{.brash = sauce, .color = engine::Color::White(), .brashSprite = "pizzeria/sauce"});
  // CheeseDecorator takes the same settings type as the sauce step; the pot and the brush picture
  // are what differ.
  auto& cheeseStage = subStages.CreateChild("Cheese").Add<CheeseDecorator>(
      SauceDecorator::Settings{.brash = cheese, .color = engine::Color::White(), .brashSprite = "pizzeria/cheese"});
  // Filled in by the two AddToppingBowl calls that follow, so those must come before the toppings
  // step is built.
  Ref<DecorationItem> up, down;
  GasDecoration& gasUp = AddToppingBowl(s, board, "Bowl Up", Anchor("pz_kitchen_back", "bowl_up", {5.9f, 3.8f}), *k.pizzaTarget, up);
  GasDecoration& gasDown =
      AddToppingBowl(s, board, "Bowl Down", Anchor("pz_kitchen_back", "bowl_down", {5.9f, 1.2f}), *k.pizzaTarget, down);
  // The parent the topping pieces are laid under. Being part of the pizza, they move and hide with
  // it.
  Object& pieces = At(*k.pizza, "Toppings", {0, 0});
  Object& starsObject = At(*k.pizza, "Stars", {0, 0});
  auto& stars = starsObject.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 0.0f, .lifetimeMin = 0.5f, .lifetimeMax = 1.0f, .speedMin = 1.5f, .speedMax = 3.0f, .spread = 180.0f, .radius = 1.5f,
      .startSize = 0.5f, .sprite = "ui/sparkle_star", .playOnStart = false, .sortingLayer = "Effects"});
  auto& toppings = subStages.CreateChild("Toppings").Add<FinnishDecorator>(FinnishDecorator::Settings{
      .decorationParent = pieces, .gasUp = gasUp, .gasDown = gasDown, .decorationItems = {up, down}, .stars = stars, .pointer = *kit.helper});
  Object& stage = s.Create("Decorator Controller");
  // Switched off before the controller is added, so the stage does not start while the scene is
  // still being built.
  stage.SetActive(false);
  Decoration d;
  // The states are listed in the order sauce, cheese, toppings. The controller also gets the row
  // of shapes and the crust, which belong to earlier stages.
  d.controller = stage.Add<DecoratorController>(DecoratorController::Settings{.spriteRenderer = *k.shape,
                                                                               .paintingCamera = painting,
                                                                               .crast = k.crust->object(),
                                                                               .formCreator = shapeRow,
                                                                               .pizza = pizza,
                                                                               .states = {sauceStage, cheeseStage, toppings}});
  d.paintImage = paint;
  return d;
}

// --- The oven -----------------------------------------------------------------------------------

struct Oven {
  Ref<Baking> baking;
  // Kept for ResultScene, which is built later and needs the same camera.
  Ref<engine::Camera> bakingCamera;
};

// Makes one removable part in two pieces: a fixed home in the works, which is its target, and the
// part itself, which hangs straight under the oven so it can move freely. For the cork, `bottle`
// must be set; the other parts pass an empty one.
Mechanism& AddPart(Scene& s, Object& oven, Object& works, const std::string& id, glm::vec2 home, bool cork, Ref<Bottle> bottle) {
  Object& place = At(works, id + " Home", home);
  // The cork has no picture for its home, since it sits on the oil tank.
  if (!cork) Art(place, "pz_part_" + id + "_home", "Props", 21);
  Body(place, {1.6f, 1.6f});
  place.Add<engine::Animator>(engine::Animator::Settings{.controller = "props"}).SetEnabled(false);
  Object& part = s.Create(cork ? "Cork" : "Part " + id, &oven);
  // The two have different parents, so the part is put on its home by world position.
  part.transform().SetPosition(place.transform().position());
  auto& picture = Art(part, cork ? "pz_cork" : "pz_part_" + id, "Props", 22);
  auto& body = Body(part, {1.4f, 1.4f});
  // The part cannot be touched until its box is switched on.
  body.SetEnabled(false);
  Object& smoke = At(part, "Smoke", {0.3f, 0.8f}, 0.5f);
  Art(smoke, "pz_smoke_1", "Effects", 3);
  smoke.SetActive(false);
  minigames::InteractableElement::Settings settings{.target = place};
  Mechanism::Parts parts{.image = picture, .smoke = smoke};
  // Both branches below set this, so it is not null when it is used.
  Mechanism* made = nullptr;
  if (cork) {
    made = &part.Add<Cork>(settings, parts, bottle);
  } else {
    made = &part.Add<Mechanism>(settings, parts);
  }
  made->SetWorldRaycaster(minigames::WorldColliderPicker());
  return *made;
}

// Puts together the oven, the tray, the lights, the dial, the works that break, the spills, the
// countdown and the baking camera, then hands them all to Baking. The pizza on the tray is a flat
// picture taken by that camera, not the pizza from the table.
Oven AddOven(Scene& s, Kitchen& k, Pizza& pizza, PizzaConfig& config, minigames::Kit& kit, engine::Camera& mainCamera,
             Object& shapeRow, engine::SpriteRenderer& bakedPicture, Object& cuttingTable) {
  Oven o;
  Object& group = s.Create("Oven");
  group.transform().SetPosition({0.0f, kFloor + 0.4f, 0.0f});
  // Everything under the oven shrinks with it. A length of 1 in the oven's units is 0.8 on the
  // screen, which matters wherever something outside the group has to line up with it.
  group.transform().SetLocalScale(0.8f);
  const std::string ov = "pz_oven";
  glm::vec2 trayIn = Anchor(ov, "tray_in", {-5.6f, 2.0f});
  glm::vec2 trayOut = Anchor(ov, "tray_out", {5.6f, 2.0f});
  Art(At(group, "Inside", {0, 0}), "pz_oven_inside", "Props", 0);
  Object& tray = At(group, "Tray", trayIn, 0.7f);
  Art(tray, "pz_tray", "Props", 1);
  Object& baked = bakedPicture.object();
  // Hangs the picture on the tray without keeping its old place in the world; its local position
  // and scale are set right after.
  baked.SetParent(&tray, false);
  baked.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Dividing by 0.7 undoes the tray's own scale, which leaves the pizza at 0.6 in the oven's
  // units. With the oven's 0.8 it appears at 0.48 of its full size.
  baked.transform().SetLocalScale(1.0f / 0.7f * 0.6f);
  Object& burnt = At(baked, "Burnt", {0, 0});
  auto& burntPicture = Art(burnt, "pz_burnt", "Props", 5);
  // The burnt picture starts fully see-through, so it can be faded in over the baked one. Its
  // order 5 lies above the pizza and under the oven's glass at 6.
  burntPicture.SetColor(engine::Color::White().WithAlpha(0.0f));
  burnt.SetActive(false);
  Art(At(group, "Glass", {0, 0}), "pz_oven_glass", "Props", 6);
  Art(At(group, "Oven Body", {0, 0}), "pz_oven", "Props", 7);
  // Holds only the lit lights, one for each cell and in order, because Baking takes this object as
  // its progress bar. The unlit ones go under the oven directly, so they stay visible and are not
  // counted as progress.
  Object& cells = At(group, "Lights", {0, 0});
  for (int i = 0; i < Baking::kCells; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "cell_%02d", i + 1);
    // The cells are numbered from 1 in the picture. Without marks they stand in a row 0.62 apart:
    // -3.8, -3.18 and so on.
    glm::vec2 at = Anchor(ov, name, {-3.8f + 0.62f * static_cast<float>(i), 5.45f});
    Art(At(group, "Light Off " + std::to_string(i + 1), at), "pz_oven_cell_off", "Props", 8);
    Object& on = At(cells, "Light " + std::to_string(i + 1), at);
    Art(on, "pz_oven_cell_on", "Props", 9);
    on.SetActive(false);
  }
  Object& dialFace = At(group, "Dial", Anchor(ov, "dial", {-4.7f, 3.3f}));
  Art(dialFace, "pz_oven_dial_face", "Props", 8);
  Object& needle = At(dialFace, "Needle", {0, 0});
  Art(needle, "pz_oven_dial", "Props", 9);
  Body(dialFace, {1.9f, 1.9f});
  Object& dialHand = At(dialFace, "Hand", {0.5f, -0.6f}, 0.6f);
  Picture(dialHand, "ui/hand_pointer", "Effects", 5);
  auto& dial = dialFace.Add<OvenSlider>(OvenSlider::Settings{.pointer = needle, .minAngle = -100.0f, .maxAngle = -90.0f, .pointerHand = dialHand});
  Object& start = At(group, "Start Button", Anchor(ov, "button", {4.7f, 3.3f}));
  Art(start, "pz_oven_button", "Props", 8);
  Body(start, {1.7f, 1.7f});
  Object& startGlow = At(start, "Ready", {0, 0}, 1.15f);
  Art(startGlow, "pz_oven_button_pressed", "Props", 9);
  startGlow.SetActive(false);
  auto& startButton = start.Add<Tappable>();
  Object& lineLeft = At(group, "Line Left", Anchor(ov, "line_left", {-2.2f, 1.68f}));
  Art(lineLeft, "pz_oven_line", "Props", 3);
  Object& lineRight = At(group, "Line Right", Anchor(ov, "line_right", {2.2f, 1.68f}));
  Art(lineRight, "pz_oven_line", "Props", 3);
  auto& lines = group.Add<BakingLine>(BakingLine::Settings{.line = lineLeft, .lineRight = lineRight, .targetX = 0.0f});
  // The tray's stops are x positions in the oven's own units. The outer ones come from the
  // picture, and the tray is built at the first of them, trayIn, so the two agree from the start.
  auto& trayMove = tray.Add<TrayMovement>(TrayMovement::Settings{.traySpeed = 0.6f,
                                                                 .startGetPoint = -2.4f,
                                                                 .endGetPoint = trayIn.x,
                                                                 .startMoveBakedPoint = trayOut.x,
                                                                 .endMoveBakedPoint = 2.4f,
                                                                 .pizza = baked});
  Object& smoke = At(group, "Smoke", Anchor(ov, "smoke", {3.05f, 10.4f}));
  Art(smoke, "pz_smoke_2", "Effects", 2);
  smoke.SetActive(false);

  // Scowlox's broken works and Fennaby's spills.
  Object& works = At(group, "Works", {0, 0});
  Object& bottleObject = s.Create("Oil Bottle");
  // The bottle is not a child of the oven, so the oven's place and scale are worked in by hand:
  // (7.4, 5.2) in oven units becomes (5.92, -0.84) in the world. Moving or rescaling the oven
  // means changing this line too.
  bottleObject.transform().SetPosition({7.4f * 0.8f, kFloor + 0.4f + 5.2f * 0.8f, 0.0f});
  Art(bottleObject, "pz_oil_bottle", "Props", 30);
  Body(bottleObject, {1.5f, 3.0f}, {0.0f, 1.3f});
  glm::vec2 tankAt = Anchor(ov, "oil_tank", {-2.5f, 8.96f});
  Object& tank = At(works, "Oil Tank", tankAt);
  Art(tank, "pz_oil_tank", "Props", 20);
  Body(tank, {1.8f, 2.0f}, {0.0f, 0.8f});
  Object& level = At(tank, "Oil", {0.0f, -0.2f});
  Art(level, "pz_oil_liquid", "Props", 21);
  Object& bottleHelper = s.Create("Bottle Hint", &kit.canvas->object());
  (void)bottleHelper;
  // The pouring place is worked out once, in world units, from where the tank stands now. The oven
  // must be in its final place before this, since the point does not follow it.
  auto& bottle = bottleObject.Add<Bottle>(minigames::InteractableElement::Settings{.target = tank},
                                          Bottle::Parts{.liquid = level, .hand = *kit.helper,
                                                        .pouringPosition = {tank.transform().position().x + 0.8f, tank.transform().position().y + 2.2f, 0.0f}});
  bottle.SetWorldRaycaster(minigames::WorldColliderPicker());
  bottleObject.SetActive(false);
  std::vector<Ref<Mechanism>> parts;
  parts.emplace_back(AddPart(s, group, works, "gear", Anchor(ov, "part_gear", {-3.2f, 7.5f}), false, {}));
  parts.emplace_back(AddPart(s, group, works, "spring", Anchor(ov, "part_spring", {0.0f, 7.5f}), false, {}));
  parts.emplace_back(AddPart(s, group, works, "pipe", Anchor(ov, "part_pipe", {3.2f, 7.5f}), false, {}));
  // The cork needs the bottle when it is made, and the bottle needs the cork. So the bottle is
  // built first, the cork is given it here, and the bottle learns of the cork afterwards.
  Mechanism& cork = AddPart(s, group, works, "cork", tankAt + glm::vec2{0.0f, 1.9f}, true, bottle);
  parts.emplace_back(cork);
  // The cast holds because AddPart makes a Cork whenever its cork argument is true, as in the call
  // above.
  bottle.SetCork(static_cast<Cork&>(cork));
  auto& broken = group.Add<BrokenMechanism>(BrokenMechanism::Settings{.interactableObjects = parts, .countSause = 3, .helper = *kit.helper, .pizza = pizza});
  std::vector<Ref<Object>> points;
  // Where the broken parts and the spills land: beside the oven, inside a 4:3 screen.
  for (glm::vec2 at : {glm::vec2{-7.4f, 6.0f}, glm::vec2{-7.6f, 1.4f}, glm::vec2{7.6f, 1.6f}, glm::vec2{-7.2f, 9.4f}, glm::vec2{7.2f, 9.6f}}) {
    // These are oven units, so a spot at 7.6 lies 6.08 from the middle of the screen.
    points.emplace_back(At(group, "Spot " + std::to_string(points.size() + 1), at));
  }
  std::vector<engine::Template> spills;
  for (const char* id : {"pz_spill_1", "pz_spill_2", "pz_spill_3"}) {
    // Copied so that each template keeps its own picture name after the loop has gone on.
    std::string sprite = id;
    spills.push_back([sprite](Object& o) {
      auto& picture = Art(o, sprite, "Props", 25);
      Body(o, {2.4f, 2.4f});
      o.Add<Spread>(Spread::Settings{.image = picture});
    });
  }
  Object& spongeAt = At(group, "Sponge Place", {-7.0f, 3.0f});
  // The spills and the sponge are passed as templates and come into being only when the spreader
  // runs them. That is why the picker for world colliders goes to the spreader and not to a
  // sponge.
  auto& spreader = group.Add<SauceSpreader>(SauceSpreader::Settings{
      .sauses = spills,
      .sponge =
          [](Object& o) {
            Art(o, "pz_sponge", "Props", 40);
            Body(o, {2.4f, 1.6f});
            o.Add<Sponge>(minigames::InteractableElement::Settings{});
          },
      .countSause = 3,
      .spongePos = spongeAt,
      .pizza = pizza,
      .raycaster = minigames::WorldColliderPicker()});
  group.SetActive(false);

  // The burn countdown, big on the screen while the pizza burns.
  auto& timerRect = engine::MakeRect(kit.canvas->object(), "Burn Timer");
  timerRect.CentreOn(engine::Anchor::Top, {0.0f, -200.0f});
  timerRect.SetSizeDelta({220.0f, 160.0f});
  auto& timerLabel = engine::MakeLabel(timerRect.object(), "20", {.size = 110.0f, .color = engine::Color::Hex(0xE2543B)});
  // The label's first text matches the starting time, so the count does not jump when it begins.
  // Change the two together.
  auto& timer = timerRect.object().Add<minigames::BurnTimer>(minigames::BurnTimer::Settings{.text = timerLabel, .time = 20});
  timerRect.object().SetActive(false);
  // Under the game's buttons and popups, so the lose popup covers the countdown it ends.
  timerRect.object().SetSiblingIndex(kit.gameView->object().siblingIndex());

  // The baking camera takes the decorated pizza once, as a picture.
  Object& camObject = s.Create("Baking Camera");
  camObject.transform().SetPosition({kPizzaAt.x, kPizzaAt.y, -10.0f});
  // The camera draws into this square and not onto the screen. The 5.4 units it sees become 496
  // pixels, about 92 a unit, which AddBoxing makes up for by scaling the picture.
  auto target = engine::RenderTexture::Create(kBakeSize, kBakeSize);
  auto& bakingCamera = camObject.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = kBakeHalf,
                                                                              .clear = engine::Camera::ClearMode::Transparent,
                                                                              .depth = -4.0f,
                                                                              .cullingMask = 1u << kPizzaLayer,
                                                                              .target = target});
  o.bakingCamera = bakingCamera;
  // Off before Baking is added, like the other stages, so nothing starts until its turn comes.
  Object& stage = s.Create("Baking");
  stage.SetActive(false);
  // Joins the pizza from the table (form), its flat picture (image) and the cutting board (table)
  // with the oven's parts. travelEnd repeats the 2.4 given to the tray as endMoveBakedPoint, so
  // keep the two equal.
  o.baking = stage.Add<Baking>(Baking::Settings{.pizzaConfig = config,
                                                .baking = group,
                                                .table = cuttingTable,
                                                .pizzaOvercooked = burntPicture,
                                                .ovenSlider = dial,
                                                .points = points,
                                                .sauceSpreader = spreader,
                                                .brokenMechanism = broken,
                                                .trayMovement = trayMove,
                                                .startBaking = startButton,
                                                .bakingCamera = bakingCamera,
                                                .mainCamera = mainCamera,
                                                .form = *k.pizza,
                                                // The kitchen's board goes with the pizza; the cutting board comes after.
                                                .crast = *k.table,
                                                .image = bakedPicture,
                                                .pizzaSpeed = 8.0f,
                                                .progressBar = cells,
                                                .resultView = *kit.result,
                                                .timer = timer,
                                                .bakingLine = lines,
                                                .smoke = smoke,
                                                .formCreator = shapeRow,
                                                .pizza = pizza,
                                                .travelEnd = 2.4f,
                                                .zoom = 0.0f});
  return o;
}

// --- Cutting, the box and the stickers ----------------------------------------------------------

struct Boxing {
  // The cutting board. Baking needs it too, which is why BuildPizza calls AddBoxing before
  // AddOven.
  Ref<Object> table;
  Ref<CutPizza> cut;
  Ref<StikerController> stickers;
  // The closed box that takes the stickers, not the open one the pizza is put into.
  Ref<Object> box;
};

Boxing AddBoxing(Scene& s, Kitchen& k, Pizza& pizza, PizzaConfig& config, minigames::Kit& kit) {
  Boxing b;
  Object& table = *k.table;
  // To the left of the middle, which leaves the right side to the open box. The height is the same
  // as on the kitchen's board.
  constexpr glm::vec2 kCutAt{-2.0f, kPizzaAt.y};
  Object& board = s.Create("Cutting Board");
  board.transform().SetPosition({kCutAt.x, kFloor + 2.7f, 0.0f});
  // Behind the stool, which stands at its left end.
  Art(board, "pz_board", "Props", -2);
  board.SetActive(false);
  b.table = board;
  Object& pizzaOnBoard = s.Create("Baked Pizza");
  pizzaOnBoard.transform().SetPosition({kCutAt.x, kCutAt.y, 0.0f});
  // The baked picture is 496 pixels for the 5.4 units the baking camera saw.
  pizzaOnBoard.transform().SetLocalScale(2.0f * kBakeHalf * 100.0f / kBakeSize);
  pizzaOnBoard.SetActive(false);
  // The pieces move out from the middle once cut: NNW, WNW, NNE, ESE, SSE, ENE, WSW, SSW.
  const std::array<float, 8> kOut = {112.5f, 157.5f, 67.5f, -22.5f, -67.5f, 22.5f, 202.5f, 247.5f};
  std::vector<Ref<engine::SpriteRenderer>> slices;
  std::vector<glm::vec2> nudges;
  // All pieces share the same middle and have no picture yet; the cutting gives them theirs. kOut
  // has eight entries, so kSectors must not be more than eight.
  for (int i = 0; i < CutPizza::kSectors; ++i) {
    Object& piece = At(pizzaOnBoard, "Piece " + std::to_string(i + 1), {0, 0});
    slices.emplace_back(Picture(piece, "", "Props", 2 + i));
    float a = kOut[static_cast<size_t>(i)] * std::numbers::pi_v<float> / 180.0f;
    // A push of 0.08 along the piece's own direction: at 112.5 degrees that is about (-0.03,
    // 0.07), up and slightly left.
    nudges.push_back({0.08f * std::cos(a), 0.08f * std::sin(a)});
  }
  // The box is placed by where the pizza goes into it, a little above its own place for the pizza.
  constexpr float kBoxScale = 0.7f;
  glm::vec2 inBox = Anchor("pz_box_open", "pizza", {0.0f, 2.0f});
  Object& box = s.Create("Box");
  // The object's origin is where the pizza goes, so the picture is shifted down by the same
  // amount. With the fallback point (0, 2.0) the origin is at y = -3.0 and the picture's foot at
  // -5.0, which is kFloor + 0.4 whatever the point is.
  box.transform().SetPosition({4.7f, kFloor + 0.4f + inBox.y * kBoxScale + 0.6f, 0.0f});
  box.transform().SetLocalScale(kBoxScale);
  Art(At(box, "Open Box", {0.0f, -inBox.y - 0.6f / kBoxScale}), "pz_box_open", "Props", 1);
  box.SetActive(false);
  // The cutter: four cuts across the pizza; each guide shows the line of its cut.
  Object& cutterObject = s.Create("Cutter", &pizzaOnBoard);
  Art(At(cutterObject, "Blade", {0.0f, 0.0f}, 0.8f), "cutter", "Effects", 10);
  Body(cutterObject, {1.8f, 3.4f}, {0.0f, 0.8f});
  Object& guides = s.Create("Guides", &pizzaOnBoard);
  Object& arrows = s.Create("Arrows", &pizzaOnBoard);
  const std::array<float, 4> kCutAngles = {90.0f, 45.0f, 0.0f, -45.0f};
  std::vector<CutData> cuts;
  const float r = 2.6f;
  for (int i = 0; i < 4; ++i) {
    float a = kCutAngles[static_cast<size_t>(i)] * std::numbers::pi_v<float> / 180.0f;
    Object& g = At(guides, "Guide " + std::to_string(i + 1), {0, 0});
    g.transform().SetLocalAngle(kCutAngles[static_cast<size_t>(i)]);
    Art(g, "pz_cut_guide", "Props", 12);
    Object& arrow = At(arrows, "Arrow " + std::to_string(i + 1), {0, 0});
    arrow.transform().SetLocalAngle(kCutAngles[static_cast<size_t>(i)] - 180.0f);
    Art(arrow, "pz_cut_arrow", "Effects", 11);
    // The cut begins on a circle of radius 2.6 round the pizza and ends straight across: the first
    // goes from (0, 2.6) to (0, -2.6).
    glm::vec3 from{r * std::cos(a), r * std::sin(a), 0.0f};
    // The second cut is turned round: it runs from (-1.84, -1.84) at the lower left to (1.84,
    // 1.84) at the upper right.
    if (i == 1) from = -from;
    // The start is exactly r from the middle, so dividing by r gives a direction of length 1.
    cuts.push_back({.position = from, .target = -from, .direction = -from / r});
  }
  guides.SetActive(false);
  arrows.SetActive(false);
  auto& cutter = cutterObject.Add<CutterObject>(CutterObject::Settings{.cutDatas = cuts, .guide = guides, .arrows = arrows});
  cutterObject.SetActive(false);
  Object& cutStage = s.Create("Cut Pizza");
  cutStage.SetActive(false);
  // The same object serves as the pizza that is cut and the pizza that is eaten.
  b.cut = cutStage.Add<CutPizza>(CutPizza::Settings{.pizzaConfig = config,
                                                   .pizza = pizzaOnBoard,
                                                   .package = box,
                                                   .table = board,
                                                   .pizzaToEat = pizzaOnBoard,
                                                   .slices = slices,
                                                   .nudges = nudges,
                                                   .cutter = cutter,
                                                   .pizzaController = pizza,
                                                   .inBoxScale = 0.65f});
  (void)table;

  // The sticker book: two pages of six stickers, and the box's lid that takes them.
  Object& lidObject = s.Create("Box Lid");
  lidObject.transform().SetPosition({5.4f, kFloor + 1.2f, 0.0f});
  lidObject.transform().SetLocalScale(0.8f);
  Art(lidObject, "pz_box_closed", "Props", 1);
  Body(lidObject, {6.0f, 3.4f}, {0.0f, 1.6f});
  Object& starsObject = At(lidObject, "Stars", {0, 1.6f});
  auto& stars = starsObject.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 0.0f, .lifetimeMin = 0.4f, .lifetimeMax = 0.9f, .speedMin = 1.0f, .speedMax = 2.5f, .spread = 180.0f, .startSize = 0.4f,
      .sprite = "ui/sparkle_star", .playOnStart = false, .sortingLayer = "Effects"});
  Object& bookObject = s.Create("Sticker Book");
  bookObject.transform().SetPosition({-1.0f, kFloor + 5.4f, 0.0f});
  bookObject.transform().SetLocalScale(0.62f);
  Art(bookObject, "pz_book", "Props", 2);
  auto& book = bookObject.Add<StickersObject>();
  auto& lid = lidObject.Add<DecoratePackage>(DecoratePackage::Settings{.stickersObject = book, .stars = stars});
  // The lid becomes a child of the book, so one switch shows or hides both. Keeping its place in
  // the world stops the book's scale of 0.62 from shrinking and moving it.
  lidObject.SetParent(&bookObject, true);
  const std::array<const char*, 12> kStickers = {"star", "heart", "sun", "flower", "rainbow", "balloon",
                                                 "moon", "cloud", "fish", "crown", "car", "pizza"};
  std::vector<Ref<Stickers>> all;
  std::vector<Ref<Object>> pages;
  for (int p = 0; p < 2; ++p) {
    Object& page = At(bookObject, "Page " + std::to_string(p + 1), {0, 0});
    Art(page, p == 0 ? "pz_page_1" : "pz_page_2", "Props", 3);
    page.Add<Page>();
    pages.emplace_back(page);
    for (int i = 0; i < 6; ++i) {
      const char* id = kStickers[static_cast<size_t>(p * 6 + i)];
      // Three stickers to a row and two rows to a page: columns at -4.2, -1.4 and 1.4, rows at 1.6
      // and -1.4. The whole-number division i / 3 picks the row.
      Object& sticker = At(page, std::string("Sticker ") + id, {-4.2f + 2.8f * static_cast<float>(i % 3), 1.6f - 3.0f * static_cast<float>(i / 3)}, 1.1f);
      Art(sticker, std::string("pz_sticker_") + id, "Props", 4);
      Body(sticker, {1.7f, 1.7f});
      // A sticker is told its page as well as its target, the lid.
      auto& st = sticker.Add<Stickers>(minigames::InteractableElement::Settings{.target = lidObject}, Stickers::Parts{.page = page});
      sticker.Add<StickerTrigger>();
      all.emplace_back(st);
    }
  }
  bookObject.Add<StickersPages>(StickersPages::Settings{.allStickers = all, .package = lid});
  auto& back = engine::MakeButton(kit.canvas->object(), "pizzeria/pz_page_back", nullptr, "Page Back");
  back.rect().CentreOn(engine::Anchor::Centre, {-470.0f, -190.0f});
  auto& fwd = engine::MakeButton(kit.canvas->object(), "pizzeria/pz_page_fwd", nullptr, "Page Forward");
  fwd.rect().CentreOn(engine::Anchor::Centre, {270.0f, -190.0f});
  Object& buttons = engine::MakeRect(kit.canvas->object(), "Page Buttons").object();
  // Both buttons are placed on the canvas first and then gathered under one object, keeping their
  // places, so they can be switched together.
  back.object().SetParent(&buttons, true);
  fwd.object().SetParent(&buttons, true);
  buttons.Add<PagesButtons>(PagesButtons::Settings{.back = back, .fwd = fwd, .pages = pages});
  buttons.SetActive(false);
  // The page buttons live on the canvas and not under the book, so hiding the book does not hide
  // them. The book is given them here for that purpose.
  book.controls = buttons;
  bookObject.SetActive(false);
  Object& stage = s.Create("Stiker Controller");
  stage.SetActive(false);
  // Taking the first sticker needs a list that is not empty; the loops above have put twelve in
  // it.
  b.stickers = stage.Add<StikerController>(StikerController::Settings{.stickersObject = book, .package = lid, .firstSticker = all.front(), .pizza = pizza});
  b.box = lidObject;
  return b;
}

}  // namespace

// Builds the scene from the shared pieces up to the stages. Each step may use only what was made
// before it: the controller precedes the stages that hold it, the row of shapes precedes
// decorating and the oven, and the cutting board precedes the oven.
void BuildPizza(Scene& s) {
  engine::Camera& camera = foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xFBE7CF));
  // Everything except the brush layer. If the brushes were drawn here too, the player would see
  // the raw mark under the ladle, not cut to the pizza's shape.
  camera.settings.cullingMask = ~(1u << kBrushLayer);
  s.Create("Sound Table").Add<foundation::SoundRepositroy>(foundation::SoundRepositroy::Settings{.sounds = PizzaSounds()});
  minigames::Kit kit = minigames::AddKit(s, "Pizza");
  s.Create("Installer").Add<PizzaInstaller>(Toppings());
  // One settings object shared by baking, cutting and the result, so what one of them stores there
  // the others can read.
  auto& config = s.Create("Pizza Config").Add<PizzaConfig>();

  Shop shop = AddShop(s);
  Kitchen kitchen = AddKitchen(s);
  Object& seat = s.Create("Seat");
  // Adds the seat's point on the stool to the stool's place in the kitchen. With the fallbacks
  // this is (-6.2, 3.3), and the line below puts the friend at y = -5.4 + 3.3 - 0.9 = -3.0.
  glm::vec2 stool = Anchor("pz_kitchen_back", "stool", {kSeat.x, 0.4f}) + Anchor("pz_stool", "seat", {0.0f, 2.9f});
  seat.transform().SetPosition({stool.x, kFloor + stool.y - 0.9f, 0.0f});
  seat.transform().SetLocalScale(kSeatScale);

  // The advert strip's place along the foot of the screen while the order is taken: only its
  // rectangle is used.
  auto& bannerPlace = engine::MakeRect(kit.canvas->object(), "Banner Place");
  bannerPlace.CentreOn(engine::Anchor::Bottom, {0.0f, 50.0f});
  bannerPlace.SetSizeDelta({640.0f, 100.0f});
  auto& banner = bannerPlace.object().Add<foundation::AdsBanner>(foundation::AdsBanner::Settings{.bannerBounds = bannerPlace});

  // The controller comes first, so every stage can be handed it.
  Object& gameObject = s.Create("Pizza");
  // Kept off while the rest is built, because the controller still lacks the tasting and Cooking
  // does not exist yet. The last line of this function switches it on.
  gameObject.SetActive(false);
  auto& game = gameObject.Add<Pizza>(minigames::MiniGame::Settings{.gameName = foundation::BuildingName::Pizza},
                                     Pizza::Parts{.cloudObject = shop.cloud,
                                                  .acceptanceOrder = shop.root,
                                                  .spawnPoint = shop.spawn,
                                                  .gameView = *kit.gameView,
                                                  .resultView = *kit.result,
                                                  .coinFrame = *kit.coinFrame,
                                                  .pointer = *kit.helper,
                                                  .adsBanner = banner,
                                                  .progressBar = *kit.bar});

  FormCreator& shapes = AddShapeRow(kit, seat, *kitchen.root);
  Object& shapeRow = shapes.object();
  DoughCut& dough = AddDough(s, kitchen, game);
  Decoration decoration = AddDecoration(s, kitchen, game, kit, shapeRow);
  // Made here without a picture, since the oven hangs it on the tray and Baking is given it to
  // show the baked pizza.
  Object& bakedObject = s.Create("Pizza In The Oven");
  auto& bakedPicture = Picture(bakedObject, "", "Props", 2);
  Boxing boxing = AddBoxing(s, kitchen, game, config, kit);
  Oven oven = AddOven(s, kitchen, game, config, kit, camera, shapeRow, bakedPicture, *boxing.table);
  // The pizza and all that is laid on it are what the baking camera sees.
  OnLayer(*kitchen.pizza, kPizzaLayer);

  Object& resultObject = s.Create("Result Scene");
  resultObject.SetActive(false);
  Object& carrier = s.Create("Box Carrier");
  carrier.SetActive(false);
  // The ending takes place in the shop again, so this stage reuses the shop's root and its points
  // together with the closed box from the sticker stage.
  auto& result = resultObject.Add<ResultScene>(ResultScene::Settings{.pizzaConfig = config,
                                                                    .bakingCamera = *oven.bakingCamera,
                                                                    .table = kitchen.root,
                                                                    .package = boxing.box,
                                                                    .resultScene = shop.root,
                                                                    .pointNearTable = shop.counterSpot,
                                                                    .resultView = *kit.result,
                                                                    .coinFrame = *kit.coinFrame,
                                                                    .pointToMove = shop.outside,
                                                                    .pointInStore = shop.inStore,
                                                                    .packageCanvas = carrier,
                                                                    .progressBar = *kit.bar});
  // The kitchen shows from the shape choice on, and goes when the friend walks off.
  // Tibbet eats the pizza at the table of the tasting corner.
  Ref<Pizza> gameRef = game;
  // The two hooks hold a Ref to the game instead of the game itself, so each can find out when it
  // is called whether the game is still there.
  Degustation& tasting = AddTastingCorner(
      s, TastingHooks{.kit = kit,
                      .onFinished = [gameRef] {
                        if (auto* g = gameRef.get()) g->EndTasting();
                      },
                      .customerSideView = [gameRef]() -> Object* {
                        // Any link may be missing: the game, its client or the client's side view.
                        // Each is checked in turn, and the answer is then null.
                        Pizza* g = gameRef.get();
                        Client* c = g ? g->client() : nullptr;
                        characters::CharacterBlueprint* side = c ? c->CurrentSideView() : nullptr;
                        return side ? &side->object() : nullptr;
                      }});
  game.SetTasting(tasting);
  // The slices Tibbet eats wear the quarters the cutting makes, each the one of its own corner of
  // the plate (where its press area lies): top left, top right, bottom right, bottom left.
  std::array<Ref<engine::SpriteRenderer>, 4> corners{};
  // Sorts the tasting slices by the corner their touch area lies in, so the order in which they
  // were created does not matter.
  for (const auto& slice : tasting.slices()) {
    auto* picture = slice ? slice->Get<engine::SpriteRenderer>() : nullptr;
    auto* press = slice ? slice->Get<engine::BoxCollider2D>() : nullptr;
    // A slice without a picture or a touch area is passed over, and its corner stays an empty
    // reference.
    if (!picture || !press) continue;
    glm::vec2 mid = press->offset();
    // An offset of (-1, 1) gives 0, (1, 1) gives 1, (1, -1) gives 2 and (-1, -1) gives 3. Zero
    // counts as top and as right. If two slices fell in one corner, the later would replace the
    // earlier.
    size_t corner = mid.y >= 0.0f ? (mid.x < 0.0f ? 0 : 1) : (mid.x >= 0.0f ? 2 : 3);
    corners[corner] = *picture;
  }
  std::vector<Ref<engine::SpriteRenderer>> eatImages(corners.begin(), corners.end());
  boxing.cut->SetReadyToEatSlices(std::move(eatImages));
  // The stages in their order: taking the order, choosing the shape, dough, decorating, baking,
  // cutting, tasting, stickers, result. Tasting stands between the cutting and the stickers, so it
  // needs the slices passed on just above.
  s.Create("Cooking").Add<Cooking>(Cooking::Settings{.states = {*shop.order, shapes, dough, *decoration.controller, *oven.baking,
                                                                 *boxing.cut, tasting, *boxing.stickers, result}});
  // Must stay last: from here on the controller can run, and by now every stage and hook is in
  // place.
  gameObject.SetActive(true);
}

// Only ties the scene's name to its builder; nothing is created at this point.
void RegisterScenes(engine::Engine& e) { e.RegisterScene(kPizzaScene, BuildPizza); }

}  // namespace pizzeria
