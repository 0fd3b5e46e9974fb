#include "minigames/pizzeria/scene/tasting_scene.h"

#include <array>
#include <string>

#include "characters/views/character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "foundation/audio/audio_service.h"
#include "foundation/services/ads_service.h"
#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/rig.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sorting_group.h"
#include "minigames/pizzeria/tasting/degustation.h"
#include "minigames/pizzeria/tasting/drinks.h"
#include "minigames/pizzeria/tasting/pizza_slice.h"
#include "minigames/pizzeria/tasting/seasoning.h"

namespace pizzeria {
namespace {

using engine::Color;
using engine::Object;
using Element = minigames::InteractableElement;

constexpr float kTableScale = 0.66f;
// The table stands in the middle and slides a little left once the seasoning is chosen.
constexpr float kTableSideX = -0.8f - 7.0f * kTableScale;

Object& Child(Object& parent, std::string name, glm::vec3 local) {
  Object& o = parent.scene().Create(std::move(name), &parent);
  o.transform().SetLocalPosition(local);
  return o;
}

engine::SpriteRenderer& Picture(Object& o, const std::string& sprite, const char* layer, int order) {
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite, .sortingLayer = layer, .sortingOrder = order});
}

/// A box the finger can press, `size` wide and high in world units, its middle `up` above the pivot.
void Press(Object& o, glm::vec2 size, float up) {
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = {0.0f, up}, .isTrigger = true});
}

/// A pointing hand that pulses over what to press; hidden until its moment.
Object& Hand(Object& parent, const char* name, glm::vec3 local) {
  Object& o = Child(parent, name, local);
  Object& hand = Child(o, "Hand", {0.35f, -0.9f, 0.0f});
  Picture(hand, "ui/hand_pointer", "UI", 40);
  engine::tween::ScaleTo(hand.transform(), 1.15f, 0.5f).Loops(-1, engine::Loop::PingPong).Ease(engine::Ease::InOutSine);
  o.SetActive(false);
  return o;
}

/// A named anchor of a picture, in its own object's units.
glm::vec3 Anchor(const engine::SpriteRenderer& r, const char* name, glm::vec3 fallback) {
  auto world = r.AnchorPosition(name);
  return world ? r.transform().InverseTransformPoint(*world) : fallback;
}

struct Machine {
  const char* name;
  const char* sprite;
  BottleAutomat::BottleType type;
  BottleAutomat::AvariableType availability;
  BottleAutomat::BottleView view;
};

std::array<Machine, 3> Machines() {
  using T = BottleAutomat::BottleType;
  using A = BottleAutomat::AvariableType;
  return {{{"Juice", "pizzeria/pz_machine_juice", T::Bottle, A::Avariable,
            {"pizzeria/pz_bottle_juice_full", "pizzeria/pz_bottle_juice_empty", "", Color::Hex(0xFFB23F)}},
           {"Water", "pizzeria/pz_machine_water", T::CapOfWater, A::Avariable,
            {"pizzeria/pz_cup_full", "pizzeria/pz_cup_empty", "", Color::Hex(0xA9E4F7)}},
           {"Shake", "pizzeria/pz_machine_shake", T::Bottle, A::WatchVideo,
            {"pizzeria/pz_bottle_shake_full", "pizzeria/pz_bottle_shake_empty", "", Color::Hex(0xFF9EC4)}}}};
}

struct Seasoning {
  const char* name;
  const char* jar;
  const char* bottle;
  const char* blob;
};
constexpr std::array<Seasoning, 3> kSeasonings = {{{"Ketchup", "pizzeria/pz_jar_ketchup", "pizzeria/pz_sauce_bottle_ketchup", "pizzeria/pz_blob_ketchup"},
                                                   {"Mustard", "pizzeria/pz_jar_mustard", "pizzeria/pz_sauce_bottle_mustard", "pizzeria/pz_blob_mustard"},
                                                   {"Mayo", "pizzeria/pz_jar_mayo", "pizzeria/pz_sauce_bottle_mayo", "pizzeria/pz_blob_mayo"}}};

// Each quarter is drawn turned to its place round its tip, the pizza's middle: the middles of the
// four quarters, where their press areas and blobs go.
constexpr std::array<glm::vec2, 4> kQuarterMiddles = {{{1.25f, 1.25f}, {1.25f, -1.25f}, {-1.25f, -1.25f}, {-1.25f, 1.25f}}};

}  // namespace

Degustation& AddTastingCorner(engine::Scene& s, const TastingHooks& hooks) {
  Object& stage = hooks.parent ? s.Create("Tasting", hooks.parent) : s.Create("Tasting");
  Object& corner = Child(stage, "Tasting Corner", {0.0f, 0.0f, 0.0f});

  // The corner draws over whatever scene it is built into, as one picture, and its backdrop takes
  // every press that misses the corner's own things.
  corner.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Foreground", .sortingOrder = 50});
  Object& backdrop = Child(corner, "Backdrop", {0.0f, -5.4f, 0.0f});
  Picture(backdrop, "pizzeria/pz_tasting_back", "Background", 0);
  backdrop.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {25.2f, 10.8f}, .offset = {0.0f, 5.4f}, .isTrigger = true});

  Object& tableSide = Child(corner, "Table Side", {kTableSideX, 0.0f, 0.0f});
  tableSide.transform().SetLocalScale(kTableScale);
  Object& table = Child(tableSide, "Table", {-kTableSideX / kTableScale, -5.1f / kTableScale, 0.0f});
  // Tibbet sits behind the table and moves with it; the slices and the glass come to the mouth and
  // the hand.
  Object& tibbetObject = Child(table, "Tibbet", {0.0f, 3.8f, 0.0f});
  tibbetObject.transform().SetLocalScale(1.8f);
  auto& rig = tibbetObject.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "tibbet", .sortingLayer = "Props", .order = 0});
  auto& animator = tibbetObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "pizza_tasting"});
  auto& tibbet = tibbetObject.Add<characters::CharacterBlueprint>(characters::CharacterBlueprint::Settings{
      .animator = animator, .skeleton = rig, .characterName = foundation::CharactersName::Tibbet, .controller = "pizza_tasting"});
  Object& mouth = Child(corner, "Mouth", {-1.5f, 0.0f, 0.0f});
  mouth.Add<engine::BoneFollower>(engine::BoneFollower::Settings{.rig = rig, .target = "mouth"});

  auto& tableArt = Picture(table, "pizzeria/pz_table", "Props", 5);
  glm::vec3 plateAt = Anchor(tableArt, "plate", {0.0f, 4.6f, 0.0f});
  glm::vec3 glassAt = Anchor(tableArt, "glass", {2.8f, 4.6f, 0.0f});
  glm::vec3 bottleAt = Anchor(tableArt, "bottle", {-2.8f, 4.6f, 0.0f});

  Object& plate = Child(table, "Plate", plateAt);
  Picture(plate, "pizzeria/pz_plate", "Props", 8);
  Press(plate, {6.2f, 2.6f}, 0.8f);

  // Four slices round the pizza's middle, each with two blobs waiting for the seasoning.
  Object& slices = Child(plate, "Slices", {0.0f, 0.9f, 0.0f});
  slices.transform().SetLocalScale({0.95f, 0.62f, 1.0f});
  std::vector<engine::Ref<PizzaSlice>> sliceList;
  std::vector<engine::Ref<Object>> blobs;
  for (int k = 0; k < 4; ++k) {
    glm::vec2 mid = kQuarterMiddles[static_cast<size_t>(k)];
    Object& slice = Child(slices, "Slice " + std::to_string(k + 1), {0.0f, 0.0f, 0.0f});
    Picture(slice, "pizzeria/pz_slice_" + std::to_string(k + 1), "Props", 10);
    slice.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.4f, 2.4f}, .offset = mid, .isTrigger = true});
    for (int b = 0; b < 2; ++b) {
      // Towards the point and towards the crust, a little apart.
      glm::vec2 at = mid * (b == 0 ? 0.6f : 1.15f) + glm::vec2(b == 0 ? 0.2f : -0.25f, b == 0 ? -0.15f : 0.2f);
      Object& blob = Child(slice, "Blob", {at.x, at.y, 0.0f});
      Picture(blob, "pizzeria/pz_blob_ketchup", "Props", 11);
      blob.SetActive(false);
      blobs.emplace_back(blob);
    }
    auto& follower = slice.Add<engine::BoneFollower>(engine::BoneFollower::Settings{.rig = rig, .target = "mouth"});
    follower.SetEnabled(false);
    auto& piece = slice.Add<PizzaSlice>(Element::Settings{.interactableType = Element::InteractableType::Drop, .target = mouth, .smoothMoveToTarget = true},
                                        PizzaSlice::Settings{.rotationDegree = 20.0f * static_cast<float>(k % 2 == 0 ? 1 : -1), .boneFollower = follower});
    sliceList.emplace_back(piece);
  }

  // The glass, its drink and its straw; the straw shows while Tibbet drinks.
  Object& glass = Child(table, "Glass", glassAt);
  Picture(glass, "pizzeria/pz_glass", "Props", 14);
  Object& glassWaterObject = Child(glass, "Drink", {0.0f, 0.0f, 0.0f});
  auto& glassWater = Picture(glassWaterObject, "pizzeria/pz_glass_water_0", "Props", 13);
  glassWaterObject.SetActive(false);
  Object& straw = Child(glass, "Straw", {0.1f, 0.4f, 0.0f});
  Picture(straw, "pizzeria/pz_straw", "Props", 12);
  straw.SetActive(false);
  glass.SetActive(false);
  auto& glassFollower = glass.Add<engine::BoneFollower>(engine::BoneFollower::Settings{.rig = rig, .target = "hand_r", .followRotation = true});
  glassFollower.SetEnabled(false);
  std::vector<std::string> levels;
  for (int i = 0; i < kGlassLevels; ++i) levels.push_back("pizzeria/pz_glass_water_" + std::to_string(i));

  // The drink on the table: a bottle or a cup, whichever kind the machine gave.
  auto tableDrink = [&](const char* name, const char* sprite) -> BottleRestaurant& {
    Object& o = Child(table, name, bottleAt);
    auto& art = Picture(o, sprite, "Props", 15);
    Press(o, {1.6f, 3.0f}, 1.3f);
    // The stream hangs from above the glass into it, whichever way the bottle turns.
    Object& stream = Child(glass, std::string(name) + " Pour", {0.1f, 3.9f, 0.0f});
    Picture(stream, "pizzeria/pz_pour", "Props", 16);
    stream.SetActive(false);
    // Up and to the left of the glass, in the table's units, so the turned neck is over it.
    glm::vec3 over{-2.4f, 3.6f, 0.0f};
    auto& drink = o.Add<BottleRestaurant>(Element::Settings{.interactableType = Element::InteractableType::Drop, .target = glass, .smoothMoveToTarget = true},
                                          BottleRestaurant::Settings{.image = art, .pouringPosition = over, .stream = stream, .glassWater = glassWater,
                                                                     .waterSprites = levels, .straw = straw, .glassFollower = glassFollower});
    o.SetActive(false);
    return drink;
  };
  BottleRestaurant& bottle = tableDrink("Table Bottle", "pizzeria/pz_bottle_juice_full");
  BottleRestaurant& cup = tableDrink("Table Cup", "pizzeria/pz_cup_full");
  auto& drink = glass.Add<Drink>(Drink::Settings{.glass = glass, .centerPosition = glassAt, .straw = straw, .glassWater = glassWater, .waterSprites = levels});

  // The drink machines stand on the right; the advert one wears the advert sign.
  Object& rightSide = Child(corner, "Right Side", {-9.5f, 0.0f, 0.0f});
  Object& machines = Child(rightSide, "Drink Machines", {14.4f, -4.9f, 0.0f});
  std::vector<engine::Ref<BottleAutomat>> machineList;
  // Close together and a little small, so the last stands whole on a 4:3 screen.
  float x = -1.65f;
  for (const Machine& m : Machines()) {
    Object& o = Child(machines, m.name, {x, 0.0f, 0.0f});
    x += 1.5f;
    o.transform().SetLocalScale(0.47f);
    Picture(o, m.sprite, "Props", 2);
    Press(o, {3.2f, 7.4f}, 3.7f);
    engine::Object* title = nullptr;
    if (m.availability == BottleAutomat::AvariableType::WatchVideo) {
      Object& badge = Child(o, "Advert", {0.0f, 6.0f, 0.0f});
      badge.transform().SetLocalScale(1.8f);
      Picture(badge, "pizzeria/pz_machine_advert", "Props", 3);
      title = &badge;
    }
    auto& machine = o.Add<BottleAutomat>(Element::Settings{.interactableType = Element::InteractableType::Drop, .target = bottle.object(), .smoothMoveToTarget = true},
                                         BottleAutomat::Settings{.avariableType = m.availability, .bottleType = m.type,
                                                                 .title = title ? engine::Ref<Object>(*title) : engine::Ref<Object>(),
                                                                 .bottleView = m.view});
    // The water comes in a cup.
    if (m.type == BottleAutomat::BottleType::CapOfWater) machine.SetTarget(&cup.object());
    machineList.emplace_back(machine);
  }

  // The cabinet comes in from the left: its holder is turned round, so its x grows leftwards.
  Object& leftSide = Child(corner, "Left Side", {5.5f, 0.0f, 0.0f});
  leftSide.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Object& cabinetObject = Child(leftSide, "Cabinet", {20.0f, -4.4f, 0.0f});
  cabinetObject.transform().SetLocalScale({-0.6f, 0.6f, 1.0f});
  auto& cabinetArt = Picture(cabinetObject, "pizzeria/pz_cabinet_closed", "Props", 3);
  auto& cabinetPress = cabinetObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {6.8f, 6.9f}, .offset = {0.0f, 3.45f}, .isTrigger = true});
  std::vector<engine::Ref<Element>> jars;
  std::vector<engine::Ref<SauceBottle>> sauceBottles;
  // A dropped jar stands beside the plate, out of the slices' way, while it is squeezed.
  Object& jarsOnTable = Child(table, "Seasoning", plateAt + glm::vec3(3.6f, 0.2f, 0.0f));
  for (size_t i = 0; i < kSeasonings.size(); ++i) {
    const Seasoning& season = kSeasonings[i];
    glm::vec3 at = Anchor(cabinetArt, ("jar_" + std::to_string(i + 1)).c_str(), {-1.8f + 1.8f * static_cast<float>(i), 2.0f, 0.0f});
    Object& jarObject = Child(cabinetObject, season.name, at);
    Picture(jarObject, season.jar, "Props", 20);
    Press(jarObject, {1.6f, 2.0f}, 0.8f);
    auto& sauce = jarObject.Add<SauceBottle>(Element::Settings{.interactableType = Element::InteractableType::Drag, .target = plate},
                                             SauceBottle::Settings{.angle = 40.0f, .color = Color::White(), .blob = season.blob, .picture = season.bottle});
    sauce.SetWorldRaycaster(minigames::WorldColliderPicker());
    sauce.SetEnabled(false);
    auto& jar = jarObject.Add<Jar>(Element::Settings{.interactableType = Element::InteractableType::Drop, .target = jarsOnTable, .smoothMoveToTarget = true},
                                   Jar::Settings{.newParent = jarsOnTable, .sauceBottle = sauce});
    jars.emplace_back(static_cast<Element&>(jar));
    sauceBottles.emplace_back(sauce);
    jarObject.SetActive(false);
  }
  cabinetObject.SetActive(false);
  Object& pointerCabinet = Hand(corner, "Cabinet Hint", {-5.5f, -1.6f, 0.0f});
  auto& cabinet = cabinetObject.Add<Cabinet>(Cabinet::Settings{.image = cabinetArt, .press = cabinetPress, .openCabinet = "pizzeria/pz_cabinet_open",
                                                               .closeCabinet = "pizzeria/pz_cabinet_closed", .elements = jars, .pointer = pointerCabinet});
  auto& spreads = corner.Add<SpreadController>(SpreadController::Settings{.spreads = blobs, .bottles = sauceBottles});

  Object& pointer = Hand(corner, "Machines Hint", {3.2f, -2.2f, 0.0f});
  Object& pointerPizza = Hand(corner, "Slices Hint", {-0.2f, -1.6f, 0.0f});
  Object& pointerBottle = Hand(corner, "Bottle Hint", {-2.2f, -1.4f, 0.0f});
  Object& pointerSpread = Hand(corner, "Spread Hint", {1.2f, -1.4f, 0.0f});
  slices.SetActive(false);
  corner.SetActive(false);

  auto& stageState = stage.Add<Degustation>(Degustation::Settings{
      .bottles = machineList, .eatingObject = corner, .characterAtTable = tibbet, .glass = glass, .currentBottle = bottle,
      .currentCupOfWater = cup, .cabinet = cabinet, .drink = drink, .cocaColaCabinet = machines, .table = table, .spreadController = spreads,
      .slices = sliceList, .pizza = slices, .pointer = pointer, .pointerPizza = pointerPizza, .pointerBottleGlass = pointerBottle,
      .pointerSpread = pointerSpread, .onFinished = hooks.onFinished, .customerSideView = hooks.customerSideView});
  return stageState;
}

}  // namespace pizzeria
