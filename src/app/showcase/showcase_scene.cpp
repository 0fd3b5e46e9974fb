/*
 * Turns the shared street into a scene that moves and answers the finger. BuildShowcase makes the
 * camera first, since the sky, the parallax layers and the scroller all refer to it, then one
 * street object that the buildings, cars, ball and friends go under. The helpers here place the
 * pictures and colliders and attach components, which do the work from then on. The street object
 * has to stay at the origin and unscaled, because some heights are given as local positions here
 * and used as world positions by the components.
 */
#include "app/showcase/showcase_scene.h"

#include <array>
#include <string>

#include "app/scenes/scene_pieces.h"
#include "app/scenes/street_backdrop.h"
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

/// A collider that covers what the sprite draws, so a press on the picture reaches the object.
void FitCollider(Object& o) {
  // The object must already have a SpriteRenderer. Bounds from (-2, 0) to (2, 5) give a size of 4
  // by 5 with its centre at (0, 2.5). Without bounds no collider is added. It is a trigger so that
  // the ball passes through.
  glm::vec2 min, max;
  if (!o.Get<SpriteRenderer>()->LocalBounds(min, max)) return;
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = max - min, .offset = (min + max) * 0.5f, .isTrigger = true});
}

void AddSky(Scene& s, engine::Camera& camera) {
  Object& cam = camera.object();
  AddStreetSky(s, cam);

  Object& clouds = s.Create("Clouds");
  // The clouds get 0.9, the far hills 0.6 and the near hills 0.35; the hills' numbers are the
  // shares BuildTown multiplies its camera x by.
  clouds.Add<Parallax>(engine::Ref<Object>(cam), 0.9f);
  // The third number is not a depth: it goes to the cloud's Drifter, and just x and y place the
  // sprite.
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

  // Being under the clouds, the plane shares their parallax. Its parts are placed relative to it,
  // so they drift as one and shrink with its 0.8 scale. Orders 20 to 22 keep it in front of the
  // clouds' 0 to 5.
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
  Hills hills = AddStreetHills(s);
  hills.far.Add<Parallax>(cam, 0.6f);
  hills.near.Add<Parallax>(cam, 0.35f);
}

void AddStreet(Scene& s, Object& street) {
  AddStreetGround(s, street);
  // The plan hands over each building once it is placed, so the collider can be measured from its
  // finished sprite.
  AddStreetPlan(s, street, [](Object& building) {
    FitCollider(building);
    building.Add<TapSquash>("tap");
  });
}

void AddCar(Scene& s, Object& street, const std::string& kind, float lane, float x, float speed, int order) {
  Object& car = s.Create("Car " + kind, &street);
  car.transform().SetLocalPosition(x, lane);
  // A car driving left is mirrored as a whole, which also flips the x of everything placed under
  // it.
  if (speed < 0) car.transform().SetLocalScale({-1, 1, 1});
  // DrivingCar::Tick looks this object up by the name "body" to bounce it, so the two names must
  // match.
  Object& body = AddSprite(s, &car, "body", "town/car_" + kind + "_body", "Props", order, {0, 0});
  auto* renderer = body.Get<SpriteRenderer>();
  glm::vec3 back = renderer->AnchorPosition("wheel_back").value_or(glm::vec3(-0.84f, 0.36f, 0));
  glm::vec3 front = renderer->AnchorPosition("wheel_front").value_or(glm::vec3(0.84f, 0.36f, 0));
  // Anchors come in world space; the car is where it was just placed.
  glm::vec3 origin = car.transform().position();
  // World anchors become places under the car by taking off its origin, and a mirrored car needs x
  // flipped back. For a car at x 6 driving left, an anchor at world x 6.84 becomes (6.84 - 6) * -1
  // = -0.84, which the mirroring shows at 6.84 again.
  Object& wb = AddSprite(s, &car, "Wheel Back", "town/car_" + kind + "_wheel_back", "Props", order + 1,
                         {(back.x - origin.x) * (speed < 0 ? -1.0f : 1.0f), back.y - origin.y});
  Object& wf = AddSprite(s, &car, "Wheel Front", "town/car_" + kind + "_wheel_front", "Props", order + 1,
                         {(front.x - origin.x) * (speed < 0 ? -1.0f : 1.0f), front.y - origin.y});
  // The limits lie 4 units past the street's ends, at -29 and 42.5, so the jump from one side to
  // the other happens outside the stretch the scroller keeps in view.
  car.Add<DrivingCar>(DrivingCar::Settings{.speed = speed, .minX = kStreetMinX - 4, .maxX = kStreetMaxX + 4,
                                           .backWheel = engine::Ref<Object>(wb), .frontWheel = engine::Ref<Object>(wf)});
}

void AddFriend(Scene& s, Object& street, const char* character, float x, bool facingLeft) {
  Object& friendObject = s.Create(std::string("Friend ") + character, &street);
  friendObject.transform().SetLocalPosition(x, kPropLine - 0.15f);
  friendObject.transform().SetLocalScale(0.85f);
  // The rig and the animator go on before StreetFriend, whose OnCreated looks both up.
  friendObject.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = character, .facingLeft = facingLeft,
                                                      .sortingLayer = "Characters"});
  friendObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "cast"});
  // The body, from the feet to the top of the head, takes the finger.
  friendObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.6f, 3.1f}, .offset = {0, 1.55f}, .isTrigger = true});
  AddSprite(s, &friendObject, "Shadow", "cast/shadow_soft", "Characters", -100, {0, 0});
  // The lines come to -3.07, -3.78, -4.52 and -5.10. They must run from highest to lowest, because
  // GroundBelow takes the first that fits. The first is also the height the friend starts at.
  friendObject.Add<StreetFriend>(StreetFriend::Settings{.groundLines = {kPropLine - 0.15f, kBackLane + 0.1f, kFrontLane, kFrontWalkBase + 0.3f},
                                                        .minX = kStreetMinX + 2,
                                                        .maxX = kStreetMaxX - 2});
}

void AddBall(Scene& s, Object& street) {
  // The road's surface, under the back lane, is what the ball lands and rolls on.
  Object& road = s.Create("Road Surface", &street);
  // The box is 0.5 high and centred 0.25 under the lane, so its top lies exactly at kBackLane.
  road.transform().SetLocalPosition((kStreetMinX + kStreetMaxX) * 0.5f, kBackLane - 0.25f);
  road.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {kStreetMaxX - kStreetMinX, 0.5f}});
  for (float x : {kStreetMinX, kStreetMaxX}) {
    // Solid walls at both ends keep the ball from rolling off the road box, which is just as long
    // as the street.
    Object& end = s.Create("Street End", &street);
    end.transform().SetLocalPosition(x, 0);
    end.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 12.0f}});
  }

  Object& shadow = AddSprite(s, &street, "Ball Shadow", "toys/ball_shadow", "Props", 30, {0, kBackLane});
  // The look and the picture are kept apart from the body, so a squash never scales the collider
  // and the body's turning never tilts the squash.
  Object& look = s.Create("Ball Look", &street);
  Object& spin = AddSprite(s, &look, "Ball Picture", "toys/ball_beach", "Props", 31, {0, 0});
  Object& ball = s.Create("Ball", &street);
  ball.transform().SetLocalPosition(-9.0f, 5.5f);
  auto material = std::make_shared<engine::PhysicsMaterial2D>(0.6f, 0.62f);
  // Ranked for presses with its picture, which lives on another object so its squash stays upright.
  ball.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Props", .sortingOrder = 31});
  ball.Add<engine::Rigidbody2D>();
  // This radius must equal BouncyBall's own, which is left at its default of 0.6 below; the
  // shadow's height is worked out from that one.
  ball.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.6f, .material = material});
  // LateTick uses the ground as a world height. With the ball at rest at -3.28 its height comes to
  // 0.02, so the shadow is almost full size.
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
  // The scale doubles the layout too: 360 by 120 covers 720 by 240 of the 900 by 620 card, and the
  // spacing of 24 shows as 48.
  row.object().transform().SetLocalScale(2.0f);
  row.object().Add<engine::HorizontalLayout>(engine::HorizontalLayout::Settings{.spacing = 24, .childAlignment = engine::Anchor::Centre});
  for (const char* icon : {"ui/icon_heart_full", "ui/icon_coin", "ui/icon_trophy"}) engine::MakeImage(row.object(), icon);
  // The handlers hold a reference to the popup itself, not to a local copy, so they stay valid
  // after AddHud returns for as long as the popup lives.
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
  engine::Camera& camera = AddCamera(s, -12.0f);
  AddSky(s, camera);
  AddHills(s, camera);
  Object& street = s.Create("Street");
  // The box spans x -40 to 40 and y -7 to 7, giving the scroller an area to be dragged by. It must
  // be a trigger, since the ball falls and rolls inside it.
  street.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {80, 14}, .isTrigger = true});
  street.Add<StreetScroller>(StreetScroller::Settings{.camera = camera, .minX = kStreetMinX, .maxX = kStreetMaxX});
  AddStreet(s, street);
  // Orders step by ten because each car also uses the next one for its wheels. The front lane's
  // car is drawn over the back lane's, and the ball's 30 and 31 come over both.
  AddCar(s, street, "1", kBackLane, -14.0f, 1.6f, 10);
  AddCar(s, street, "4", kFrontLane, 6.0f, -1.2f, 20);
  AddBall(s, street);
  AddFriend(s, street, "torvik", -15.6f, false);
  AddFriend(s, street, "tibbet", -6.8f, true);
  AddHud(s);
  AddMusic(s);
}

}  // namespace app
