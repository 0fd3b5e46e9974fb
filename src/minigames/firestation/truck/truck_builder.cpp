/*
 * Builds the truck rescue in code: the street, its burning buildings, both trucks and the
 * component that runs them. `AddExtinctionFire` is the way in, and it makes just the hint hand and
 * an inactive object holding the `Street` template. The street itself comes into being when
 * `ExtinctionFire` instantiates that template. Inside it the small helpers each add one part and
 * return a reference, which the caller puts into the settings of the next larger part, so parts
 * have to be built from the inside out.
 */
#include "minigames/firestation/truck/truck_builder.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "minigames/firestation/fires/extintion_trigger.h"
#include "minigames/firestation/fires/fire.h"
#include "minigames/firestation/fires/fire_pump.h"
#include "minigames/firestation/fires/hose.h"
#include "minigames/firestation/fires/trapped_character.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"
#include "minigames/firestation/runner/art.h"
#include "minigames/firestation/runner/runner_builder.h"
#include "minigames/firestation/runner/track.h"
#include "minigames/firestation/truck/extinction_fire.h"
#include "minigames/firestation/truck/fire_car.h"
#include "minigames/framework/helper.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/result_view.h"
#include "town/interactions/interaction_parts.h"

namespace firestation {
namespace {

using engine::Object;
using foundation::CharactersName;

// The street is laid out from where the runner's camera comes to rest; the first building stands
// in that view, the truck rolls in from its left edge.
constexpr float kGround = -4.2f;
// The first building stands at `kFinishViewX` + 2.2, so the truck starts 16.2 units to its left.
constexpr float kTruckStart = kFinishViewX - 14.0f;
constexpr float kTruckScale = 0.55f;
constexpr float kTruckSpeed = 5.0f;
constexpr float kBuildingGap = 15.0f;
// Near enough the middle of the view to stand whole on a 4:3 screen: the camera rests a little
// short of the finish view, where the vehicle touched the flag.
constexpr float kFirstBuilding = kFinishViewX + 2.2f;
constexpr float kLookScale = 0.42f;
// Height of a progress bar above its fire's own point: a fire at (1.4, 2.4) has its bar at (1.4,
// 3.8).
constexpr float kBarLift = 1.4f;
constexpr float kStreetLength = 80.0f;
// Measured from the truck's foot in world units, unlike the places multiplied by `kTruckScale`,
// which are in the units of the truck's drawing.
constexpr glm::vec2 kPumpOnDeck{0.6f, 1.3f};
constexpr float kPumpScale = 0.45f;
// The hose mounting's arm, from its foot to where it holds the nozzle (in the truck's drawing).
constexpr float kMountHeight = 0.88f;
// The loose pipe lies to the right of the pump, a short drag from its connector.
constexpr glm::vec2 kPipeRest{1.2f, 0.3f};
// Window sills on the building picture, in world units from its foot.
constexpr glm::vec2 kWindowLow{-1.4f, 2.5f};
constexpr glm::vec2 kWindowHigh{1.4f, 4.9f};
// Fires burn in the windows nobody stands in.
constexpr glm::vec2 kFireLowRight{1.4f, 2.4f};
constexpr glm::vec2 kFireHighRight{1.4f, 4.8f};
constexpr glm::vec2 kFireHighLeft{-1.4f, 4.8f};

// Gives the drag code a way to find what lies under a screen point. It returns the object of each
// collider there, so several may come back when they overlap, and none when the scene has no main
// camera.
minigames::InteractableElement::WorldRaycaster WorldPicker() {
  return [](glm::vec2 screen) {
    std::vector<engine::Ref<Object>> found;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return found;
    // The depth handed over is the camera's distance from the plane z = 0, where the colliders are
    // looked up: a camera at z = -10 gives 10.
    glm::vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    for (engine::Collider* c : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
      if (c) found.emplace_back(c->object());
    }
    return found;
  };
}

// Adds a trigger box, which reports overlaps without pushing anything. The offset moves the box's
// centre, not its edge.
engine::BoxCollider2D& Box(Object& o, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = true});
}

std::vector<TrappedLook> Looks() {
  std::vector<TrappedLook> looks;
  // The loop takes in `Zindle`, so it covers the whole list only as long as that is the last name;
  // one added behind it would get no look.
  for (int i = 0; i <= static_cast<int>(CharactersName::Zindle); ++i) {
    auto who = static_cast<CharactersName>(i);
    if (who == CharactersName::ToChange) continue;
    std::string name(foundation::Name(who));
    std::string rig = name;
    // The rig is asked for in small letters, "Torvik" as "torvik", while the look keeps the name
    // as written. The character is taken as unsigned because `std::tolower` isn't defined for
    // negative values.
    std::transform(rig.begin(), rig.end(), rig.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The rig's name is captured by value, since the template runs long after this loop's strings
    // are gone.
    looks.push_back({name, [rig](Object& root) {
                       root.transform().SetLocalScale(kLookScale);
                       root.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = rig, .sortingLayer = "Characters"});
                       root.Add<engine::Animator>(engine::Animator::Settings{.controller = "rescued"});
                     }});
  }
  return looks;
}

Fire& AddFire(Object& building, glm::vec2 at, int order) {
  Object& o = art::Child(building, "Fire", at);
  // The remainder walks through three flame pictures: orders 0, 1 and 2 give pictures 1, 2 and 3,
  // and order 3 starts again at 1.
  auto& flame = art::Sprite(o, "Flame", "firestation/fs_flame_" + std::to_string(1 + order % 3), "Effects", order, {0.0f, -0.6f}, 0.8f);
  Box(o, {1.6f, 2.0f}, {0.0f, 0.4f});
  // The bar is a child of the building and not of the fire, so its place is worked out from the
  // building's foot.
  engine::Image& fill = town::AddProgressBar(building, {at.x, at.y + kBarLift});
  return o.Add<Fire>(Fire::Settings{.progress = fill, .flame = flame, .smoke = {}});
}

NotSaveCharacterInFire& AddTrapped(Object& building, glm::vec2 window, int level, float toTruck) {
  Object& o = art::Child(building, "Trapped", window);
  // The group sorts all the friend's sprites as one, so its parts can't mix with those of a
  // neighbour on the same layer.
  o.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Characters", .sortingOrder = 0});
  // Lifting the box by half its height stands it on the sill, reaching from 0 to 1.6 above the
  // friend's feet.
  Box(o, {1.3f, 1.6f}, {0.0f, 0.8f});
  return o.Add<NotSaveCharacterInFire>(
      NotSaveCharacterInFire::Settings{.level = level, .ladderOffsetPosX = toTruck, .savePosY = 0.3f, .ladderLayer = 0});
}

// What differs from one building to the next: the picture's name without its folder, the places of
// the fires, and each friend's window with the ladder level that reaches it.
struct BuildingPlan {
  const char* look;
  std::vector<glm::vec2> fires;
  std::vector<std::pair<glm::vec2, int>> windows;
};

ExtintionTrigger& AddBuilding(Object& street, float x, const BuildingPlan& plan) {
  Object& b = art::Child(street, "Building", {x, kGround});
  art::Sprite(b, "Picture", std::string("firestation/") + plan.look, "Buildings", 0);
  // The trigger is a narrow strip ahead of the building, from 4.9 to 4.3 units left of its middle,
  // so a truck coming from the left meets it before it reaches the house. It spans from 1 below
  // the foot to 5 above.
  Box(b, {0.6f, 6.0f}, {-4.6f, 2.0f});
  std::vector<engine::Ref<Fire>> fires;
  int n = 0;
  // The running number gives each fire of a building its own sorting order and the next flame
  // picture.
  for (glm::vec2 f : plan.fires) fires.emplace_back(AddFire(b, f, n++));
  std::vector<engine::Ref<NotSaveCharacterInFire>> trapped;
  for (auto& [window, level] : plan.windows) trapped.emplace_back(AddTrapped(b, window, level, -1.2f));
  return b.Add<ExtintionTrigger>(ExtintionTrigger::Settings{.fires = std::move(fires), .notSaveCharacters = std::move(trapped), .xCarOffset = 5.5f});
}

// Builds the hose with its water and returns it switched off. Its hidden height is one unit below
// `at`, and `TruckBody` works out the same height for the fold from `hoseY`, so both must be given
// the same height for one truck.
Hose& AddHose(Object& truck, glm::vec2 at) {
  Object& o = art::Child(truck, "Hose", at);
  art::Sprite(o, "Nozzle", "firestation/fs_hose_nozzle", "Props", 20, {0.0f, 0.0f}, kTruckScale);
  Object& water = art::Child(o, "Water", {0.5f, 0.1f});
  water.SetTag("Water");
  // The jet points 28 degrees upward, and its box turns with it because both hang on this object.
  // Along the jet the box reaches from 0.5 behind the nozzle end to 6.1 ahead.
  water.transform().SetLocalRotation(glm::angleAxis(glm::radians(28.0f), glm::vec3(0, 0, 1)));
  art::Sprite(water, "Jet", "firestation/fs_water_jet", "Effects", 10);
  // The water starts at the nozzle, so a nozzle carried onto a fire puts it out as well as a jet aimed at it.
  Box(water, {6.6f, 0.8f}, {2.8f, 0.0f});
  water.SetActive(false);
  Box(o, {1.4f, 1.0f});
  auto& hose = o.Add<Hose>(minigames::InteractableElement::Settings{.interactableType = minigames::InteractableElement::InteractableType::Drop},
                           Hose::Parts{.hoseHidePos = at.y - 1.0f, .hoseArmature = {}, .water = water, .lockHose = false});
  o.SetActive(false);
  return hose;
}

/// The truck's body, drawn by its rig and moved by the trucks' clips: its wheels turn as it
/// drives, it rocks as it stops, Torvik's ladder rises and Jelvy's air bag squashes.
FireCar::Settings TruckBody(Object& truck, const char* rig, float hoseY) {
  // Only this child is scaled, the truck itself isn't, so places read off the drawing are
  // multiplied by hand: the driver's seat at 3.0 in the drawing lies 1.65 from the truck's middle.
  // The returned settings have no hose yet; the caller adds it.
  Object& body = art::Child(truck, "Body", {0.0f, 0.0f}, kTruckScale);
  body.Add<engine::Rig>(engine::Rig::Settings{.rig = rig, .sortingLayer = "Props", .order = 10});
  auto& armature = body.Add<engine::Armature>(engine::Armature::Settings{.clips = "fire_truck"});
  Object& dialog = art::Child(truck, "Dialog", {3.0f * kTruckScale, 5.6f * kTruckScale});
  art::Sprite(dialog, "Bubble", "firestation/fs_dialog_bubble", "Effects", 30);
  dialog.SetActive(false);
  Box(truck, {4.6f, 1.0f}, {0.0f, 0.5f});
  Object& seat = art::Child(truck, "Driver", {3.0f * kTruckScale, 2.2f * kTruckScale});
  return FireCar::Settings{
      .speed = kTruckSpeed, .carArmature = armature, .dialogView = dialog, .characterPositioner = seat, .hoseHidePos = hoseY - 1.0f};
}

void TorvikTruck(Object& truck) {
  truck.transform().SetLocalPosition({kTruckStart, kGround, 0.0f});
  // In the truck's own space this is (0.33, 1.08). The mounting's foot is set 0.88 × 0.55 = 0.48
  // lower, at about 0.59, so that the top of its raised arm comes out at the nozzle.
  const glm::vec2 nozzle{0.6f * kTruckScale, 1.96f * kTruckScale};
  FireCar::Settings s = TruckBody(truck, "ladder_truck", nozzle.y);
  // The hose's mounting lies along the side and turns up to hold the nozzle at its top.
  Object& mount = art::Child(truck, "Hose Mount", {nozzle.x, nozzle.y - kMountHeight * kTruckScale}, kTruckScale);
  mount.Add<engine::Rig>(engine::Rig::Settings{.rig = "hose_mount", .sortingLayer = "Props", .order = 11});
  auto& mountArmature = mount.Add<engine::Armature>(engine::Armature::Settings{.clips = "hose_mount"});
  // The hose has to be put into the settings before they are moved into the truck on the next
  // line.
  s.hose = AddHose(truck, nozzle);
  truck.Add<TorvikFireCar>(std::move(s), mountArmature);
  // Both trucks are built switched off; `StartMove` switches on the one chosen for the character,
  // so the other is never seen on the road.
  truck.SetActive(false);
}

void JelvyTruck(Object& truck) {
  truck.transform().SetLocalPosition({kTruckStart, kGround, 0.0f});
  FireCar::Settings s = TruckBody(truck, "pump_truck", 2.2f * kTruckScale);
  Hose& hose = AddHose(truck, {1.1f * kTruckScale, 2.2f * kTruckScale});
  hose.UnlockHose();
  s.hose = hose;
  // The bag's picture is the rig's; this is where a jumping friend meets it.
  Object& bag = art::Child(truck, "Air Bag", {-1.7f * kTruckScale, 2.7f * kTruckScale});
  // The box floats a little above the bag's own point, from about 1.69 to 2.09 above the truck's
  // foot, and it is just a trigger, so a friend falls through it and sets off the landing.
  Box(bag, {2.6f, 0.4f}, {0.0f, 0.4f});
  auto& airBag = bag.Add<JelvyCarTrigger>();

  // The pump rides on the deck, inside the close view the camera takes at the first stop.
  Object& pumpObject = art::Child(truck, "Pump", kPumpOnDeck);
  art::Sprite(pumpObject, "Picture", "firestation/fs_pump", "Props", 13, {0.0f, 0.0f}, kPumpScale);
  // The connector has no picture of its own; its box is what `WorldPicker` can find when the pipe
  // is held over it.
  Object& connector = art::Child(pumpObject, "Connector", glm::vec2{1.3f, 0.92f} * kPumpScale);
  Box(connector, {0.6f, 0.6f});
  Object& valveObject = art::Child(pumpObject, "Valve", glm::vec2{0.24f, 2.62f} * kPumpScale);
  art::Sprite(valveObject, "Picture", "firestation/fs_valve", "Props", 15, {0.0f, 0.0f}, kPumpScale);
  // The box starts disabled, so a search for colliders under the pointer doesn't find the valve
  // until it is enabled.
  Box(valveObject, {0.7f, 0.7f}).SetEnabled(false);
  auto& valve = valveObject.Add<Valve>();
  Object& hand = art::Child(pumpObject, "Hand", glm::vec2{0.5f, 2.3f} * kPumpScale);
  art::Sprite(hand, "Picture", "ui/hand_pointer", "Effects", 40, {0.0f, 0.0f}, 0.5f);
  hand.SetActive(false);
  // The connector lies at (1.3, 0.92) × 0.45, about (0.59, 0.41), and the pipe at (1.2, 0.3), so
  // the drag is roughly 0.63 units. Moving either one changes that distance.
  Object& pipe = art::Child(pumpObject, "Pipe End", kPipeRest);
  art::Sprite(pipe, "Picture", "firestation/fs_pipe_end", "Props", 16, {0.0f, 0.0f}, kPumpScale);
  Box(pipe, {0.8f, 0.7f});
  auto& pipeEnd = pipe.Add<minigames::InteractableElement>(minigames::InteractableElement::Settings{
      .interactableType = minigames::InteractableElement::InteractableType::Drop, .target = connector, .smoothMoveToTarget = true});
  // The pipe and the connector are objects of the world and not of a canvas, so the drag has to
  // search the physics colliders.
  pipeEnd.SetWorldRaycaster(WorldPicker());
  // The pump comes last because its settings refer to the hand, the pipe, the valve and the
  // connector, all of which must exist by then.
  auto& pump = pumpObject.Add<FirePump>(FirePump::Settings{.hand = hand, .interactableElement = pipeEnd, .valve = valve, .targetConnect = connector});
  pumpObject.SetActive(false);

  // Jelvy's hose waits for water from the pump.
  truck.Add<JelvyFireCar>(std::move(s), pump, airBag);
  hose.object().SetActive(false);
  truck.SetActive(false);
}

// Returns a recipe, not a street: nothing is created until the template is run, and each run
// builds a fresh set of buildings and trucks.
engine::Template Street() {
  return [](Object& root) {
    Sky(root, kTruckStart - 10.0f, kStreetLength);
    art::Strip(root, "Hills Far", "town/hills_far", "Far", -10, {kTruckStart - 10.0f, kGround + 1.9f}, kStreetLength, 3.5f);
    art::Strip(root, "Hills Near", "town/hills_near", "Far", -5, {kTruckStart - 10.0f, kGround + 1.8f}, kStreetLength, 2.14f);
    art::Strip(root, "Back Walk", "town/sidewalk_back", "Street", 0, {kTruckStart - 10.0f, kGround + 1.0f}, kStreetLength, 0.8f);
    art::Strip(root, "Road", "town/road", "Street", 1, {kTruckStart - 10.0f, kGround - 0.4f}, kStreetLength, 1.4f);
    art::Strip(root, "Front Walk", "town/sidewalk_front", "Foreground", 0, {kTruckStart - 10.0f, kGround - 1.24f}, kStreetLength, 0.84f);
    Object& street = art::Child(root, "Buildings", {0.0f, 0.0f});
    std::vector<engine::Ref<ExtintionTrigger>> buildings;
    // The friend stands low on the left at level 1, so both fires take the right-hand windows.
    buildings.emplace_back(AddBuilding(street, kFirstBuilding, {"fs_building_mint", {kFireLowRight, kFireHighRight}, {{kWindowLow, 1}}}));
    // The friends stand high on the right at level 2 and low on the left at level 1, which leaves
    // the high left window for the fire. The list handed to the building keeps this order, the
    // upper friend first.
    buildings.emplace_back(AddBuilding(street, kFirstBuilding + kBuildingGap,
                                       {"fs_building_sun", {kFireHighLeft}, {{kWindowHigh, 2}, {kWindowLow, 1}}}));
    Object& torvik = art::Child(root, "Torvik Truck", {0.0f, 0.0f});
    TorvikTruck(torvik);
    Object& jelvy = art::Child(root, "Jelvy Truck", {0.0f, 0.0f});
    JelvyTruck(jelvy);
    Object& finish = art::Child(root, "Finish", {kFirstBuilding + kBuildingGap * 2, kGround});
    art::Sprite(finish, "Flag", "firestation/fs_finish", "Street", 2);
    Box(finish, {0.6f, 6.0f}, {0.0f, 2.0f});
    auto& flag = finish.Add<FinishTrigger>();
    auto& objects = root.Add<ExtinctionFireObjects>();
    // The trucks are fetched by their base class, so `TorvikTruck` and `JelvyTruck` must have
    // added their components before this.
    objects.fireTrack = *torvik.Get<FireCar>();
    objects.fireCar = *jelvy.Get<FireCar>();
    objects.finishTrigger = flag;
    objects.extintionTriggers = std::move(buildings);
  };
}

/// A hand that points at things of the street: it hangs in a canvas laid over the world.
minigames::Helper& StreetHelper(engine::Scene& s) {
  engine::Canvas& canvas = engine::MakeCanvas(s, "Street Hints", engine::Canvas::Settings{.mode = engine::Canvas::Mode::World, .sortingLayer = "Effects"});
  // The scale turns canvas units into world units: 100 on the canvas are 1 in the street, so a
  // hint sized for a screen doesn't cover the houses.
  canvas.transform().SetLocalScale(0.01f);
  return minigames::MakeHelper(canvas.object());
}

}  // namespace

ExtinctionFire& AddExtinctionFire(engine::Scene& s, const TruckParts& parts) {
  // The hand gets a canvas of its own in the scene, outside the rescue's object, so switching that
  // object off doesn't switch off the hand.
  minigames::Helper& pointer = StreetHelper(s);
  Object& root = s.Create("ExtinctionFire");
  // With no `positioner`, `InitFireExtinction` leaves the street where it was instantiated, and
  // the places worked out from `kFinishViewX` hold unchanged.
  auto& rescue = root.Add<ExtinctionFire>(ExtinctionFire::Settings{.extinctionObjects = Street(),
                                                                   .runnerCamera = parts.camera,
                                                                   .heartsSystem = parts.hearts,
                                                                   .resultView = parts.resultView,
                                                                   .notSavedCharPrefs = Looks(),
                                                                   .pointer = pointer,
                                                                   .positioner = {},
                                                                   .firestationRunner = parts.controller,
                                                                   .hoseClip = engine::AudioClip::Load("hose")});
  // The object is handed back switched off and without a street; `StartAction` builds that when
  // the rescue begins.
  root.SetActive(false);
  return rescue;
}

}  // namespace firestation
