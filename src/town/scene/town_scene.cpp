#include "town/scene/town_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/scene/fortune_wheel_scene.h"
#include "foundation/scene/scene_pieces.h"
#include "town/scene/sky_motion.h"
#include "town/scene/street_backdrop.h"
#include "town/scene/town_rewards.h"
#include "town/street/street_character_creator.h"
#include "characters/navigator/character_navigator.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/navigator/navigator_panel.h"
#include "characters/tasks/tasks_manager.h"
#include "foundation/catalogues/buildings_repository.h"
#include "economy/calendar/calendar_view.h"
#include "economy/calendar/post_office.h"
#include "economy/shop/shop_pop_up.h"
#include "economy/shop/shop_screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"
#include "town/buildings/apartment_building.h"
#include "town/buildings/buildings_controller.h"
#include "town/buildings/ferris_wheel.h"
#include "town/buildings/game_building.h"
#include "town/buildings/new_apartment_building.h"
#include "characters/camera/camera_controller.h"
#include "town/hud/hud.h"
#include "town/hud/choosing_pop_up.h"
#include "town/hud/town_hud.h"
#include "town/interactions/building_interaction.h"
#include "characters/interactions/interaction.h"
#include "town/interactions/interaction_builders.h"
#include "town/interactions/tire_swing_interaction.h"
#include "town/interactions/trampoline_interaction.h"
#include "town/props/airplane.h"
#include "town/props/door.h"
#include "town/props/working_object.h"
#include "town/street/game_installer.h"
#include "town/street/main_scene_controller.h"
#include "characters/street/pass.h"
#include "town/street/pool.h"
#include "characters/street/road.h"
#include "town/street/scrolling.h"
#include "characters/street/sidewalk.h"
#include "town/traffic/car_creator.h"
#include "town/traffic/street_car.h"

namespace town {

using foundation::AddSprite;
using foundation::AddTiled;
using foundation::AddCamera;

namespace {

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::SpriteRenderer;
using foundation::BuildingName;
using foundation::CharactersName;

// The street from left to right, in world units. The apartment stands at the left end of what the
// child can scroll to and the last game building at the right end; the slots left of the apartment
// belong to places that are never drawn on their own, so their lots stay empty.
constexpr std::array<float, 4> kHiddenLots = {-26.0f, -19.5f, -13.0f, -6.5f};
constexpr float kApartmentX = 0.0f;
constexpr std::array<float, 9> kGameLots = {13.0f, 19.5f, 26.0f, 39.0f, 45.5f, 58.5f, 65.0f, 71.5f, 78.0f};
constexpr float kFerrisWheelX = 6.5f;
constexpr float kPostOfficeX = 52.0f;
constexpr float kStreetLeft = -14.0f;
constexpr float kStreetRight = 92.0f;
constexpr std::array<float, 2> kCrossings = {32.5f, 55.25f};

// The mini-game buildings, each with its pictures in the buildings sheet.
struct GameLot {
  BuildingName name;
  const char* picture;
};
constexpr std::array<GameLot, 9> kGameBuildings = {{
    {BuildingName::Pizza, "pizza"},           {BuildingName::Farm, "farm"},
    {BuildingName::Basketball, "basketball"}, {BuildingName::Garage, "garage"},
    {BuildingName::ArtSchool, "art_school"},  {BuildingName::FireStation, "fire_station"},
    {BuildingName::Soccer, "soccer"},         {BuildingName::Vet, "vet"},
    {BuildingName::Playground, "playground"},
}};

// Street furniture: pictures between the lots, and the props that do a little act when tapped.
struct Furniture {
  const char* sprite;
  float x;
  enum Kind { Prop, Behind, Front } kind;
};
constexpr std::array<Furniture, 10> kFurniture = {{
    {"tree_round", 9.75f, Furniture::Behind},     {"prop_street_lamp", 22.75f, Furniture::Prop},
    {"tree_tall", 29.25f, Furniture::Behind},     {"tree_round", 42.25f, Furniture::Behind},
    {"prop_street_lamp", 48.75f, Furniture::Prop}, {"tree_tall", 61.75f, Furniture::Behind},
    {"prop_street_lamp", 68.25f, Furniture::Prop}, {"tree_round", 74.75f, Furniture::Behind},
    {"tree_tall", 88.4f, Furniture::Behind},      {"bush_round", 89.6f, Furniture::Prop},
}};

// The playthings a friend can be put on, in the wider gaps: left of the apartment, beside the
// first crossing, between two lots and past the last one. The shadow lamp is one of the street's
// lamps.
constexpr float kSlideX = -7.6f;
constexpr float kTrampolineX = -3.85f;
constexpr float kAppleTreeX = 35.4f;
constexpr float kHydrantX = 61.75f;
constexpr float kShadowLampX = 81.3f;
constexpr float kTireSwingX = 84.2f;

// The props that do a little act when tapped, and by themselves now and then. The size is what a
// finger can press: the picture's box in world units, standing on its foot.
struct Act {
  const char* prop;
  float x;
  const char* controller;
  const char* sound;
  float interval;
  glm::vec2 size;
};
constexpr std::array<Act, 7> kActs = {{
    {"mail_box", 3.25f, "props", "wink", 30.0f, {1.3f, 2.66f}},
    {"flower_pot_tulips", 16.25f, "props", "pop", 40.0f, {1.0f, 2.1f}},
    {"bench", 31.0f, "props", "tap", 45.0f, {3.0f, 1.7f}},
    {"traffic_light", 33.7f, "traffic_light", "click", 25.0f, {1.0f, 4.2f}},
    {"flower_pot_daisies", 42.9f, "props", "pop", 35.0f, {1.06f, 1.82f}},
    {"mail_box", 53.65f, "props", "wink", 30.0f, {1.3f, 2.66f}},
    {"traffic_light", 56.45f, "traffic_light", "click", 25.0f, {1.0f, 4.2f}},
}};

/// A collider over what the sprite draws, so a tap on the picture reaches the object.
void FitCollider(Object& o) {
  glm::vec2 min, max;
  if (!o.Get<SpriteRenderer>()->LocalBounds(min, max)) return;
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = max - min, .offset = (min + max) * 0.5f, .isTrigger = true});
}

void AddShadow(Scene& s, Object& on, float width) {
  AddSprite(s, &on, "Shadow", "town/shadow_soft", "Street", 10, {0, 0.05f}).transform().SetLocalScale({width, 0.7f, 1});
}

void AddSound(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(
      foundation::AudioSceneData::Settings{.clips = {"tap", "click", "pop", "wink", "whoosh", "coin", "oops", "openClose",
                                                     "newPrizeAppear", "prize", "coins_paying"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = Ref(table)});
  sounds.Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "town"});
}

town::CameraController& AddTownCamera(Scene& s) {
  engine::Camera& camera = AddCamera(s, kApartmentX);
  AddStreetSky(s, camera.object());
  return camera.object().Add<town::CameraController>(town::CameraController::Settings{.m_camera = camera});
}

// The hills wrap round as the camera goes: three pictures of each row, moved along as needed.
void AddHills(Scene& s, Object& camera) {
  struct Row {
    const char* sprite;
    float height;
    float follow;
    int order;
  };
  constexpr float kWidth = 40.0f;
  for (const Row& row : {Row{"town/hills_far", 3.5f, 0.6f, -10}, Row{"town/hills_near", 2.14f, 0.35f, -5}}) {
    Object& strip = s.Create(std::string("Hills ") + (row.order == -10 ? "Far" : "Near"));
    strip.transform().SetLocalPosition(0, -2.6f);
    strip.Add<Parallax>(Ref<Object>(camera), row.follow);
    for (int i = 0; i < 3; ++i) {
      Object& layer = s.Create("Hills " + std::to_string(i), &strip);
      layer.transform().SetLocalPosition((i - 1) * kWidth, 0);
      AddTiled(s, &layer, "Picture", row.sprite, "Far", row.order, {0, 0}, {kWidth, row.height});
    }
    strip.Add<town::Scrolling>(town::Scrolling::Settings{.backgroundSize = kWidth, .viewZone = 10.0f, .leftIndex = 0, .rightIndex = 2});
  }
}

void AddClouds(Scene& s, Object& camera) {
  Object& clouds = s.Create("Clouds");
  clouds.Add<Parallax>(Ref<Object>(camera), 0.9f);
  const std::array<std::pair<const char*, glm::vec3>, 6> cloudsAt = {{
      {"town/cloud_1", {-9.0f, 4.1f, 0.22f}}, {"town/cloud_3", {-2.0f, 3.3f, 0.15f}}, {"town/cloud_2", {4.0f, 4.5f, 0.28f}},
      {"town/cloud_1", {10.0f, 3.6f, 0.18f}}, {"town/cloud_3", {16.0f, 4.3f, 0.12f}}, {"town/cloud_2", {-15.0f, 3.9f, 0.25f}},
  }};
  int n = 0;
  for (auto& [sprite, at] : cloudsAt) {
    Object& c = AddSprite(s, &clouds, "Cloud " + std::to_string(n), sprite, "Far", n, {at.x, at.y});
    c.Add<Drifter>(at.z, -20.0f, 20.0f);
    ++n;
  }
}

// The plane tows its banner back and forth above the whole street.
void AddAirplane(Scene& s) {
  Object& route = s.Create("Plane Route");
  Object& from = s.Create("Start", &route);
  from.transform().SetLocalPosition(kStreetLeft, 4.5f);
  Object& to = s.Create("End", &route);
  to.transform().SetLocalPosition(kStreetRight, 4.7f);
  Object& plane = AddSprite(s, nullptr, "Plane", "town/plane", "Far", 21, {kStreetLeft, 4.5f});
  plane.transform().SetLocalScale(0.8f);
  // The picture faces right; the first turn comes at the far end.
  AddSprite(s, &plane, "Banner", "town/plane_banner", "Far", 20, {-1.04f, 0.04f});
  AddSprite(s, &plane, "Propeller", "town/plane_propeller", "Far", 22, {1.24f, 0});
  plane.Add<town::Airplane>(town::Airplane::Settings{
      .activeSpriteId = "town/plane", .startPoint = Ref(from), .endPoint = Ref(to), .speed = 1.6f, .dir = -1});
}

void AddGround(Scene& s, Object& street) {
  // The camera may stop on any lot, the outermost too, and the widest screen (32:9) shows 19.2
  // units either side of it: the ground reaches further than that past both ends.
  constexpr float kBeyondLots = 20.0f;
  const float left = std::min(kStreetLeft, kHiddenLots.front()) - kBeyondLots;
  const float right = std::max(kStreetRight, kGameLots.back()) + kBeyondLots;
  float length = right - left;
  float middle = (left + right) * 0.5f;
  AddTiled(s, &street, "Back Walk", "town/sidewalk_back", "Street", 0, {middle, kBackWalkBase}, {length, 0.8f});
  AddTiled(s, &street, "Road", "town/road", "Street", 1, {middle, kRoadBase}, {length, 1.4f});
  AddTiled(s, &street, "Front Walk", "town/sidewalk_front", "Street", 2, {middle, kFrontWalkBase}, {length, 0.84f});
}

struct Walks {
  town::Sidewalk& upper;
  town::Sidewalk& lower;
};

Walks AddSidewalks(Scene& s, Object& street) {
  auto walk = [&](const char* name, float y, float scale) -> town::Sidewalk& {
    Object& o = s.Create(name, &street);
    Object& from = s.Create("Start", &o);
    from.transform().SetLocalPosition(kApartmentX - 4.0f, y);
    Object& to = s.Create("End", &o);
    to.transform().SetLocalPosition(kGameLots.back() + 4.0f, y);
    return o.Add<town::Sidewalk>(town::Sidewalk::Settings{.startPoint = Ref(from), .endPoint = Ref(to), .scaleFactor = scale});
  };
  town::Sidewalk& upper = walk("Upper Sidewalk", kPropLine - 0.15f, 0.85f);
  town::Sidewalk& lower = walk("Lower Sidewalk", kFrontWalkBase + 0.3f, 1.0f);
  return {upper, lower};
}

// A zebra crossing: a narrow pass at each kerb and, while a friend crosses, a box across the lanes
// that the cars see on their layer.
void AddCrossing(Scene& s, Object& street, Walks walks, float x, int n) {
  constexpr int kCarObstacleLayer = 6;
  Object& road = AddSprite(s, &street, "Crossing " + std::to_string(n), "town/road_zebra_crossing", "Street", 3, {x, kRoadBase});
  road.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.6f, 1.3f}, .offset = {0, 0.7f}, .isTrigger = true});
  road.Add<town::PassRoad>();
  auto pass = [&](const char* name, float y, town::Sidewalk& from, town::Sidewalk& to) -> town::Pass& {
    Object& o = s.Create(name, &road);
    o.transform().SetLocalPosition(0, y - kRoadBase);
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.3f, 0.4f}, .isTrigger = true});
    return o.Add<town::Pass>(town::Pass::Settings{.from = Ref(from), .to = Ref(to)});
  };
  town::Pass& up = pass("Pass Up", walks.upper.startPoint()->transform().localPosition().y, walks.upper, walks.lower);
  town::Pass& down = pass("Pass Down", walks.lower.startPoint()->transform().localPosition().y, walks.lower, walks.upper);
  Object& box = s.Create("Crosswalk Box", &road);
  box.SetLayer(kCarObstacleLayer);
  box.transform().SetLocalPosition(0, 0.6f);
  auto& boxCollider = box.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.4f, 1.6f}, .isTrigger = true});
  boxCollider.SetEnabled(false);
  road.Add<town::Road>(town::Road::Settings{.passUp = Ref(up), .passDown = Ref(down), .crosswalkBox = Ref(boxCollider)});
}

void AddFurniture(Scene& s, Object& street) {
  int n = 0;
  for (const Furniture& f : kFurniture) {
    const char* layer = f.kind == Furniture::Behind ? "Buildings" : f.kind == Furniture::Front ? "Foreground" : "Props";
    int order = f.kind == Furniture::Behind ? -5 : 0;
    float y = f.kind == Furniture::Behind ? kBackWalkTop + 0.1f : kPropLine;
    AddSprite(s, &street, "Furniture " + std::to_string(n++) + " " + f.sprite, std::string("town/") + f.sprite, layer, order, {f.x, y});
  }
}

void AddWorkingObjects(Scene& s, Object& street) {
  int n = 0;
  for (const Act& a : kActs) {
    Object& o = s.Create(std::string("Prop ") + a.prop + " " + std::to_string(n++), &street);
    o.transform().SetLocalPosition(a.x, kPropLine);
    bool front = std::string_view(a.prop) == "bench";
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "props", .character = a.prop, .sortingLayer = front ? "Foreground" : "Props"});
    o.Add<engine::Animator>(engine::Animator::Settings{.controller = a.controller});
    o.Add<engine::AudioSource>();
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = a.size, .offset = {0, a.size.y * 0.5f}, .isTrigger = true});
    o.Add<town::WorkingObject>(town::WorkingObject::Settings{.clip = a.sound, .interval = a.interval});
  }
}

void AddGameBuilding(Scene& s, Object& street, const GameLot& lot, float x,
                     std::vector<Ref<town::BaseBuilding>>& buildings) {
  std::string picture = std::string("buildings/building_") + lot.picture;
  Object& b = AddSprite(s, &street, "Building " + std::string(foundation::Name(lot.name)), picture + "_open", "Buildings", 0,
                        {x, kBackWalkTop});
  FitCollider(b);
  AddShadow(s, b, 2.2f);
  auto board = [&](const char* name, glm::vec2 at) -> engine::TextRenderer& {
    Object& o = AddSprite(s, &b, name, "buildings/countdown_board", "Buildings", 5, at);
    Object& text = s.Create("Time", &o);
    text.transform().SetLocalPosition(0, 1.25f);
    auto& label = text.Add<engine::TextRenderer>(engine::TextRenderer::Settings{
        .style = {.size = 0.34f, .color = engine::Color::Hex(0xFFF6E5), .align = engine::TextAlign::Center},
        .sortingLayer = "Buildings",
        .sortingOrder = 6});
    // The boards stay folded away: every building opens on its first visit.
    o.SetActive(false);
    return label;
  };
  engine::TextRenderer& time = board("Timer Board", {-1.6f, 0});
  engine::TextRenderer& buildTime = board("Build Timer Board", {1.6f, 0});
  buildings.emplace_back(b.Add<town::GameBuilding>(town::GameBuilding::Settings{
      .base = {.buildName = lot.name, .buildingClick = "tap"},
      .timerBoard = Ref(*time.object().parent()),
      .timeLabel = Ref(time),
      .buildTimerBoard = Ref(*buildTime.object().parent()),
      .buildTimeLabel = Ref(buildTime)}));
}

// A block of flats with a window for each friend; the street shows the apartment entrance instead.
town::ApartmentBuilding& AddFlats(Scene& s, Object& street, BuildingName name, const char* picture, float x,
                                  std::vector<Ref<town::BaseBuilding>>& buildings) {
  Object& b = AddSprite(s, &street, "Flats " + std::string(foundation::Name(name)), picture, "Buildings", 0, {x, kBackWalkTop});
  FitCollider(b);
  std::vector<Ref<town::Window>> windows;
  int n = 0;
  for (CharactersName who : foundation::kFriends) {
    glm::vec2 at{-1.1f + 1.1f * static_cast<float>(n % 3), 1.6f + 1.3f * static_cast<float>(n / 3)};
    Object& w = s.Create("Window " + std::string(foundation::Name(who)), &b);
    w.transform().SetLocalPosition(at.x, at.y);
    auto& collider = w.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.9f, 0.9f}, .isTrigger = true});
    Object& wall = AddSprite(s, &w, "Wall", "buildings/window_curtain_open", "Buildings", 1, {0, 0});
    Object& dark = AddSprite(s, &w, "Dark", "buildings/window_curtain_closed", "Buildings", 1, {0, 0});
    dark.Get<SpriteRenderer>()->SetColor(engine::Color::Hex(0x3B2C4A));
    Object& face = AddSprite(s, &w, "Friend", "cast/torvik_head", "Buildings", 2, {0, -0.2f});
    face.transform().SetLocalScale(0.35f);
    Object& curtains = AddSprite(s, &w, "Curtains", "buildings/window_curtain_closed", "Buildings", 3, {0, 0});
    Object& icon = AddSprite(s, &w, "Icon", "cast/torvik_head", "Buildings", 4, {0, 0.6f});
    icon.transform().SetLocalScale(0.2f);
    windows.emplace_back(w.Add<town::Window>(town::Window::Settings{.windowName = who,
                                                                     .collider = Ref(collider),
                                                                     .charView = Ref(*face.Get<SpriteRenderer>()),
                                                                     .wallView = Ref(*wall.Get<SpriteRenderer>()),
                                                                     .topIconView = Ref(*icon.Get<SpriteRenderer>()),
                                                                     .fakeWindowView = Ref(dark),
                                                                     .curtains = Ref(curtains)}));
    ++n;
  }
  auto& flats = b.Add<town::ApartmentBuilding>(
      town::ApartmentBuilding::Settings{.base = {.buildName = name, .buildingClick = "tap"}, .windows = windows});
  buildings.emplace_back(flats);
  return flats;
}

using Flats = std::vector<Ref<town::ApartmentBuilding>>;

Flats AddBuildings(Scene& s, Object& street, town::CameraController& camera) {
  // The controller's object comes first, so it lays the street out before the buildings start.
  Object& o = s.Create("Buildings", &street);
  std::vector<Ref<town::BaseBuilding>> buildings;

  Flats flats = {
      Ref(AddFlats(s, street, BuildingName::Morvelle, "buildings/building_apartment_a_open", kHiddenLots[0], buildings)),
      Ref(AddFlats(s, street, BuildingName::Vambra, "buildings/building_apartment_b_open", kHiddenLots[1], buildings)),
  };
  for (float x : {kHiddenLots[2], kHiddenLots[3]}) {
    Object& lot = s.Create("Empty Lot", &street);
    lot.transform().SetLocalPosition(x, kBackWalkTop);
    buildings.emplace_back(lot.Add<town::BaseBuilding>(town::BaseBuilding::Settings{}));
  }

  Object& home = AddSprite(s, &street, "Building ApartmentScene", "buildings/building_home_open", "Buildings", 0, {kApartmentX, kBackWalkTop});
  FitCollider(home);
  AddShadow(s, home, 2.2f);
  // The doorway a friend may stand in on its way in.
  Object& door = s.Create("Door", &home);
  door.transform().SetLocalPosition(0, 0.6f);
  door.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {1.0f, 1.2f, 2.0f}, .isTrigger = true});
  door.Add<town::Door>();
  buildings.emplace_back(home.Add<town::NewApartmentBuilding>(
      town::BaseBuilding::Settings{.buildName = BuildingName::ApartmentScene, .buildingClick = "tap"}));

  for (size_t i = 0; i < kGameBuildings.size(); ++i) AddGameBuilding(s, street, kGameBuildings[i], kGameLots[i], buildings);
  o.Add<town::BuildingsController>(town::BuildingsController::Settings{.buildings = buildings, .camera = Ref(camera)});
  return flats;
}

// The wheel turns slowly on its hub, and its cabins hang level as it goes.
void AddTurningWheel(Scene& s, Object& frame) {
  constexpr float kTurnSeconds = 40.0f;
  constexpr std::array<const char*, 6> kCabins = {"coral", "orange", "sun", "mint", "sea", "violet"};
  Object& wheel = AddSprite(s, &frame, "Wheel", "buildings/ferris_wheel_wheel", "Buildings", -1, {0, 3.0f});
  engine::tween::LocalRotateZ(wheel.transform(), -360.0f, kTurnSeconds).Loops(-1);
  for (size_t i = 0; i < kCabins.size(); ++i) {
    float angle = glm::radians(90.0f - 60.0f * static_cast<float>(i));
    glm::vec2 at{1.86f * std::cos(angle), 1.86f * std::sin(angle)};
    Object& cabin = AddSprite(s, &wheel, "Cabin", std::string("buildings/ferris_cabin_") + kCabins[i], "Buildings", 1, at);
    engine::tween::LocalRotateZ(cabin.transform(), 360.0f, kTurnSeconds).Loops(-1);
  }
}

// The ferris wheel and the post office stand on the street whatever the child owns.
void AddLandmarks(Scene& s, Object& street) {
  Object& wheel = AddSprite(s, &street, "Ferris Wheel", "buildings/building_ferris_wheel_open", "Buildings", 0, {kFerrisWheelX, kBackWalkTop});
  FitCollider(wheel);
  AddShadow(s, wheel, 2.2f);
  AddTurningWheel(s, wheel);
  wheel.Add<town::FerrisWheel>(town::BaseBuilding::Settings{.buildName = BuildingName::FerrisWheel, .buildingClick = "tap"});
  Object& post = AddSprite(s, &street, "Post Office", "buildings/building_post_office_open", "Buildings", 0, {kPostOfficeX, kBackWalkTop});
  FitCollider(post);
  AddShadow(s, post, 2.2f);
  // An envelope floats over the roof while a gift waits; a tap shows the calendar over the street.
  Object& marker = AddSprite(s, &post, "Gift Marker", "economy/post_gift_marker", "Buildings", 2, {0.0f, 5.7f});
  marker.transform().SetLocalScale(0.8f);
  engine::tween::LocalMoveY(marker.transform(), 5.95f, 0.9f).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::PingPong);
  marker.SetActive(false);
  engine::Canvas& canvas = engine::MakeCanvas(s, "Post Office Canvas", {.sortingOrder = 20});
  auto office = std::make_shared<Ref<economy::PostOffice>>();
  economy::CalendarView view = economy::MakeCalendarView(canvas.object(), [office] {
    office->IfAlive([](economy::PostOffice& p) { p.CloseView(); });
  });
  *office = Ref<economy::PostOffice>(post.Add<economy::PostOffice>(
      town::BaseBuilding::Settings{.buildName = BuildingName::PostOffice, .buildingClick = "tap"},
      economy::PostOffice::Settings{.postOfficeView = view.calendar, .giftMarker = Ref<Object>(marker)}));
}

using Playthings = std::vector<Ref<town::Interaction>>;

// What a friend can be put on along the street, each standing on the back sidewalk.
Playthings AddPlaythings(Scene& s, Object& street) {
  auto at = [&street](float x) { return town::Placement{.parent = &street, .at = {x, kPropLine}}; };
  Playthings things;
  things.emplace_back(town::AddSlide(s, at(kSlideX)));
  things.emplace_back(town::AddTrampoline(s, at(kTrampolineX)));
  things.emplace_back(town::AddAppleTree(s, at(kAppleTreeX)));
  things.emplace_back(town::AddHydrant(s, at(kHydrantX)));
  things.emplace_back(town::AddShadowLamp(s, at(kShadowLampX)));
  things.emplace_back(town::AddTireSwing(s, at(kTireSwingX)));
  return things;
}

// The friends walk the two sidewalks; those not out show in their windows.
Object& AddCharacters(Scene& s, Walks walks, const Flats& flats, Playthings playthings,
                      characters::CharacterNavigator& navigator) {
  Object& o = s.Create("Characters");
  characters::CharacterCreator::Settings base;
  base.interactions = std::move(playthings);
  base.characterNavigator = navigator;
  // What the friends ask for: the street's things, and those of the apartment.
  base.tasksManager = s.Create("Tasks").Add<characters::TasksManager>();
  o.Add<characters::StreetCharacterCreator>(characters::StreetCharacterCreator::Settings{
      .base = std::move(base), .apartments = flats, .UpperSidewalk = Ref(walks.upper), .LowerSidewalk = Ref(walks.lower)});
  return o;
}

town::TownHudParts AddHud(Scene& s, town::CameraController& camera, Object& characters, Object& traffic, Object& navigator) {
  town::TownHudParts parts = town::MakeTownHud(
      s, town::TownHudLinks{.carCreator = Ref(traffic), .charCreator = Ref(characters), .characterNavigator = Ref(navigator)});
  if (!parts.hud) return parts;
  town::HUD& hud = *parts.hud;
  hud.OnUIstateChanged.Add(camera, &town::CameraController::UIStateHandler);
  // The shop sits under the no-money popup, which it opens over itself.
  foundation::NoMoneyPopUp* noMoney = hud.parts().noMoneyPopUp.get();
  economy::ShopPopUp& shop = economy::MakeShopPopUp(*parts.canvas, noMoney);
  if (noMoney) shop.object().SetSiblingIndex(noMoney->object().siblingIndex());
  hud.SetShopPopup(shop.object());
  shop.OnClosed.Add(hud, &town::HUD::CloseShop);
  Object& bookButton = AddTownRewards(s, *parts.canvas, parts.currencyPanel, camera);
  Object& wheelButton = economy::AddWheelOfFourtuneButton(*parts.canvas);
  // Both buttons belong with the HUD's own, under every popup's dimmer, not over it.
  if (parts.currencyPanel) {
    Object* top = &parts.currencyPanel->object();
    while (top->parent() && top->parent() != parts.canvas.get()) top = top->parent();
    if (top->parent() == parts.canvas.get()) {
      bookButton.SetSiblingIndex(top->siblingIndex() + 1);
      wheelButton.SetSiblingIndex(top->siblingIndex() + 1);
    }
  }
  return parts;
}

// A friend dropped on a game building goes in to play, after the same alert a pick from the
// popup shows; the building refuses friends who do not live there.
void AddBuildingDoors(Scene& s, const town::TownHudParts& hud) {
  Ref<town::AlertPopUp> alert;
  if (hud.choosingPopUp) alert = hud.choosingPopUp->parts().alertPopUp;
  for (town::GameBuilding* building : s.FindObjectsOfType<town::GameBuilding>(true)) {
    town::AddBuildingInteraction(building->object(), alert);
  }
}

}  // namespace

void BuildTown(Scene& s) {
  Object& installers = s.Create("Installers");
  installers.Add<town::GameInstaller>();
  AddSound(s);
  Object& controllers = s.Create("Scene Controller");
  controllers.Add<town::MainSceneController>();
  controllers.Add<town::Pool>();

  town::CameraController& camera = AddTownCamera(s);
  AddHills(s, camera.object());
  AddClouds(s, camera.object());
  AddAirplane(s);

  Object& street = s.Create("Street");
  AddGround(s, street);
  Walks walks = AddSidewalks(s, street);
  int n = 0;
  for (float x : kCrossings) AddCrossing(s, street, walks, x, n++);
  AddFurniture(s, street);
  AddWorkingObjects(s, street);
  Flats flats = AddBuildings(s, street, camera);
  AddLandmarks(s, street);
  Playthings playthings = AddPlaythings(s, street);
  // The navigator has a canvas of its own under the HUD's, so every popup covers it.
  engine::Canvas& navigatorCanvas = engine::MakeCanvas(s, "Navigator Canvas");
  characters::CharacterNavigator& navigator = characters::MakeCharacterNavigator(navigatorCanvas.object());
  Object& characters = AddCharacters(s, walks, flats, std::move(playthings), navigator);
  town::CarCreator& traffic = town::AddTraffic(s);
  town::TownHudParts hud = AddHud(s, camera, characters, traffic.object(), navigator.object());
  AddBuildingDoors(s, hud);
}

}  // namespace town
