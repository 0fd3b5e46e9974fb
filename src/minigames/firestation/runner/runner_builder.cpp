/*
 * Puts the race together in two stages. AddRunner makes the controls, the three spawners and the
 * Runner at once, while roads, vehicles, traffic and pickups are handed over as templates,
 * functions that fill an empty object when one is wanted. The helpers agree through the constants
 * below: the same line gap and middle line place the drawn road rows, the Track's lines and the
 * finish box, so a change there moves them together. The camera has to exist before AddRunner is
 * called, because RunnerParts takes it by reference; that is why AddRunnerCamera is a separate
 * call.
 */
#include "minigames/firestation/runner/runner_builder.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/helpers/bar_slider.h"
#include "minigames/firestation/runner/art.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/firestation/runner/coin.h"
#include "minigames/firestation/runner/generation_element.h"
#include "minigames/firestation/runner/generator.h"
#include "minigames/firestation/runner/road_depth.h"
#include "minigames/firestation/runner/runner.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/firestation/runner/track.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/popup_parts.h"

namespace firestation {
namespace {

using engine::Object;
using foundation::CharactersName;
using Template = engine::Template;

// The three lines lie on three rows of road, one road picture high each.
constexpr float kLineGap = 1.4f;
// With the gap of 1.4 the lines lie at y -1.6, -3.0 and -4.4. AddScenery draws the rows from these
// two numbers and TrackTemplate passes the same two to the Track, which keeps picture and driving
// lines in step.
constexpr float kMiddleLine = -3.0f;
// A road row's foot lies this far below its line, so wheels run along its near lane.
constexpr float kRowBelowLine = 0.4f;
// The 190 units from start to flag plus 60 to spare: the strips begin 20 before the start, at 80,
// and run to 330, so there is still road on both sides of the camera when it stands at 294.5 over
// the finish.
constexpr float kRoadLength = kFinishX - kRoadStartX + 60.0f;
constexpr float kRoadFrom = kRoadStartX - 20.0f;
constexpr float kVehicleSpeed = 7.0f;
constexpr float kVehicleScale = 0.4f;
constexpr float kTrafficScale = 0.8f;
// Every vehicle's bumper is the same low box, so only things on its own line touch it.
constexpr glm::vec2 kBumper{3.0f, 0.7f};
// Both boxes stand on their line and are lower than the 1.4 between lines: the vehicle's reaches
// 0.7 up and this one 0.6. A height of 1.4 or more would touch what drives on the line above.
constexpr glm::vec2 kTrafficBumper{2.3f, 0.6f};

// Coins every 10 units to near the flag; the traffic is all met before the flag (it drives at 4
// against the vehicle's 7); two shields on the way.
constexpr float kCoinStep = 10.0f;
// Seventeen steps of 10 from x 100 end at 270 at the latest, 20 short of the flag.
constexpr float kCoinCount = 17.0f;
constexpr float kTrafficStep = 7.5f;
// A worked case for the farthest car: nine steps of 7.5 from 110 put it at 177.5. If it drives
// ahead at 4 from the start, the vehicle at 7 closes the 77.5 units between them at 3 a second, in
// about 25.8 seconds, and meets it near x 281, before the flag at 290. A longer step, a higher
// count or a slower vehicle uses up those 9 units quickly.
constexpr float kTrafficCount = 9.0f;
constexpr float kTrafficFrom = kRoadStartX + 10.0f;
constexpr float kShieldStep = 60.0f;
constexpr float kShieldCount = 2.0f;
constexpr float kShieldFrom = kRoadStartX + 20.0f;

// The picture helpers give body, wheels and bubble small orders from 0 to 5. Those are meant
// within one group, so that two vehicles which overlap on screen are ordered as wholes instead of
// mixing their parts.
engine::SortingGroup& Group(Object& o) {
  o.Add<RoadDepth>();
  return o.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Props", .sortingOrder = 0});
}

// Half the height as offset puts the foot of the box on the object's origin, which lies on the
// line: a height of 0.7 covers 0 to 0.7 above it.
void Bumper(Object& o, glm::vec2 size) {
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = {0.0f, size.y / 2}, .isTrigger = true});
}

void AddScenery(Object& root) {
  // The road's upper edge, -3.0 + 2.8 - 0.4 = -0.6. The top row has its foot at -2.0 and is 1.4
  // high, so it ends here, and the walk, hills, trees and lamps are placed upwards from this edge.
  const float top = kMiddleLine + kLineGap * 2 - kRowBelowLine;
  art::Strip(root, "Hills Far", "town/hills_far", "Far", -10, {kRoadFrom, top + 0.6f}, kRoadLength, 3.5f);
  art::Strip(root, "Hills Near", "town/hills_near", "Far", -5, {kRoadFrom, top + 0.5f}, kRoadLength, 2.14f);
  art::Strip(root, "Back Walk", "town/sidewalk_back", "Street", 0, {kRoadFrom, top}, kRoadLength, 0.8f);
  for (int row = 0; row < 3; ++row) {
    // Row 0 is the upper line, and the feet come out at -2.0, -3.4 and -4.8. The rows meet without
    // a gap because the strip's height of 1.4 equals kLineGap; changing one without the other
    // opens a gap or an overlap.
    float foot = kMiddleLine + kLineGap * static_cast<float>(1 - row) - kRowBelowLine;
    art::Strip(root, "Road " + std::to_string(row + 1), "town/road", "Street", 1 + row, {kRoadFrom, foot}, kRoadLength, 1.4f);
  }
  float bottom = kMiddleLine - kLineGap - kRowBelowLine;
  art::Strip(root, "Front Walk", "town/sidewalk_front", "Foreground", 0, {kRoadFrom, bottom - 0.84f}, kRoadLength, 0.84f);
  const char* trees[] = {"town/tree_round", "town/tree_tall", "town/bush_round", "town/tree_round", "town/bush_flowers"};
  int n = 0;
  // The position and the counter advance together, from x 84 in steps of 7 while below 330, which
  // makes 36 trees. The remainder by 5 repeats the row of pictures, and a lamp stands midway after
  // trees 1, 4, 7 and so on. Order -1 keeps them behind the back walk, which has order 0 in the
  // same layer.
  for (float x = kRoadFrom + 4.0f; x < kRoadFrom + kRoadLength; x += 7.0f, ++n) {
    art::Sprite(root, "Tree " + std::to_string(n), trees[n % 5], "Street", -1, {x, top + 0.55f});
    if (n % 3 == 1) art::Sprite(root, "Lamp " + std::to_string(n), "town/prop_street_lamp", "Street", -1, {x + 3.5f, top + 0.4f});
  }
}

Template TrackTemplate() {
  return [](Object& root) {
    AddScenery(root);
    Object& flag = art::Child(root, "Finish", {kFinishX, kMiddleLine + kLineGap * 2 - kRowBelowLine + 0.1f});
    flag.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "firestation/fs_finish", .sortingLayer = "Street", .sortingOrder = 0});
    Object& line = art::Child(root, "Finish Line", {kFinishX, kMiddleLine});
    // Centred on the middle line and 5.6 high, the box spans y -5.8 to -0.2 and so crosses the
    // three lines; a vehicle finishes whichever one it is on. The trigger component goes on the
    // same object as the box, where its touch handler is called.
    line.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.6f, kLineGap * 4}, .isTrigger = true});
    auto& finish = line.Add<FinishTrigger>();
    // The finish trigger has to be made first, since the Track takes it in its settings and
    // subscribes to its events at scene start.
    root.Add<Track>(Track::Settings{.turnValue = kLineGap, .startY = kMiddleLine, .finishTrack = finish});
  };
}

/// A fire truck on the road: its body, two wheels on the body's anchors, and a shield round it.
void TruckPicture(Object& root, const std::string& body) {
  // Positions below are in the picture's own units and shrink with its scale of 0.4: a wheel at
  // 2.5 ends up 1.0 from the middle. The bumper sits on the unscaled root, so its size is in road
  // units.
  Object& picture = art::Child(root, "Picture", {0.0f, 0.0f}, kVehicleScale);
  art::Sprite(picture, "Body", "firestation/" + body, "Props", 1);
  if (body == "fs_truck_ladder") {
    art::Sprite(picture, "Ladder", "firestation/fs_ladder_lower", "Props", 0, {-3.0f, 3.0f});
    art::Sprite(picture, "Ladder Top", "firestation/fs_ladder_upper", "Props", 0, {-2.6f, 3.18f});
  }
  art::Sprite(picture, "Wheel Back", "firestation/fs_truck_wheel", "Props", 2, {-2.5f, 0.64f});
  art::Sprite(picture, "Wheel Front", "firestation/fs_truck_wheel", "Props", 2, {2.5f, 0.64f});
}

void HelicopterPicture(Object& root) {
  // The picture is raised by 1.0 but the root and its bumper stay on the line, so the helicopter
  // touches coins and traffic at the same height as the other vehicles.
  Object& picture = art::Child(root, "Picture", {0.0f, 1.0f}, kVehicleScale);
  art::Sprite(picture, "Body", "firestation/fs_helicopter", "Props", 1);
  art::Sprite(picture, "Rotor", "firestation/fs_heli_rotor", "Props", 2, {0.0f, 1.96f});
}

void BoatPicture(Object& root) {
  Object& picture = art::Child(root, "Picture", {0.0f, 0.45f}, kVehicleScale);
  art::Sprite(picture, "Trailer", "firestation/fs_boat_trailer", "Props", 1);
  art::Sprite(picture, "Boat", "firestation/fs_boat", "Props", 0, {0.0f, 1.18f});
  art::Sprite(picture, "Wheel Back", "firestation/fs_trailer_wheel", "Props", 2, {-2.0f, 0.46f});
  art::Sprite(picture, "Wheel Front", "firestation/fs_trailer_wheel", "Props", 2, {1.6f, 0.46f});
}

Template VehicleTemplate(CharactersName who) {
  // The friend is captured by value because the template runs after this function has returned.
  return [who](Object& root) {
    root.transform().SetLocalPosition({kRoadStartX, kMiddleLine, 0.0f});
    Group(root).SetSortingOrder(0);
    switch (who) {
      case CharactersName::Jelvy: TruckPicture(root, "fs_truck_pump"); break;
      case CharactersName::Dunmo: HelicopterPicture(root); break;
      case CharactersName::Dabbit: BoatPicture(root); break;
      // Torvik gets the ladder truck through this branch, and so would a friend without a case of
      // its own.
      default: TruckPicture(root, "fs_truck_ladder"); break;
    }
    Object& shield = art::Child(root, "Shield", {0.0f, 1.0f}, kVehicleScale);
    art::Sprite(shield, "Bubble", "firestation/fs_shield", "Props", 5);
    shield.SetActive(false);
    Bumper(root, kBumper);
    // Dunmo's two lines are further apart, so his step is the track's plus the drop of his middle line.
    float turn = who == CharactersName::Dunmo ? kLineGap + Track::kTwoLineDrop : kLineGap;
    // For Dunmo the step is 1.4 + 0.6 = 2.0, exactly the way from the upper line at -1.6 to the
    // lowered middle line at -3.6 that Track::GetTrackPosition returns for two lines. Both use
    // kTwoLineDrop, so they change together.
    root.Add<CarController>(CarController::Settings{.speed = kVehicleSpeed, .turnValue = turn, .shield = shield});
  };
}

Template Poof() {
  return [](Object& root) {
    art::Sprite(root, "Puff", "firestation/fs_poof", "Effects", 0, {0.0f, 0.6f}, 0.8f);
    root.Add<Destroyer>(0.6f);
  };
}

Template TrafficCar(int model) {
  return [model](Object& root) {
    Group(root);
    std::string car = "town/car_" + std::to_string(model);
    Object& picture = art::Child(root, "Picture", {0.0f, 0.0f}, kTrafficScale);
    auto& body = art::Sprite(picture, "Body", car + "_body", "Props", 1);
    for (const char* wheel : {"wheel_back", "wheel_front"}) {
      // One string serves as anchor name, child name and end of the sprite name. Dividing by the
      // scale cancels the picture's 0.8: an anchor at 1.2 becomes 1.5 here and is drawn at 1.2
      // again. Without such an anchor the wheel lands on the picture's origin.
      glm::vec3 at = body.AnchorPosition(wheel).value_or(glm::vec3(0.0f));
      art::Sprite(picture, wheel, car + "_" + wheel, "Props", 2, {at.x / kTrafficScale, at.y / kTrafficScale});
    }
    Bumper(root, kTrafficBumper);
    root.Add<GenerationElement>(GenerationElement::Settings{.canMove = true, .explosionEffect = Poof(), .typePosition = TypePosition::Random});
  };
}

Template Spark() {
  return [](Object& root) {
    root.transform().SetLocalPosition({-0.3f, 1.9f, 0.0f});
    art::Sprite(root, "Spark", "firestation/fs_firework_spark", "Effects", 0);
    root.Add<Bullet>();
  };
}

Template FireworkCart() {
  return [](Object& root) {
    Group(root);
    art::Sprite(root, "Cart", "firestation/fs_firework_cart", "Props", 1, {0.0f, 0.0f}, kTrafficScale);
    Bumper(root, kTrafficBumper);
    root.Add<Rocket>(GenerationElement::Settings{.canMove = true, .explosionEffect = Poof(), .typePosition = TypePosition::Random}, Spark());
  };
}

Template RoadCoin() {
  return [](Object& root) {
    root.Add<GenerationElement>(GenerationElement::Settings{.canMove = false, .explosionEffect = {}, .typePosition = TypePosition::Random});
    Object& pickup = art::Child(root, "Pickup", {0.0f, 0.8f});
    pickup.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_coin", .sortingLayer = "Props", .sortingOrder = 900});
    // The box covers 0.4 to 1.2 above the line. A vehicle on the same line reaches up to 0.7 and
    // touches it, while one on the line above starts at 1.4, so 0.2 is left before a coin could be
    // taken from the wrong line.
    pickup.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.8f, 0.8f}, .isTrigger = true});
    pickup.Add<Coin>();
  };
}

Template ShieldBooster() {
  return [](Object& root) {
    art::Sprite(root, "Picture", "firestation/fs_shield_pickup", "Props", 900, {0.0f, 0.8f}, 0.6f);
    Bumper(root, {1.0f, 1.0f});
    root.Add<Shield>(GenerationElement::Settings{.canMove = false, .explosionEffect = {}, .typePosition = TypePosition::Random});
  };
}

// One entry for each of four friends, with the track built alike for each and the vehicle and
// traffic chosen by name. A new friend needs an entry here and, for a vehicle other than the
// ladder truck, a case in VehicleTemplate.
std::vector<RunnerObjects> Roads() {
  auto entry = [](CharactersName who, std::vector<Template> traffic) {
    return RunnerObjects{.charactersName = who, .track = TrackTemplate(), .car = VehicleTemplate(who), .obstacles = std::move(traffic)};
  };
  return {entry(CharactersName::Torvik, {TrafficCar(1), TrafficCar(2), FireworkCart()}),
          entry(CharactersName::Jelvy, {TrafficCar(4), TrafficCar(5), FireworkCart()}),
          entry(CharactersName::Dunmo, {TrafficCar(1), TrafficCar(4)}),
          entry(CharactersName::Dabbit, {TrafficCar(2), TrafficCar(5), FireworkCart()})};
}

/// An arrow button turned to point up or down, in a bottom corner.
engine::Button& Arrow(Object& canvas, const char* name, const char* sprite, engine::Anchor corner, glm::vec2 at) {
  engine::Button& b = engine::MakeButton(canvas, sprite, nullptr, name);
  b.rect().CentreOn(corner, at);
  b.transform().SetLocalScale(1.3f);
  b.object().SetActive(false);
  return b;
}

LosePanel& MakeLosePanel(Object& canvas) {
  minigames::PopupParts parts = minigames::MakePopupParts(canvas, "LosePanel", {700.0f, 520.0f});
  Object& window = parts.window.object();
  engine::MakeImage(window, "ui/icon_heart_empty", "Crash").rect().CentreOn(engine::Anchor::Top, {0.0f, -110.0f});
  engine::Image& coin = engine::MakeImage(window, "ui/icon_coin", "Coin");
  coin.rect().CentreOn(engine::Anchor::Centre, {-80.0f, 20.0f});
  coin.transform().SetLocalScale(1.4f);
  engine::RectTransform& amount = engine::MakeRect(window, "Amount");
  amount.CentreOn(engine::Anchor::Centre, {70.0f, 20.0f});
  amount.SetSizeDelta({200.0f, 110.0f});
  engine::Label& text = engine::MakeLabel(amount.object(), "0", {.size = 90.0f, .color = engine::Color::White(), .outline = 7.0f});
  engine::Button& retry = engine::MakeButton(window, "ui/button_restart", nullptr, "Retry");
  retry.rect().CentreOn(engine::Anchor::Bottom, {0.0f, 120.0f});
  auto& panel = parts.root.Add<LosePanel>(LosePanel::Settings{.text = text, .retry = retry});
  parts.root.SetActive(false);
  return panel;
}

Generator& Spawner(engine::Scene& s, const char* name, Generator::Settings settings) {
  return s.Create(name).Add<Generator>(std::move(settings));
}

}  // namespace

RunnerCamera& AddRunnerCamera(Object& cameraObject) {
  // The target is left empty until SetTarget is called. The lead is negated because the camera
  // subtracts its offset: with the vehicle at 290 it stands at 290 + 4.5 = 294.5, which is
  // kFinishViewX.
  return cameraObject.Add<RunnerCamera>(RunnerCamera::Settings{.cameraAspectRatioFitter = {}, .target = {}, .offsetX = -kCameraLead});
}

Runner& AddRunner(engine::Scene& s, const RunnerParts& parts) {
  engine::Button& down = Arrow(parts.canvas, "Down", "firestation/fs_button_lane_down", engine::Anchor::BottomLeft, {170.0f, 170.0f});
  engine::Button& up = Arrow(parts.canvas, "Up", "firestation/fs_button_lane_up", engine::Anchor::BottomRight, {-170.0f, 170.0f});
  engine::Slider& progress = foundation::MakeBarSlider(parts.canvas, 640.0f, "Progress");
  progress.rect().CentreOn(engine::Anchor::Bottom, {0.0f, 70.0f});
  progress.SetValueWithoutNotify(0.0f);
  // The bar only shows how far the road goes; nothing on it answers a finger.
  for (auto* image : progress.object().GetAllInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  progress.object().SetActive(false);

  Generator& coins = Spawner(s, "Road Coins", {.startPosX = kRoadStartX, .step = kCoinStep, .count = kCoinCount, .objects = {RoadCoin()}});
  // The traffic spawner starts without templates, unlike the coins and boosters, because its
  // traffic depends on the friend and is kept in the obstacles of each road.
  auto& traffic = s.Create("Traffic").Add<CarGenerator>(Generator::Settings{.startPosX = kTrafficFrom, .step = kTrafficStep, .count = kTrafficCount, .objects = {}});
  Generator& boosters = Spawner(s, "Boosters", {.startPosX = kShieldFrom, .step = kShieldStep, .count = kShieldCount, .objects = {ShieldBooster()}});

  Object& root = s.Create("Runner");
  // The settings name the arrows by their corner, so left takes the Down arrow and right the Up
  // arrow. The fields must also stay in the order in which Settings declares them, as designated
  // initializers require.
  return root.Add<Runner>(Runner::Settings{.left = down,
                                           .right = up,
                                           .progress = progress,
                                           .runnerCamera = parts.camera,
                                           .coinFrame = parts.coinFrame,
                                           .coinGenerator = coins,
                                           .carGenerator = traffic,
                                           .boostersGenerator = boosters,
                                           .background = engine::AudioClip::Load("fire_runner"),
                                           .coinsCollect = engine::AudioClip::Load("coin_pickup"),
                                           .losePanel = MakeLosePanel(parts.canvas),
                                           .runnerObjects = Roads(),
                                           .pointerHelper = parts.pointer});
}

}  // namespace firestation
