/*
 * Puts the whole garage scene together in code and registers it, along with the race scene, under
 * a scene name. The small helpers build one piece each, such as a car, a wheel, the door or the
 * tyre close-up, and return a reference to its main component, which the next helper takes in its
 * settings. BuildGarage runs them in dependency order: the shared kit and door first, then the
 * four stations, then the Garage game that holds them. The stations need the game too, so they are
 * given it at the very end. Cars, friends, wrenches and flat wheels are passed on as builder
 * functions, so none of those objects exists when the scene has just been built.
 */
#include "minigames/garage/scene/garage_scene.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "minigames/garage/scene/battery_station.h"
#include "minigames/garage/scene/dabbit_race_scene.h"
#include "minigames/garage/scene/engine_station.h"
#include "foundation/scene/scene_pieces.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builders.h"
#include "economy/drops/drops_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "characters/needs/characters_needs_controller.h"
#include "economy/rewards/reward_manager.h"
#include "minigames/framework/helper_settings_data.h"
#include "foundation/audio/sound_repositroy.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/framework/result_view.h"
#include "minigames/garage/body/body_station.h"
#include "minigames/garage/battery/dunmo_gameplay.h"
#include "minigames/garage/body/jelvy_garage_gameplay.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/collect_coins.h"
#include "minigames/garage/customization/customization_builder.h"
#include "minigames/garage/customization/customization_scene.h"
#include "minigames/garage/engine/dabbit_gameplay.h"
#include "minigames/garage/fix_button_ui.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/garage_installer.h"
#include "minigames/garage/panel.h"
#include "minigames/garage/trash_bin.h"
#include "minigames/garage/wheel/bumbler.h"
#include "minigames/garage/wheel/fix_wheel.h"
#include "minigames/garage/wheel/jack_controller.h"
#include "minigames/garage/wheel/pliers.h"
#include "minigames/garage/wheel/torvik_gameplay.h"
#include "minigames/garage/wheel/wheel_changer.h"
#include "minigames/garage/wheel/wheel_fix_ui.h"
#include "minigames/garage/wheel/wheel_repair.h"
#include "minigames/garage/wheel/wheel_sticker.h"
#include "minigames/garage/wheel/wheels.h"

namespace garage {

using foundation::AddCamera;
using foundation::Picture;
using foundation::Child;

namespace {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::CarType;

// The workshop picture stands on the bottom of a 5.4-high view; the car stands on its lift.
constexpr float kFloorY = -5.4f;
// The four stations and the coin payment all stop the car at this one point, so a car handed from
// one step to the next stands in the same place.
constexpr glm::vec2 kLift{0.4f, -3.44f};
// Paired with kLift.y wherever a car enters or leaves, so the drive from -13 through 0.4 to 13
// stays level.
constexpr float kOffLeft = -13.0f;
constexpr float kOffRight = 13.0f;
// The friend waits at the left of the lift, holding a clipboard.
constexpr glm::vec2 kFriendAt{-5.6f, -3.5f};
// Car parts on the car's own anchors, in world units from its pivot.
constexpr glm::vec2 kWheelBack{-2.3f, 0.95f};
// Mirrors kWheelBack about the car's pivot; moving one without the other puts the car off balance
// on the lift.
constexpr glm::vec2 kWheelFront{2.3f, 0.95f};
constexpr glm::vec2 kEyes{0.92f, 3.92f};
// Four screws round each hubcap, on the diagonals.
constexpr float kScrewRing = 0.32f;
// With the step of a quarter turn this gives 45, 135, 225 and 315 degrees. The first screw lands
// at 0.32 * cos 45 = 0.226 right and 0.226 up from the hubcap's centre.
constexpr float kFirstScrew = std::numbers::pi_v<float> / 4.0f;
constexpr float kScrewStep = std::numbers::pi_v<float> / 2.0f;
// Scale of the screw object itself, so anything parented to a screw shrinks with it; MakeWrench
// divides by this value to cancel it.
constexpr float kScrewScale = 0.32f;
constexpr float kWrenchScale = 0.3f;
// The tyre close-up is drawn for a 5.4 view and seen at the station's 3.8.
constexpr float kCloseUpScale = 3.8f / 5.4f;
// In the close-up's own units, before kCloseUpScale: -0.7 becomes about -0.49 in the world.
constexpr glm::vec2 kCloseUpWheel{0.0f, -0.7f};
constexpr float kHoleRing = 2.85f;
constexpr int kHoleCount = 6;
// The holes sit evenly round the rim, the first a twelfth of a turn above the hub's right.
constexpr float kFirstHole = std::numbers::pi_v<float> / 6.0f;
// Derived from the count, so the holes stay evenly spread if kHoleCount changes. Six holes give 60
// degrees: 30, 90, 150, 210, 270 and 330.
constexpr float kHoleStep = 2.0f * std::numbers::pi_v<float> / kHoleCount;
constexpr int kStickerCount = 4;
// AddCoinCollection's row is centred for five coins; its -120 start has to change with this
// number.
constexpr int kCoinCount = 5;
// The pliers' jaws, on their picture's tip.
constexpr float kPliersTip = 1.16f;
constexpr float kFixButtonScale = 1.1f;

// Decides which car types get a row in CarRows, and in what order. A type left out here has no
// builder in that list.
const std::vector<CarType> kCarModels = {CarType::Car1, CarType::Car2, CarType::Car3, CarType::Car4};


// Handed to Wheels as a function, which supplies the screw to work on. The wrench becomes that
// screw's child and so follows its position and turning.
garage::Wrench& MakeWrench(Object& screw) {
  Object& w = Child(screw, "Wrench", {0.0f, 0.0f});
  // The wrench is drawn at the screw's own scale, so undo it.
  w.transform().SetLocalScale(kWrenchScale / kScrewScale);
  // Shifted 1.2 along the handle so the wrench object's origin stays on the screw's centre.
  // Turning the wrench object then swings the handle round the screw; the collider carries the
  // same offset to stay on the picture.
  Object& picture = Child(w, "Picture", {1.2f, 0.0f});
  Picture(picture, "garage/tool_wrench", "Props", 40);
  w.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {3.0f, 1.4f}, .offset = {1.2f, 0.0f}, .isTrigger = true});
  return w.Add<garage::Wrench>();
}

// Also a factory for Wheels. No position is set here, so placing the wheel is up to the caller.
// Orders 30 and 31 draw it over the car's own wheels (12 and 13) and the loose screws (20).
garage::BrokenWheel& MakeBrokenWheel(Object& parent) {
  Object& o = parent.CreateChild("Broken Wheel");
  Picture(o, "garage/car_wheel_flat", "Props", 30);
  Picture(Child(o, "Hubcap", {0.0f, 0.0f}), "garage/car_hubcap", "Props", 31);
  return o.Add<garage::BrokenWheel>();
}

// Tyre and hubcap are siblings under the car, not nested, so one can be moved or hidden without
// the other. The screws hang on the hubcap and go where it goes.
garage::Wheel MakeWheel(Object& car, std::string name, glm::vec2 at) {
  Object& tyre = Child(car, name, at);
  Picture(tyre, "garage/car_wheel", "Props", 12);
  Object& rim = Child(car, name + " Hubcap", at);
  Picture(rim, "garage/car_hubcap", "Props", 13);
  garage::Wheel wheel{.wheelModel = tyre, .jantModel = rim};
  for (int i = 0; i < 4; ++i) {
    float a = kFirstScrew + static_cast<float>(i) * kScrewStep;
    Object& screw = Child(rim, "Screw " + std::to_string(i + 1), {kScrewRing * std::cos(a), kScrewRing * std::sin(a)}, kScrewScale);
    Picture(screw, "garage/screw_stage_0", "Props", 14);
    // These four are pictures only, with no Screw component or body; the ones that can be tapped
    // are built separately in MakeCar.
    wheel.screwsInAnimation.emplace_back(screw);
  }
  return wheel;
}

// Works from the inside out: pictures and wheels first, then the components that refer to them,
// and GarageCar last because its settings need all the others. The pictures chosen here are the
// same for each type; the type matters only to AddCarBody and GarageCar.
garage::GarageCar& MakeCar(Object& parent, CarType type) {
  Object& car = parent.CreateChild("Car");
  // The order numbers stack the car from back to front: interior 8, body 10, windows 11, tyres 12,
  // hubcaps 13, fixed screws 14, eyes 15, loose screws 20, fix buttons 50. A new part needs a
  // number that fits this run.
  Picture(Child(car, "Interior", {0, 0}), "garage/car_interior", "Props", 8);
  Picture(Child(car, "Body", {0, 0}), "garage/car_body", "Props", 10);
  Picture(Child(car, "Windows", {0, 0}), "garage/car_windows", "Props", 11);
  Picture(Child(car, "Eyes", kEyes), "garage/car_eyes_open", "Props", 15);
  garage::Wheel back = MakeWheel(car, "Wheel Back", kWheelBack);
  garage::Wheel front = MakeWheel(car, "Wheel Front", kWheelFront);

  // The tappable screws, laid on whichever wheel is flat when the wrench comes.
  std::vector<Ref<garage::Screw>> screws;
  // One set of four is shared by both wheels, which is why they are children of the car and not of
  // a hubcap. They start at the car's pivot and stay hidden until placed.
  for (int i = 0; i < 4; ++i) {
    Object& s = Child(car, "Loose Screw " + std::to_string(i + 1), {0, 0}, kScrewScale);
    auto& sprite = Picture(s, "garage/screw_stage_0", "Props", 20);
    // A kinematic body ignores gravity, so the screw stays where it is put instead of dropping as
    // soon as it is shown.
    auto& body2d = s.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic});
    screws.emplace_back(s.Add<garage::Screw>(garage::Screw::Settings{
        .screwStages = {"garage/screw_stage_0", "garage/screw_stage_1", "garage/screw_stage_2"}, .spriteRenderer = sprite, .rigidbody = body2d}));
    s.SetActive(false);
  }
  // The wrench and flat wheel go in as functions, so Wheels makes them when it wants them. The
  // local screws list is moved from here and must not be read afterwards.
  auto& wheels = car.Add<garage::Wheels>(garage::Wheels::Settings{
      .wheels = {back, front}, .wrench = MakeWrench, .screws = std::move(screws), .brokenWheel = MakeBrokenWheel});

  // Makes a hidden button above the car and returns its component. The 1.5 collider grows with the
  // object's scale of 1.1 to about 1.65 car units, so the touch area follows the picture's size.
  auto button = [&](const char* name, const char* sprite, glm::vec2 at) -> minigames::Button2D& {
    Object& b = Child(car, name, at, kFixButtonScale);
    Picture(b, sprite, "Props", 50);
    b.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.5f, 1.5f}, .isTrigger = true});
    auto& button2d = b.Add<minigames::Button2D>();
    b.SetActive(false);
    return button2d;
  };
  auto& fixWheels = button("Fix Wheels", "garage/fix_icon_wheel", {0.0f, 2.2f});
  auto& fixEnergy = button("Fix Energy", "garage/fix_icon_battery", {1.0f, 4.8f});
  auto& fixDents = button("Fix Dents", "garage/fix_icon_body", {-1.0f, 4.8f});
  auto& fixMotor = button("Fix Motor", "garage/fix_icon_engine", {3.2f, 4.0f});
  // Has to run before the GarageCar settings are filled, since the dents and the window both come
  // from it. Moving the dents out below leaves carWindow untouched, as it is a separate member.
  garage::CarBody body = garage::AddCarBody(car, type);
  auto& armature = car.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
  return car.Add<garage::GarageCar>(garage::GarageCar::Settings{.armature = armature,
                                                                .carType = type,
                                                                .fixDents = fixDents,
                                                                .fixEnergy = fixEnergy,
                                                                .fixWheels = fixWheels,
                                                                .fixMotor = fixMotor,
                                                                .brokenWheel = wheels,
                                                                .dents = std::move(body.dents),
                                                                .carWindow = body.carWindow});
}

// Gives one row per model, each with a builder instead of a finished car, so calling this creates
// no objects.
std::vector<garage::CarData> CarRows() {
  std::vector<garage::CarData> rows;
  for (CarType type : kCarModels) {
    // The type is captured by value because the loop variable is gone by the time the builder is
    // called.
    rows.push_back({.carType = type, .garageCar = [type](Object& parent) -> garage::GarageCar& { return MakeCar(parent, type); }});
  }
  return rows;
}

// Returns a builder that makes the waiting friend under whatever parent it is given. The name is
// copied into the closure, which lives on in a station's settings after this call returns.
std::function<garage::CharacterGarage&(Object&)> FriendTemplate(std::string who) {
  return [who](Object& parent) -> garage::CharacterGarage& {
    Object& o = parent.CreateChild("Friend");
    o.transform().SetPosition({kFriendAt.x, kFriendAt.y, 0.0f});
    // Order -1 in the rig's own layer keeps the shadow beneath anything the rig draws at 0 or
    // above.
    Picture(Child(o, "Shadow", {0, 0}), "cast/shadow_soft", "Characters", -1);
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = who, .sortingLayer = "Characters"});
    auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "friend"});
    return o.Add<garage::CharacterGarage>(garage::CharacterGarage::Settings{.animator = animator});
  };
}

using minigames::Kit;

// The door has its own canvas, so its sorting order of 5 is set apart from the kit's interface.
// Two empty rects mark the ends of its travel; only the door image has a picture, and the canvas
// group on the root covers image and markers alike.
garage::GarageDoor& AddDoor(Scene& s) {
  auto& canvas = engine::MakeCanvas(s, "Door Canvas", engine::Canvas::Settings{.sortingOrder = 5});
  Object& root = canvas.object().CreateChild("Door");
  root.Add<engine::RectTransform>().Stretch();
  auto& borders = root.Add<engine::CanvasGroup>();
  auto& door = engine::MakeImage(root, "garage/door_rolling", "Panel").rect();
  door.Stretch();
  auto& down = engine::MakeRect(root, "Down");
  auto& up = engine::MakeRect(root, "Up");
  // Read the two settings below with care: openPosition receives the marker left in place, and
  // closePosition receives this one, 1200 units higher. Swapping them to suit their names would
  // reverse the door's movement.
  up.SetAnchoredPosition({0.0f, 1200.0f});
  return root.Add<garage::GarageDoor>(
      garage::GarageDoor::Settings{.borders = borders, .door = door, .openPosition = down, .closePosition = up});
}

// Builds the coin pile on the kit's canvas but the car markers and stars in the world, then joins
// them in one CollectCoins component.
garage::CollectCoins& AddCoinCollection(Scene& s, Kit& kit) {
  Object& stackRoot = kit.canvas->object().CreateChild("Coin Stack");
  stackRoot.Add<engine::RectTransform>().Stretch();
  std::vector<Ref<Object>> coins;
  for (int i = 0; i < kCoinCount; ++i) {
    auto& coin = engine::MakeImage(stackRoot, "ui/icon_coin", "Coin " + std::to_string(i + 1));
    coin.rect().SetSizeDelta({90.0f, 90.0f});
    // Lays the coins in a zigzag: x runs -120, -60, 0, 60, 120 while y alternates 0, 40, 0, 40, 0.
    coin.rect().CentreOn(engine::Anchor::Centre, {-120.0f + 60.0f * static_cast<float>(i), 40.0f * static_cast<float>(i % 2)});
    coins.emplace_back(coin.object());
  }
  auto& stack = stackRoot.Add<minigames::CoinsStack>(
      minigames::CoinsStack::Settings{.coinsType = minigames::CoinsStack::CoinsType::Canvas, .coins = std::move(coins)});
  stackRoot.SetActive(false);
  Object& left = s.Create("Car Waits");
  left.transform().SetPosition({kOffLeft, kLift.y, 0});
  Object& pay = s.Create("Car Is Paid");
  pay.transform().SetPosition({kLift.x, kLift.y, 0});
  Object& sparkles = s.Create("Sparkles");
  for (int i = 0; i < 3; ++i) {
    // Three stars at x -2, 0 and 2, the middle one raised from 1.5 to 2.1. They are plain pictures
    // under one parent, so the whole effect is switched through that parent.
    Picture(Child(sparkles, "Star " + std::to_string(i + 1), {-2.0f + 2.0f * static_cast<float>(i), 1.5f + 0.6f * static_cast<float>(i % 2)}, 0.8f),
            "ui/icon_star", "Effects", 1);
  }
  sparkles.SetActive(false);
  return s.Create("Collect Coins").Add<garage::CollectCoins>(
      garage::CollectCoins::Settings{.particles = sparkles, .coinsStack = stack, .leftPosition = left, .startPosition = pay});
}

// The big wheel seen close, with its nail holes round the rim; hidden until the car is up.
garage::FixWheel& AddBigWheel(Scene& s) {
  Object& closeUp = s.Create("Tyre Close-up");
  // Everything parented to this object is laid out in 5.4-view units and shrunk together, about
  // 0.704 times. The pliers, pump and carried sticker are separate roots and have to repeat the
  // factor themselves.
  closeUp.transform().SetLocalScale(kCloseUpScale);
  // Scaling takes -5.4 to -3.8, which is exactly the bottom of the station's closer view. Order 5
  // draws it over the workshop backdrop at order 0 in the same layer.
  Picture(Child(closeUp, "Backdrop", {0.0f, kFloorY}), "garage/bg_closeup_wheel", "Background", 5);
  Object& wheel = Child(closeUp, "Big Wheel", kCloseUpWheel);
  Picture(wheel, "garage/wheel_closeup", "Props", 1);
  std::vector<Ref<garage::NailHole>> holes;
  for (int i = 0; i < kHoleCount; ++i) {
    // The second hole, for example, has an angle of 90 degrees and sits at (0, 2.85), straight
    // above the hub.
    float a = kFirstHole + static_cast<float>(i) * kHoleStep;
    Object& h = Child(wheel, "Nail Hole " + std::to_string(i + 1), {kHoleRing * std::cos(a), kHoleRing * std::sin(a)});
    Object& mark = Child(h, "Hole", {0, 0});
    Picture(mark, "garage/nail_hole", "Props", 2);
    // Each nail points out from the hub.
    Object& nail = Child(h, "Nail", {0, 0});
    // The quarter turn is taken off because an unturned nail picture points up. The hole at 90
    // degrees gets no turn, and the first, at 30, gets -60.
    nail.transform().SetLocalAngle(glm::degrees(a) - 90.0f);
    Picture(nail, "garage/item_nail", "Props", 3);
    Object& sticker = Child(h, "Sticker", {0, 0});
    auto& stickerPicture = Picture(sticker, "", "Props", 4);
    // Switched off so a new hole shows no patch. Order 4 puts the sticker over both the hole mark
    // (2) and the nail (3) once it is enabled.
    stickerPicture.SetEnabled(false);
    // The trigger is on the hole's root, not on the nail or the mark, so it stays when either of
    // those is hidden.
    h.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.7f, 0.7f}, .isTrigger = true});
    holes.emplace_back(h.Add<garage::NailHole>(garage::NailHole::Settings{.stickerObject = stickerPicture, .hole = mark, .nail = nail}));
    // All six holes start hidden and go to FixWheel as the available ones; which of them appear is
    // not settled here.
    h.SetActive(false);
  }
  auto& wheelArmature = closeUp.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
  auto& fixWheel = closeUp.Add<garage::FixWheel>(garage::FixWheel::Settings{.armature = wheelArmature, .availableNails = std::move(holes), .tyre = wheel});
  closeUp.SetActive(false);
  return fixWheel;
}

// The pliers, held by the finger, and the nail they pull out flying to the bin.
garage::Pliers& AddPliers(Scene& s) {
  Object& pliersObject = s.Create("Pliers");
  pliersObject.transform().SetLocalScale(kCloseUpScale);
  auto& pliersPicture = Picture(pliersObject, "garage/pliers_closed", "Foreground", 10);
  pliersObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {3.0f, 1.5f}, .isTrigger = true});
  // The jaws have a small trigger of their own at the tip, about 0.82 world units from the pliers'
  // origin, so touching a nail is told apart from touching the larger box on the pliers.
  Object& jaws = Child(pliersObject, "Jaws", {kPliersTip, 0.0f});
  jaws.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
  // A root object, not a child of the pliers, so its flight is not dragged along by the finger
  // that moves them.
  Object& flyingNail = s.Create("Flying Nail");
  flyingNail.transform().SetLocalScale(kCloseUpScale);
  Picture(flyingNail, "garage/item_nail", "Foreground", 11);
  flyingNail.SetActive(false);
  auto& detect = jaws.Add<garage::PliersNailDetect>(garage::PliersNailDetect::Settings{.nailForAnimation = flyingNail});
  using PS = garage::Pliers::PliersState;
  // Each state swaps the one renderer's picture. The pliers were created with the closed picture,
  // so what is drawn before any state change matches Closed.
  auto& pliers = pliersObject.Add<garage::Pliers>(garage::Pliers::Settings{
      .pliersSpriteRenderer = pliersPicture,
      .pliersNailDetect = detect,
      .pliersStates = {{PS::Ready, "garage/pliers_open"}, {PS::Closed, "garage/pliers_closed"}, {PS::TakeNail, "garage/pliers_holding"}}});
  pliersObject.SetActive(false);
  return pliers;
}

// The pump, rolling in from the right.
garage::Bumbler& AddPump(Scene& s, Kit& kit) {
  Object& pumpObject = s.Create("Pump");
  pumpObject.transform().SetPosition({4.6f, -3.4f, 0.0f});
  // Works out at about 0.84, a fifth larger than the rest of the close-up. The collider's size is
  // in local units and shrinks too, from 2.6 by 4.0 to roughly 2.2 by 3.4.
  pumpObject.transform().SetLocalScale(kCloseUpScale * 1.2f);
  Picture(pumpObject, "garage/tool_tyre_pump", "Props", 20);
  pumpObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.6f, 4.0f}, .offset = {0.3f, 1.9f}, .isTrigger = true});
  // Child of the pump, so a hint placed on it follows the pump while it moves.
  Object& pumpHandle = Child(pumpObject, "Handle", {0.0f, 3.6f});
  // Kept apart from the pump: as its child the finish point would move along with it and could not
  // be reached. It shares the pump's height, so the exit is level.
  Object& pumpGone = s.Create("Pump Gone");
  pumpGone.transform().SetPosition({kOffRight, -3.4f, 0});
  auto& pumpArmature = pumpObject.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
  auto& pump = pumpObject.Add<garage::Bumbler>(garage::Bumbler::Settings{.armature = pumpArmature,
                                                                         .finishPoint = pumpGone,
                                                                         .pointerHelper = *kit.helper,
                                                                         .pointerPositioner = pumpHandle});
  pumpObject.SetActive(false);
  return pump;
}

// The side list: a hand offering the pliers, then the stickers.
garage::WheelFixUI& AddStickerList(Kit& kit) {
  Object& ui = kit.canvas->object();
  auto& listRoot = engine::MakeRect(ui, "Sticker List");
  listRoot.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  listRoot.SetPivot({1.0f, 0.5f});
  listRoot.SetSizeDelta({220.0f, 760.0f});
  // The panel hangs from the middle of the right edge by its own right side, so an x offset equal
  // to its 220 width puts it wholly past the edge. The y offset lifts it by its full height as
  // well. Change the width and this offset together.
  listRoot.SetAnchoredPosition({220.0f, 760.0f});
  auto& listGroup = listRoot.object().Add<engine::CanvasGroup>();
  listGroup.SetAlpha(0.0f);
  engine::MakePanel(listRoot.object(), "ui/panel_popup", {220.0f, 760.0f}, "Backing");
  auto& scroll = engine::MakeScrollView(listRoot.object(), {200.0f, 720.0f});
  auto& scrollGroup = scroll.object().Add<engine::CanvasGroup>();
  std::vector<Ref<garage::FixButtonUI>> items;
  for (int i = 0; i < kStickerCount; ++i) {
    // Alternates the two patches: stickers 1 and 3 are plain, 2 and 4 have the star.
    auto& item = engine::MakeImage(scroll.content()->object(), i % 2 ? "garage/item_tyre_patch_star" : "garage/item_tyre_patch",
                                   "Sticker " + std::to_string(i + 1));
    item.rect().SetSizeDelta({150.0f, 150.0f});
    // Tops out at -100 and steps down 170, giving -100, -270, -440 and -610; the 150-high pictures
    // are left with a gap of 20.
    item.rect().CentreOn(engine::Anchor::Top, {0.0f, -100.0f - 170.0f * static_cast<float>(i)});
    items.emplace_back(item.object().Add<garage::FixButtonUI>());
  }
  // Attached to the canvas, not to the list, so the hand can slide in while the list is still
  // away.
  auto& hand = engine::MakeRect(ui, "Pliers Hand");
  hand.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  hand.SetPivot({1.0f, 0.0f});
  hand.SetSizeDelta({360.0f, 240.0f});
  // Hung by its bottom right corner, so 360 to the right, its own width, hides it beyond the edge,
  // 60 above the bottom.
  hand.SetAnchoredPosition({360.0f, 60.0f});
  auto& pliersImage = engine::MakeImage(hand.object(), "garage/hand_with_pliers", "Pliers Button");
  pliersImage.rect().SetSizeDelta({312.0f, 160.0f});
  auto& pliersButton = pliersImage.object().Add<garage::FixButtonUI>();
  // The picture is there from the start but its button is off, so it has to be enabled before it
  // can be used.
  pliersButton.SetEnabled(false);
  return listRoot.object().Add<garage::WheelFixUI>(
      garage::FixUIBase::Settings{.canvasGroup = listGroup,
                                  .scrollRectCanvasGroup = scrollGroup,
                                  .scrollRect = scroll,
                                  .panelRect = listRoot,
                                  .fixButtons = std::move(items),
                                  .coinFrame = *kit.coinFrame},
      garage::WheelFixUI::Parts{.handWithPliers = hand, .pliersButton = pliersButton, .pointerHelper = *kit.helper});
}

// The tyre close-up and its tools: the big wheel with its holes, the pliers, the pump, the side
// list and the sticker the finger carries from it.
garage::WheelRepair& AddTyreCloseUp(Scene& s, Kit& kit) {
  // These four come first because WheelRepair takes references to them all in its settings.
  auto& fixWheel = AddBigWheel(s);
  auto& pliers = AddPliers(s);
  auto& pump = AddPump(s, kit);
  auto& fixUi = AddStickerList(kit);

  Object& stickerObject = s.Create("Sticker In Hand");
  stickerObject.transform().SetLocalScale(kCloseUpScale * 1.4f);
  auto& stickerPicture = Picture(stickerObject, "garage/item_tyre_patch", "Foreground", 12);
  stickerObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
  Object& repairObject = s.Create("Tyre Repair");
  // The sticker and the repair refer to each other. The repair is made first without a sticker,
  // the sticker is then made with the repair in its settings, and SetSticker closes the loop;
  // leave that call out and the repair has no sticker to hand out.
  auto& repair = repairObject.Add<garage::WheelRepair>(garage::WheelRepair::Settings{
      .fixWheel = fixWheel, .wheelFixUI = fixUi, .pliers = pliers, .bumbler = pump});
  auto& sticker = stickerObject.Add<garage::WheelSticker>(garage::WheelSticker::Settings{.spriteRenderer = stickerPicture, .wheelRepair = repair});
  stickerObject.SetActive(false);
  repair.SetSticker(sticker);
  return repair;
}

// Creates the jack, the wheel changer and the tyre close-up, then gathers them in TorvikGameplay.
// The cars object is shared by all four stations as the parent for their cars.
garage::TorvikGameplay& AddWheelStation(Scene& s, Kit& kit, Object& cars) {
  Object& station = s.Create("Wheel Station");
  Object& jackObject = s.Create("Jack");
  jackObject.transform().SetPosition({kOffLeft, kLift.y, 0});
  Picture(jackObject, "garage/tool_jack_lowered", "Props", 25);
  Object& lever = Child(jackObject, "Lever", {1.52f, 0.85f});
  Picture(Child(lever, "Picture", {0.0f, 0.0f}), "garage/jack_handle", "Props", 26);
  // Sits at the lever's own spot but beside it in the tree, so the touch box keeps still while the
  // lever picture turns.
  Object& handObject = Child(jackObject, "Handle", {1.52f, 0.85f});
  handObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.4f, 1.8f}, .offset = {0.2f, 0.0f}, .isTrigger = true});
  auto& hand = handObject.Add<garage::JackHand>();
  // Gives the helper's pointer a place to aim at; as a child of the jack it is right wherever the
  // jack has rolled to.
  Object& hint = Child(jackObject, "Hint Spot", {1.6f, 1.2f});
  auto& arm = jackObject.Add<garage::JackArm>(garage::JackArm::Settings{.jackHand = hand, .jackArm = lever});
  auto& jackArmature = jackObject.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
  auto& jack = jackObject.Add<garage::JackController>(garage::JackController::Settings{
      .armature = jackArmature, .jackArm = arm, .jackHand = hand, .pointer = *kit.helper, .pointerPositioner = hint});
  jackObject.SetActive(false);
  auto& changer = station.Add<garage::WheelChanger>();
  auto& repair = AddTyreCloseUp(s, kit);
  Object& left = s.Create("Car Comes From");
  left.transform().SetPosition({kOffLeft, kLift.y, 0});
  Object& centre = s.Create("Car Stops At");
  centre.transform().SetPosition({kLift.x, kLift.y, 0});
  Object& out = s.Create("Car Leaves To");
  out.transform().SetPosition({kOffRight, kLift.y, 0});
  return station.Add<garage::TorvikGameplay>(
      garage::Gameplay::Settings{.characterTemplate = FriendTemplate("torvik"),
                                 .carParent = cars,
                                 .leftPoint = left,
                                 .centerPoint = centre,
                                 .outPoint = out,
                                 .pointerHelper = *kit.helper},
      garage::TorvikGameplay::Parts{.jackController = jack, .wheelChanger = changer, .wheelRepair = repair});
}

// Jelvy's station; the friend who waits is whoever plays it.
garage::JelvyGarageGameplay& AddBodyStation(Scene& s, Kit& kit, Object& cars) {
  // Same three positions as the wheel station's markers, but separate objects, so neither station
  // depends on the other's.
  Object& left = s.Create("Body Car Comes From");
  left.transform().SetPosition({kOffLeft, kLift.y, 0});
  Object& centre = s.Create("Body Car Stops At");
  centre.transform().SetPosition({kLift.x, kLift.y, 0});
  Object& out = s.Create("Body Car Leaves To");
  out.transform().SetPosition({kOffRight, kLift.y, 0});
  return garage::BuildBodyStation(s, garage::Gameplay::Settings{.characterTemplate = FriendTemplate("jelvy"),
                                                                .carParent = cars,
                                                                .leftPoint = left,
                                                                .centerPoint = centre,
                                                                .outPoint = out,
                                                                .pointerHelper = *kit.helper});
}

// The first string is the name the game code asks for, the second the clip to play. The names have
// to match the callers letter for letter, odd spellings included. Several names may share a clip,
// as WrongCablePut and Incorrect do with oops.
std::vector<foundation::NamedSound> GarageSounds() {
  return {{"background", {"room"}},           {"CarComing", {"car_arrive"}},          {"OpenGarage", {"garage_door_up"}},
          {"ClosegGarage", {"garage_door_down"}}, {"GassCharging", {"pedal_pump"}},     {"Correct", {"right_chime"}},
          {"PuttingNewStuff", {"part_click"}}, {"JackComing", {"jack_roll"}},          {"JackPress", {"jack_pump"}},
          {"InflatingTire", {"tyre_inflate"}}, {"WheelDrift", {"tyre_roll"}},          {"RemovingNails", {"nail_pull"}},
          {"NailsToGarbage", {"nails_bin"}},   {"Puzzle", {"click"}},                  {"Lamp", {"wink"}},
          {"ConnectedCablesRight", {"cable_connect"}}, {"WrongCablePut", {"oops"}},    {"ButtriesElectricity", {"battery_hum"}},
          {"ItemPlaced", {"part_click"}},      {"RemovingObject", {"bin_drop"}},       {"Spraying", {"spray"}},
          {"Incorrect", {"oops"}},             {"EngineStartUp", {"engine_start"}},    {"OilPouring", {"oil_pour"}}};
}

// Kept out of the main table: this list goes to a SoundController that only the installer is
// given.
std::vector<foundation::NamedSound> WorkshopBank() {
  return {{"BouncingTire", {"tyre_bounce"}},       {"UnscrewingBolt", {"bolt_unscrew"}}, {"BoltFalls", {"bolt_fall"}},
          {"FlatTireLeaves", {"flat_tyre_roll"}}, {"PuttingSticker", {"sticker_pat"}}, {"TakingPicture", {"camera_shutter"}}};
}

}  // namespace

// The order of the steps matters. The kit supplies the canvas, helper and coin frame that later
// steps dereference, the installers come before the stations, and the game comes after everything
// named in its Parts.
void BuildGarage(Scene& s) {
  engine::Camera& camera = AddCamera(s, 0.0f, engine::Color::Hex(0xF6E3C8));
  Object& back = s.Create("Backdrop");
  back.transform().SetPosition({0.0f, kFloorY, 1.0f});
  auto& backdrop = Picture(back, "garage/bg_workshop", "Background", 0);
  // One component on the backdrop, shared by the battery station and the game, so both act on the
  // same workshop picture.
  auto& garageScene = back.Add<garage::GarageScene>(garage::GarageScene::Settings{.spriteRenderer = backdrop});

  s.Create("Sound Table").Add<foundation::SoundRepositroy>(foundation::SoundRepositroy::Settings{.sounds = GarageSounds()});
  auto& bank = s.Create("Workshop Sounds").Add<foundation::SoundController>(foundation::SoundController::Settings{.sounds = WorkshopBank()});

  Kit kit = minigames::AddKit(s, "Garage");
  auto& door = AddDoor(s);
  Object& binObject = s.Create("Bin");
  binObject.transform().SetPosition({-4.6f, -3.6f, 0});
  binObject.transform().SetLocalScale(0.9f);
  auto& binPicture = Picture(binObject, "garage/item_bin", "Props", 30);
  // Raised by 1.9 so the trigger covers the upper part, not the foot: 1.2 to 2.6 in local units,
  // or about 1.1 to 2.3 above the bin's position after the 0.9 scale.
  binObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.0f, 1.4f}, .offset = {0.0f, 1.9f}, .isTrigger = true});
  auto& bin = binObject.Add<garage::TrashBin>(garage::TrashBin::Settings{.spriteRenderer = binPicture, .openState = "garage/item_bin_open"});
  binObject.SetActive(false);

  Object& panelObject = kit.canvas->object().CreateChild("Parts Strip");
  panelObject.Add<engine::RectTransform>().Stretch();
  auto& panel = panelObject.Add<garage::Panel>();
  panelObject.SetActive(false);

  s.Create("Installer").Add<garage::GarageInstaller>(
      *kit.coinFrame, garage::GarageInstaller::Parts{.garageDoor = door, .pointerHelper = *kit.helper, .trashBin = bin, .panel = panel, .soundController = bank});
  // This object holds the lists of car builders, for the repair cars and for the dressing-up bay.
  // The cars themselves are parented to Car Park, made next.
  s.Create("Cars").Add<garage::GarageCarInstaller>(CarRows(), garage::MakeCustomizationCarsList());

  Object& cars = s.Create("Car Park");
  auto& wheelStation = AddWheelStation(s, kit, cars);
  // The wiring takes plain pointers and points, where the wheel and body stations take marker
  // objects. The values match theirs, so a car follows the same path at any station.
  auto& engineStation = AddEngineStation(s, EngineStationWiring{.ui = &kit.canvas->object(),
                                                                .coinFrame = kit.coinFrame,
                                                                .helper = kit.helper,
                                                                .cars = &cars,
                                                                .carComesFrom = {kOffLeft, kLift.y},
                                                                .carStopsAt = kLift,
                                                                .carLeavesTo = {kOffRight, kLift.y}});
  auto& bodyStation = AddBodyStation(s, kit, cars);
  auto& batteryStation = AddBatteryStation(s, BatteryStationWiring{.helper = kit.helper,
                                                                  .cars = &cars,
                                                                  .garageScene = &garageScene,
                                                                  .carComesFrom = {kOffLeft, kLift.y},
                                                                  .carStopsAt = kLift,
                                                                  .carLeavesTo = {kOffRight, kLift.y}});
  auto& coins = AddCoinCollection(s, kit);

  // After the coins the door comes up on the dressing-up bay, and the photo follows.
  garage::CustomizationWiring bayWiring{.canvas = kit.canvas->object(), .camera = camera};
  // The hook is called after this function has returned, so it keeps its own copy of the Ref
  // instead of capturing the local reference.
  Ref<garage::GarageDoor> doorRef = door;
  bayWiring.hooks.hideDoor = [doorRef](std::function<void()> done) { doorRef->Hide(std::move(done)); };
  // Goes through the class, not an instance, because the Garage object is only created further
  // down.
  bayWiring.hooks.playSound = [](const std::string& name) { garage::Garage::PlaySound(name); };
  // Takes the wiring by move, so the hooks must be set before this line and bayWiring is spent
  // after it.
  auto& bay = garage::AddCustomizationScene(s, s.Create("Bay"), std::move(bayWiring));

  auto& game = s.Create("Garage").Add<garage::Garage>(
      minigames::MiniGame::Settings{.gameName = foundation::BuildingName::Garage},
      garage::Garage::Parts{.resultView = *kit.result,
                            .coinFrame = *kit.coinFrame,
                            .customizationScene = bay,
                            .jelvyGameplay = bodyStation,
                            .dunmoGameplay = batteryStation,
                            .torvikGameplay = wheelStation,
                            .dabbitGameplay = engineStation,
                            .collectCoins = coins,
                            .exitPopup = kit.gameView->exitPopup(),
                            .gameView = *kit.gameView,
                            .garageScene = garageScene,
                            .progressBar = *kit.bar});
  // Completes the two-way links: the game was built with references to the stations, and now each
  // station gets the game. These calls cannot move up, since there is no game to pass before this
  // point.
  wheelStation.SetGarage(game);
  BindEngineStation(engineStation, game);
  bodyStation.SetGarage(game);
  batteryStation.SetGarage(game);
}

// Passes the build functions without calling them, so no scene object is made here.
void RegisterScenes(engine::Engine& e) {
  e.RegisterScene(kGarageScene, BuildGarage);
  e.RegisterScene(kDabbitRaceScene, BuildDabbitRace);
}

}  // namespace garage
