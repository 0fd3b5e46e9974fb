#include "app/showcase/showcase_scene.h"

#include <array>
#include <string>

#include "app/showcase/bouncy_ball.h"
#include "app/showcase/street_friend.h"
#include "app/showcase/street_life.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "app/showcase/street_scroller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_builders.h"

namespace app {
namespace {

using engine::Object;
using engine::Scene;
using engine::SpriteRenderer;

// Heights in world units (100 sheet pixels each), from the street layout of the town sheet:
// a 1080-pixel frame whose middle is the camera's.
constexpr float kBackWalkTop = -2.46f;
constexpr float kBackWalkBase = -3.26f;
constexpr float kRoadBase = -4.60f;
constexpr float kFrontWalkBase = -5.40f;
constexpr float kPropLine = -2.92f;
constexpr float kBackLane = -3.88f;
constexpr float kFrontLane = -4.52f;
constexpr float kStreetMinX = -25.0f;
constexpr float kStreetMaxX = 38.5f;

Object& AddSprite(Scene& s, Object* parent, std::string name, std::string sprite, const char* layer, int order,
                  glm::vec2 at) {
  Object& o = s.Create(std::move(name), parent);
  o.transform().SetLocalPosition(at.x, at.y);
  o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
  return o;
}

Object& AddTiled(Scene& s, Object* parent, std::string name, std::string sprite, const char* layer, int order,
                 glm::vec2 at, glm::vec2 size) {
  Object& o = s.Create(std::move(name), parent);
  o.transform().SetLocalPosition(at.x, at.y);
  o.Add<SpriteRenderer>(SpriteRenderer::Settings{
      .sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order, .drawMode = engine::SpriteDrawMode::Tiled, .size = size});
  return o;
}

/// A collider that covers what the sprite draws, so a press on the picture reaches the object.
void FitCollider(Object& o) {
  glm::vec2 min, max;
  if (!o.Get<SpriteRenderer>()->LocalBounds(min, max)) return;
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = max - min, .offset = (min + max) * 0.5f, .isTrigger = true});
}

engine::Camera& AddCamera(Scene& s) {
  Object& o = s.Create("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetLocalPosition({0, 0, -10});
  return o.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
}

void AddSky(Scene& s, engine::Camera& camera) {
  Object& cam = camera.object();
  AddSprite(s, &cam, "Sky", "town/sky", "Background", 0, {0, 0}).transform().SetLocalPosition({0, 0, 10});
  AddSprite(s, &cam, "Sun", "town/sky_sun", "Background", 1, {-6.8f, 3.5f}).transform().SetLocalPosition({-6.8f, 3.5f, 10});

  Object& clouds = s.Create("Clouds");
  clouds.Add<Parallax>(engine::Ref<Object>(cam), 0.9f);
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

  Object& plane = s.Create("Plane", &clouds);
  plane.transform().SetLocalPosition(-14.0f, 4.6f);
  plane.transform().SetLocalScale(0.8f);
  plane.Add<Drifter>(0.9f, -22.0f, 22.0f);
  AddSprite(s, &plane, "Banner", "town/plane_banner", "Far", 20, {-1.04f, 0.04f});
  AddSprite(s, &plane, "Body", "town/plane", "Far", 21, {0, 0});
  AddSprite(s, &plane, "Propeller", "town/plane_propeller", "Far", 22, {1.24f, 0});
}

void AddHills(Scene& s, engine::Camera& camera) {
  engine::Ref<Object> cam(camera.object());
  Object& far = AddTiled(s, nullptr, "Hills Far", "town/hills_far", "Far", -10, {0, -2.6f}, {96, 3.5f});
  far.Add<Parallax>(cam, 0.6f);
  Object& near = AddTiled(s, nullptr, "Hills Near", "town/hills_near", "Far", -5, {0, -2.6f}, {96, 2.14f});
  near.Add<Parallax>(cam, 0.35f);
}

void AddGround(Scene& s, Object& street) {
  float length = kStreetMaxX - kStreetMinX + 24.0f;
  float middle = (kStreetMinX + kStreetMaxX) * 0.5f;
  AddTiled(s, &street, "Back Walk", "town/sidewalk_back", "Street", 0, {middle, kBackWalkBase}, {length, 0.8f});
  AddTiled(s, &street, "Road", "town/road", "Street", 1, {middle, kRoadBase}, {length, 1.4f});
  AddTiled(s, &street, "Front Walk", "town/sidewalk_front", "Street", 2, {middle, kFrontWalkBase}, {length, 0.84f});
}

// The street from left to right: a building on each lot, street furniture in the gaps and trees
// peeking out from behind, with a little park in the middle.
struct Lot {
  const char* sprite;
  float x;
  enum Kind { Building, Prop, Behind, Front } kind;
};

constexpr std::array<Lot, 21> kStreetPlan = {{
    {"building_home", -21.0f, Lot::Building},       {"prop_street_lamp", -17.9f, Lot::Prop},
    {"building_pizza", -14.8f, Lot::Building},      {"tree_tall", -11.7f, Lot::Behind},
    {"prop_flower_pot_tulips", -11.6f, Lot::Prop},  {"building_garage", -8.5f, Lot::Building},
    {"prop_mail_box", -5.4f, Lot::Prop},            {"building_fire_station", -2.3f, Lot::Building},
    {"prop_swing_tree", 2.4f, Lot::Prop},           {"prop_bench", 5.3f, Lot::Front},
    {"prop_trampoline", 6.2f, Lot::Prop},           {"building_art_school", 10.1f, Lot::Building},
    {"prop_traffic_light", 13.2f, Lot::Prop},       {"building_vet", 16.3f, Lot::Building},
    {"prop_apple_tree", 19.4f, Lot::Behind},        {"prop_flower_pot_daisies", 19.5f, Lot::Prop},
    {"building_farm", 22.6f, Lot::Building},        {"prop_street_lamp", 25.7f, Lot::Prop},
    {"building_soccer", 28.8f, Lot::Building},      {"tree_round", 31.9f, Lot::Behind},
    {"building_post_office", 35.0f, Lot::Building},
}};

void AddStreetPlan(Scene& s, Object& street) {
  int n = 0;
  for (const Lot& lot : kStreetPlan) {
    std::string name = lot.sprite;
    if (lot.kind == Lot::Building) {
      std::string kind = name.substr(std::string("building_").size());
      Object& b = AddSprite(s, &street, "Building " + kind, "buildings/" + name + "_open", "Buildings", 0, {lot.x, kBackWalkTop});
      AddSprite(s, &b, "Shadow", "town/shadow_soft", "Street", 10, {0, 0.05f}).transform().SetLocalScale({2.2f, 0.7f, 1});
      FitCollider(b);
      b.Add<TapSquash>("tap");
      continue;
    }
    const char* layer = lot.kind == Lot::Behind ? "Buildings" : lot.kind == Lot::Front ? "Foreground" : "Props";
    int order = lot.kind == Lot::Behind ? -5 : 0;
    float y = lot.kind == Lot::Behind ? kBackWalkTop + 0.1f : lot.kind == Lot::Front ? kPropLine - 0.25f : kPropLine;
    AddSprite(s, &street, "Prop " + std::to_string(n++) + " " + name, "town/" + name, layer, order, {lot.x, y});
  }
  AddSprite(s, &street, "Crossing", "town/road_zebra_crossing", "Street", 3, {13.2f, kRoadBase});
}

void AddCar(Scene& s, Object& street, const std::string& kind, float lane, float x, float speed, int order) {
  Object& car = s.Create("Car " + kind, &street);
  car.transform().SetLocalPosition(x, lane);
  if (speed < 0) car.transform().SetLocalScale({-1, 1, 1});
  Object& body = AddSprite(s, &car, "body", "town/car_" + kind + "_body", "Props", order, {0, 0});
  auto* renderer = body.Get<SpriteRenderer>();
  glm::vec3 back = renderer->AnchorPosition("wheel_back").value_or(glm::vec3(-0.84f, 0.36f, 0));
  glm::vec3 front = renderer->AnchorPosition("wheel_front").value_or(glm::vec3(0.84f, 0.36f, 0));
  // Anchors come in world space; the car is where it was just placed.
  glm::vec3 origin = car.transform().position();
  Object& wb = AddSprite(s, &car, "Wheel Back", "town/car_" + kind + "_wheel_back", "Props", order + 1,
                         {(back.x - origin.x) * (speed < 0 ? -1.0f : 1.0f), back.y - origin.y});
  Object& wf = AddSprite(s, &car, "Wheel Front", "town/car_" + kind + "_wheel_front", "Props", order + 1,
                         {(front.x - origin.x) * (speed < 0 ? -1.0f : 1.0f), front.y - origin.y});
  car.Add<DrivingCar>(DrivingCar::Settings{.speed = speed, .minX = kStreetMinX - 4, .maxX = kStreetMaxX + 4,
                                           .backWheel = engine::Ref<Object>(wb), .frontWheel = engine::Ref<Object>(wf)});
}

void AddFriend(Scene& s, Object& street, const char* character, float x, bool facingLeft) {
  Object& friendObject = s.Create(std::string("Friend ") + character, &street);
  friendObject.transform().SetLocalPosition(x, kPropLine - 0.15f);
  friendObject.transform().SetLocalScale(0.85f);
  friendObject.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = character, .facingLeft = facingLeft,
                                                      .sortingLayer = "Characters"});
  friendObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "cast"});
  // The body, from the feet to the top of the head, takes the finger.
  friendObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.6f, 3.1f}, .offset = {0, 1.55f}, .isTrigger = true});
  AddSprite(s, &friendObject, "Shadow", "cast/shadow_soft", "Characters", -100, {0, 0});
  friendObject.Add<StreetFriend>(StreetFriend::Settings{.groundLines = {kPropLine - 0.15f, kBackLane + 0.1f, kFrontLane, kFrontWalkBase + 0.3f},
                                                        .minX = kStreetMinX + 2,
                                                        .maxX = kStreetMaxX - 2});
}

void AddBall(Scene& s, Object& street) {
  // The road's surface, under the back lane, is what the ball lands and rolls on.
  Object& road = s.Create("Road Surface", &street);
  road.transform().SetLocalPosition((kStreetMinX + kStreetMaxX) * 0.5f, kBackLane - 0.25f);
  road.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {kStreetMaxX - kStreetMinX, 0.5f}});
  for (float x : {kStreetMinX, kStreetMaxX}) {
    Object& end = s.Create("Street End", &street);
    end.transform().SetLocalPosition(x, 0);
    end.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 12.0f}});
  }

  Object& shadow = AddSprite(s, &street, "Ball Shadow", "toys/ball_shadow", "Props", 30, {0, kBackLane});
  Object& look = s.Create("Ball Look", &street);
  Object& spin = AddSprite(s, &look, "Ball Picture", "toys/ball_beach", "Props", 31, {0, 0});
  Object& ball = s.Create("Ball", &street);
  ball.transform().SetLocalPosition(-9.0f, 5.5f);
  auto material = std::make_shared<engine::PhysicsMaterial2D>(0.6f, 0.62f);
  // Ranked for presses with its picture, which lives on another object so its squash stays upright.
  ball.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Props", .sortingOrder = 31});
  ball.Add<engine::Rigidbody2D>();
  ball.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.6f, .material = material});
  ball.Add<BouncyBall>(BouncyBall::Settings{.look = engine::Ref<Object>(look), .spin = engine::Ref<Object>(spin),
                                            .shadow = engine::Ref<Object>(shadow), .ground = kBackLane - 0.02f});
  // The picture is drawn 120 sheet pixels across at the toys' own scale: fit it to the body.
  spin.transform().SetLocalScale(1.2f / 1.26f);
}

// A button in the corner opens a little card of the friends' favourite things; its cross closes it.
void AddHud(Scene& s) {
  engine::Canvas& hud = engine::MakeCanvas(s, "HUD");
  engine::Popup& card = engine::MakePopup(hud.object(), "Favourites", engine::PopupLook{.size = {900, 620}});
  engine::Object& window = card.window();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title");
  ribbon.rect().Place(engine::Anchor::Top, {0, 10});
  engine::MakeImage(ribbon.object(), "ui/icon_star").object().transform().SetLocalScale(1.3f);
  engine::RectTransform& row = engine::MakeRect(window, "Things");
  row.Place(engine::Anchor::Centre, {0, 10}, glm::vec2(360, 120));
  row.object().transform().SetLocalScale(2.0f);
  row.object().Add<engine::HorizontalLayout>(engine::HorizontalLayout::Settings{.spacing = 24, .childAlignment = engine::Anchor::Centre});
  for (const char* icon : {"ui/icon_heart_full", "ui/icon_coin", "ui/icon_trophy"}) engine::MakeImage(row.object(), icon);
  engine::Button& play = engine::MakeButton(window, "ui/button_play", [&card] { card.Close(); });
  play.rect().Place(engine::Anchor::Bottom, {0, 40});

  engine::Button& open = engine::MakeButton(hud.object(), "ui/button_plus", [&card] { card.Open(); }, "Open Favourites");
  open.rect().Place(engine::Anchor::TopRight, {-90, -90});
}

void AddMusic(Scene& s) {
  s.Create("Music").Add<engine::AudioSource>(
      engine::AudioSource::Settings{.clip = "town", .volume = 1.0f, .loop = true, .playOnActivate = true});
}

}  // namespace

void BuildShowcase(Scene& s) {
  engine::Camera& camera = AddCamera(s);
  camera.transform().SetLocalPosition({-12.0f, 0, -10});
  AddSky(s, camera);
  AddHills(s, camera);
  Object& street = s.Create("Street");
  street.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {80, 14}, .isTrigger = true});
  street.Add<StreetScroller>(StreetScroller::Settings{.camera = camera, .minX = kStreetMinX, .maxX = kStreetMaxX});
  AddGround(s, street);
  AddStreetPlan(s, street);
  AddCar(s, street, "1", kBackLane, -14.0f, 1.6f, 10);
  AddCar(s, street, "4", kFrontLane, 6.0f, -1.2f, 20);
  AddBall(s, street);
  AddFriend(s, street, "torvik", -15.6f, false);
  AddFriend(s, street, "tibbet", -6.8f, true);
  AddHud(s);
  AddMusic(s);
}

}  // namespace app
