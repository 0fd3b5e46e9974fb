/*
 * Builds the delivery ride in code: sounds, cameras, ground, the rider, the interface and the map
 * where a route is picked. Routes are plain data, and RouteTemplate turns each into a function
 * that lays out roads, scenery, obstacle points, corner gates and the finish when it is called on
 * a root object. BuildDelivery hands these templates to StartDeliveryView together with the
 * runner. Its order follows the references: rider before camera, camera and kit before runner,
 * runner before map. Route pieces are placed by world position starting from the origin, which is
 * also where the rider is created.
 */
#include "minigames/pizzeria/scene/delivery_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics3d.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/views/skins_manager.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/audio_service.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/coin_frame.h"
#include "foundation/audio/scene_mono_installer.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/popup_parts.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/runner_cameras.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/pizzeria/delivery/camera_movement.h"
#include "minigames/pizzeria/delivery/route.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"
#include "minigames/pizzeria/delivery/start_delivery_view.h"

namespace pizzeria {
namespace {

using engine::Color;
using engine::Object;
using engine::Scene;

// Three lanes 2 m apart, as the road tile draws them (a tile is 6 m square); the rider goes 8 m a
// second.
constexpr float kLane = 2.0f;
constexpr float kTile = 6.0f;
// Three metres. Legs stop this far short of a corner, and gates, trees and houses measure from it,
// so the road's width is changed through kTile.
constexpr float kRoadHalf = 0.5f * kTile;
constexpr float kGrassTile = 12.0f;
constexpr float kSpeed = 8.0f;
constexpr float kTriggerHeight = 3.0f;
constexpr float kScooterScale = 0.3f;
constexpr Color kCardboard = Color::Hex(0xE8B872);

// A route is a few straight legs joined by corners; roads head forward or sideways, never back.
struct Leg {
  // Has to be of length one, because points along a leg are found as direction times metres.
  glm::vec3 direction;
  float length;
};
// The legs are laid end to end from the world's origin, each starting where the one before it
// ended.
struct RoutePlan {
  const char* name;
  /// The route's picture on its map card.
  const char* card;
  std::vector<Leg> legs;
  float timeToFinish;
  int obstaclesInLine;
};

const glm::vec3 kAhead{0, 0, 1}, kRight{1, 0, 0}, kLeft{-1, 0, 0};

// Route Bend runs to (0, 0, 60), then (42, 0, 60), and ends at (42, 0, 108). That is 150 m, or
// 18.75 s at a steady kSpeed, against a timeToFinish of 26. Route Winding has 192 m, or 24 s,
// against 30. A longer leg needs its time raised too, and has to stay on the ground laid by
// AddGrass.
std::vector<RoutePlan> Routes() {
  return {
      {"Route Bend", "pizzeria/pz_route_1", {{kAhead, 60}, {kRight, 42}, {kAhead, 48}}, 26.0f, 2},
      {"Route Winding", "pizzeria/pz_route_2", {{kAhead, 48}, {kLeft, 36}, {kAhead, 36}, {kRight, 36}, {kAhead, 36}}, 30.0f, 1},
      {"Route Loop", "pizzeria/pz_route_3", {{kAhead, 54}, {kLeft, 42}, {kAhead, 54}}, 26.0f, 2},
  };
}

/// The yaw that turns the world's forward into `d`.
float Yaw(glm::vec3 d) { return glm::degrees(std::atan2(d.x, d.z)); }
/// The rider's right when heading `d`.
glm::vec3 RightOf(glm::vec3 d) { return {d.z, 0.0f, -d.x}; }

// `at` is a point of the world even though the object has a parent, so callers add up world
// positions and never subtract the parent's.
Object& Child(Object& parent, std::string name, glm::vec3 at) {
  Object& o = parent.scene().Create(std::move(name), &parent);
  o.transform().SetPosition(at);
  return o;
}

// Unlike Child, this places the mesh relative to its parent, so it follows the parent's place and
// scale.
void AddMesh(Object& parent, const char* name, engine::Mesh mesh, glm::vec3 local, glm::vec3 euler = {}) {
  Object& o = parent.scene().Create(name, &parent);
  o.transform().SetLocalPosition(local);
  o.transform().SetLocalEuler(euler);
  o.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(mesh))});
}

void AddBillboard(Object& parent, std::string name, const char* sprite, glm::vec3 at, float scale) {
  Object& o = Child(parent, std::move(name), at);
  o.transform().SetLocalScale(scale);
  o.Add<engine::Billboard>(engine::Billboard::Settings{.sprite = sprite});
  o.Add<LookAtCamera>();
}

// A road from `from` along `d` for `length`, lying on the ground: the road picture tile after tile.
void AddRoad(Object& parent, glm::vec3 from, glm::vec3 d, float length) {
  if (length <= 0.0f) return;
  Object& o = Child(parent, "Road", from);
  // The yaw points the object's own z axis along the leg, so the tiles below can simply be stacked
  // along z.
  o.transform().SetEuler({0.0f, Yaw(d), 0.0f});
  engine::Mesh road;
  for (float z = 0.0f; z < length; z += kTile) {
    // The last tile is cut to what remains. A stretch of 87 m gets 14 full tiles and one of 3 m.
    // Planes are centred on their origin, hence the shift by half a piece, which puts that last
    // one at 85.5.
    float piece = std::min(kTile, length - z);
    road.Append(engine::Mesh::Plane({kTile, piece}), glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, z + piece * 0.5f}));
  }
  o.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(road)), .sprite = "pizzeria/pz_road"});
}

// Where two legs meet: the corner tile, turned so its lanes join the two legs.
void AddJunction(Object& parent, glm::vec3 at, glm::vec3 in, glm::vec3 out) {
  // Lifted 4 mm above the road's level, so the two surfaces do not flicker where they would share
  // a plane.
  Object& o = Child(parent, "Junction", at + glm::vec3(0, 0.004f, 0));
  // The tile as drawn turns from the way in to its right; a left turn is the tile mirrored.
  bool right = glm::dot(RightOf(in), out) > 0.0f;
  o.transform().SetEuler({0.0f, Yaw(in), 0.0f});
  // Heading ahead, the rider's right is (1, 0, 0): a next leg to the right gives a product of 1
  // and the tile as drawn, one to the left gives -1 and the mirrored tile. Heading right and then
  // ahead also gives -1, since that is a left turn.
  o.transform().SetLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
  o.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(engine::Mesh::Plane({kTile, kTile})), .sprite = "pizzeria/pz_road_corner"});
}

void AddGrass(Scene& s) {
  Object& grass = s.Create("Grass");
  // Just under the roads, which lie at height 0, so the ground never shows through them.
  grass.transform().SetPosition({0, -0.03f, 0});
  engine::Mesh ground;
  for (float x = -120.0f; x < 120.0f; x += kGrassTile) {
    for (float z = -48.0f; z < 252.0f; z += kGrassTile) {
      // The ground is one mesh of 20 by 25 tiles, covering x from -120 to 120 and z from -48 to
      // 252. The half tile added here turns each tile's corner into its centre.
      ground.Append(engine::Mesh::Plane({kGrassTile, kGrassTile}), glm::translate(glm::mat4(1.0f), {x + kGrassTile * 0.5f, 0.0f, z + kGrassTile * 0.5f}));
    }
  }
  grass.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(ground)), .sprite = "pizzeria/pz_grass"});
}

// Turned to face along the road, the trigger spans its full 6 m, so the rider meets it in
// whichever lane. The centre is raised by half the height so that the box stands on the ground.
engine::BoxCollider3D& AddGate(Object& o, glm::vec3 along) {
  o.transform().SetEuler({0.0f, Yaw(along), 0.0f});
  return o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{
      .size = {2.0f * kRoadHalf, kTriggerHeight, 1.0f}, .center = {0, kTriggerHeight * 0.5f, 0}, .isTrigger = true});
}

// What stands in a lane: a cone, a barrier or a crate, each knocked aside when met.
engine::Template Obstacle(const char* sprite, float scale) {
  // The function keeps the pointer and no copy of the text, so `sprite` must outlive the template,
  // as string literals do.
  return [sprite, scale](Object& root) {
    // Child takes a world point, so the root's own position is passed; a zero here would put the
    // picture at the world's origin.
    Object& picture = Child(root, "Picture", root.transform().position());
    picture.transform().SetLocalScale(scale);
    picture.Add<engine::Billboard>(engine::Billboard::Settings{.sprite = sprite});
    picture.Add<LookAtCamera>();
    // The trigger is on the root and only the picture is scaled, so a barrier drawn at 0.9 is hit
    // over the same box as a cone drawn at 1.
    root.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {1.2f, 1.6f, 0.8f}, .center = {0, 0.8f, 0}, .isTrigger = true});
    root.Add<ObstacleRunner>();
  };
}

std::vector<engine::Template> Obstacles() {
  return {Obstacle("pizzeria/pz_bb_cone", 1.0f), Obstacle("pizzeria/pz_bb_barrier", 0.9f), Obstacle("pizzeria/pz_bb_crate", 1.0f)};
}

// Trees and houses along both sides of a leg.
void AddScenery(Object& holder, glm::vec3 from, glm::vec3 d, float length, int leg) {
  const glm::vec3 right = RightOf(d);
  const char* trees[] = {"pizzeria/pz_bb_tree_round", "pizzeria/pz_bb_bush", "pizzeria/pz_bb_tree_pine", "pizzeria/pz_bb_bush"};
  const char* houses[] = {"pizzeria/pz_bb_house_1", "pizzeria/pz_bb_house_2", "pizzeria/pz_bb_house_3"};
  // Each leg starts at another place in the picture lists, so neighbouring legs do not open with
  // the same row of trees.
  int n = leg * 7;
  // A row every 9 m, leaving 6 m free at both ends of the given length. Trees stand 5.2 m from the
  // middle of the road, 2.2 m past its edge.
  for (float s = 6.0f; s < length - 6.0f; s += 9.0f, ++n) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 at = from + d * s + right * side * (kRoadHalf + 2.2f);
      AddBillboard(holder, "Tree", trees[(n + (side > 0 ? 1 : 0)) % 4], at, 1.0f);
    }
    // A house comes with every second row, on alternating sides: row 0 puts the first house on the
    // right, row 2 the third on the left, row 4 the second on the right. It stands 12 m from the
    // middle and 4 m past its row, so the trees do not cover it.
    if (n % 2 == 0) {
      float side = n % 4 == 0 ? 1.0f : -1.0f;
      glm::vec3 at = from + d * (s + 4.0f) + right * side * (kRoadHalf + 9.0f);
      AddBillboard(holder, "House", houses[n % 3], at, 1.0f);
    }
  }
}

// Points where obstacles may stand, one lane section a leg; the lanes' points are staggered, so
// at every distance two lanes are free.
void AddLines(Object& spawner, glm::vec3 from, glm::vec3 d, float length, bool first) {
  const glm::vec3 right = RightOf(d);
  for (int lane = -1; lane <= 1; ++lane) {
    Object& line = Child(spawner, "Line", from);
    line.Add<PointLine>();
    // On the first leg the lanes begin at 16, 20 and 24 m, giving the rider a longer free start;
    // on later legs at 10, 14 and 18.
    float start = (first ? 16.0f : 10.0f) + 4.0f * static_cast<float>(lane + 1);
    // With points 12 m apart and lanes shifted by 4, a first leg of 60 m gets 16, 28, 40 in the
    // left lane, 20, 32, 44 in the middle and 24, 36, 48 in the right. The last 10 m stay empty,
    // so nothing stands in a corner or at the finish.
    for (float s = start; s < length - 10.0f; s += 12.0f) {
      Child(line, "Point", from + d * s + right * (static_cast<float>(lane) * kLane));
    }
  }
}

Customer& AddCustomer(Object& parent, glm::vec3 at) {
  Object& o = Child(parent, "Customer", at);
  o.transform().SetLocalScale(0.45f);
  o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "lunabel", .facingLeft = true});
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "pizza_customer"});
  Object& box = parent.scene().Create("Package", &o);
  box.transform().SetLocalPosition({0.0f, 2.3f, -0.6f});
  // Undoes the customer's scale of 0.45, so the box keeps its modelled width of 0.9 m. Its
  // position is still scaled: a local height of 2.3 comes to about 1.04 m.
  box.transform().SetLocalScale(1.0f / 0.45f);
  AddMesh(box, "Box", engine::Mesh::Box({0.9f, 0.18f, 0.9f}, kCardboard, 0.04f), {});
  // Hidden from the start and passed to Customer, which holds the reference to it.
  box.SetActive(false);
  return o.Add<Customer>(Customer::Settings{.animator = animator, .package = box});
}

engine::Template RouteTemplate(const RoutePlan& plan) {
  // The plan is captured by value, because the list it comes from is gone by the time a template
  // is called after the scene is built.
  return [plan](Object& root) {
    Object& roads = Child(root, "Roads", {});
    Object& scenery = Child(root, "Scenery", {});
    Object& spawnerObject = Child(root, "Obstacles", {});
    glm::vec3 at{0.0f};
    const size_t n = plan.legs.size();
    // The road starts behind the rider and runs on past the customer's door.
    for (size_t i = 0; i < n; ++i) {
      const Leg& leg = plan.legs[i];
      glm::vec3 end = at + leg.direction * leg.length;
      // A negative value moves the start forward. The first leg begins 30 m behind the rider,
      // later ones 3 m past the corner's centre, at the edge of the junction tile.
      float back = i == 0 ? 30.0f : -(kRoadHalf);
      float on = i + 1 < n ? -(kRoadHalf) : 40.0f;
      // The 60 m opening leg of Route Bend becomes 60 + 30 - 3 = 87 m of road and ends at 57,
      // where the junction tile around 60 begins.
      AddRoad(roads, at - leg.direction * back, leg.direction, leg.length + back + on);
      // The scenery also starts behind the rider and goes on past the finish, though 10 m less
      // than the road at both ends.
      AddScenery(scenery, at - leg.direction * (i == 0 ? 20.0f : 0.0f), leg.direction, leg.length + (i == 0 ? 20.0f : 0.0f) + (i + 1 < n ? 0.0f : 30.0f),
                 static_cast<int>(i));
      // Obstacle points use the bare leg, without the added stretches, so none lands behind the
      // rider or past the finish.
      AddLines(spawnerObject, at, leg.direction, leg.length, i == 0);
      if (i + 1 < n) {
        AddJunction(roads, end, leg.direction, plan.legs[i + 1].direction);
        const glm::vec3 next = plan.legs[i + 1].direction;
        Object& corner = Child(root, "Corner " + std::to_string(i + 1), end);
        // The gate faces the leg the rider arrives on, while RoadRotation below carries the
        // heading of the next one: a yaw of 90 for right, -90 for left and 0 for ahead.
        AddGate(corner, leg.direction);
        corner.Add<RoadRotation>(RoadRotation::Settings{.angle = Yaw(next), .direction = next, .line = RoadLine::Middle});
      }
      at = end;
    }
    // Added once all legs have hung their lines under this object.
    auto& spawner = spawnerObject.Add<ObstacleSpawner>(ObstacleSpawner::Settings{.obstacles = Obstacles(), .countObstaclesInLine = plan.obstaclesInLine});
    const glm::vec3 last = plan.legs.back().direction;
    const glm::vec3 right = RightOf(last);
    // After the loop `at` is the end of the last leg, so the finish and all that belongs to it are
    // measured from there.
    Object& finishObject = Child(root, "Finish", at);
    AddGate(finishObject, last);
    // The door is 8.5 m to the right and the customer 5 m, both clear of the road's edge at 3 m,
    // so the rider does not run into them.
    AddBillboard(finishObject, "Door", "pizzeria/pz_bb_customer_door", at + right * 8.5f + last * 2.0f, 1.0f);
    // Lifted 6 mm, a little more than the junction tiles, so the stripe shows on top of the road.
    Object& line = Child(finishObject, "Finish Line", at + glm::vec3(0.0f, 0.006f, 0.0f));
    line.transform().SetEuler({0.0f, Yaw(last), 0.0f});
    line.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(engine::Mesh::Plane({kTile, 0.75f})), .sprite = "pizzeria/pz_road_finish"});
    Customer& customer = AddCustomer(finishObject, at + right * 5.0f + last * 1.0f);
    auto& finish = finishObject.Add<FinnishDelivery>(FinnishDelivery::Settings{.maxCoins = 10, .coinsPerCollide = 1, .customer = customer});
    // Comes last, because Level refers to the spawner and the finish made above.
    root.Add<Level>(Level::Settings{.obstacleSpawner = spawner, .finnishDelivery = finish, .timeToFinish = plan.timeToFinish});
  };
}

// Grizzet on a red scooter with the pizza box on the back, seen from behind.
struct Rider {
  // Plain pointers to things the scene holds, used to pass them from AddRider to BuildDelivery;
  // the struct frees nothing.
  RunnerDelivery* runner = nullptr;
  Object* object = nullptr;
  Object* view = nullptr;
  Object* package = nullptr;
  engine::Animator* animator = nullptr;
  engine::Rig* rig = nullptr;
  engine::BoxCollider3D* collider = nullptr;
};

Rider AddRider(Scene& s) {
  Rider r;
  Object& o = s.Create("Rider");
  r.object = &o;
  // All that is drawn hangs under View, while the collider sits on the rider itself, so View can
  // be moved or tilted without shifting the hit box.
  Object& view = s.Create("View", &o);
  r.view = &view;
  Object& shadow = s.Create("Shadow", &view);
  // Two centimetres up, above the road, the junctions and the finish stripe, so the shadow is not
  // hidden by them.
  shadow.transform().SetLocalPosition({0, 0.02f, 0});
  shadow.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{
      .mesh = engine::ShareMesh(engine::Mesh::Plane({1.3f, 1.9f})), .sprite = "town/shadow_soft", .lit = false, .seeThrough = true});
  // The scooter seen from behind, with the pizza box on its rack; Grizzet sits just beyond the box.
  Object& scooter = s.Create("Scooter", &view);
  scooter.transform().SetLocalScale(kScooterScale);
  scooter.Add<engine::Billboard>(engine::Billboard::Settings{.sprite = "pizzeria/pz_scooter_back"});
  // The box is part of the scooter's picture, so it stays on the rack when the customer takes one.
  r.package = nullptr;
  Object& driver = s.Create("Grizzet", &view);
  driver.transform().SetLocalPosition({0, 0.95f, 0.12f});
  driver.transform().SetLocalScale(0.34f);
  r.rig = &driver.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "grizzet"});
  r.animator = &driver.Add<engine::Animator>(engine::Animator::Settings{.controller = "pizza_rider"});
  // Reaches from the ground to 1.6 m, as the obstacles do. At 0.9 m wide it stays inside a 2 m
  // lane, and an obstacle of 1.2 m in the next lane is not touched while the rider keeps to the
  // middle of its own.
  r.collider = &o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {0.9f, 1.6f, 1.8f}, .center = {0, 0.8f, 0}, .isTrigger = true});
  return r;
}

Object& AddCameras(Scene& s) {
  return minigames::AddRunnerCameras(s, "Ride Camera", 400.0f,
                                     {{"town/sky_sun", -18.0f, 13.0f, 7.0f}, {"town/cloud_1", -35.0f, 11.0f, 12.0f}, {"town/cloud_3", 20.0f, 15.0f, 16.0f},
             {"town/cloud_2", 48.0f, 10.0f, 9.0f},  {"town/cloud_2", 120.0f, 9.0f, 9.0f},  {"town/cloud_1", -110.0f, 12.0f, 11.0f}});
}

void AddSoundTable(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(foundation::AudioSceneData::Settings{
      .clips = {"tap", "click", "pop", "whoosh", "coin", "prize", "coins_paying", "delivery_crash", "happy"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = engine::Ref(table)});
}

engine::Button& AddLaneButton(Object& canvas, const char* sprite, const char* name, engine::Anchor at, glm::vec2 offset) {
  auto& b = engine::MakeButton(canvas, sprite, nullptr, name);
  b.rect().CentreOn(at, offset);
  b.rect().SetSizeDelta({220, 220});
  // Starts hidden, so it does not lie over the map while a route is being picked; RunnerDelivery
  // receives both buttons.
  b.object().SetActive(false);
  return b;
}

struct MapScreen {
  Object* root = nullptr;
  engine::Button* first = nullptr;
  engine::Button* second = nullptr;
};

// The map of the town over the whole screen, with two big route cards side by side.
MapScreen AddMapScreen(Object& canvas) {
  MapScreen m;
  Object& root = canvas.CreateChild("Map Screen");
  root.Add<engine::RectTransform>().Stretch();
  m.root = &root;
  auto& back = engine::MakeImage(root, "pizzeria/pz_map_back", "Map");
  back.rect().CentreOn(engine::Anchor::Centre);
  back.rect().SetSizeDelta({2520.0f, 1080.0f});
  auto card = [&](const char* name, float x) {
    // Both cards are made with the same picture; each route's own picture travels in its plan and
    // reaches StartDeliveryView as roadView.
    auto& b = engine::MakeButton(root, "pizzeria/pz_route_1", nullptr, name);
    b.rect().CentreOn(engine::Anchor::Centre, {x, -20.0f});
    b.rect().SetSizeDelta({592.0f, 432.0f});
    return &b;
  };
  // Cards 592 wide at 340 to either side of the centre leave a gap of 88 between them.
  m.first = card("First Road", -340.0f);
  m.second = card("Second Road", 340.0f);
  return m;
}

}  // namespace

void BuildDelivery(Scene& s) {
  AddSoundTable(s);
  Object& cameraObject = AddCameras(s);
  s.Create("Sun").Add<engine::DirectionalLight>().transform().SetEuler({50.0f, -30.0f, 0.0f});
  AddGrass(s);

  Rider rider = AddRider(s);
  // The same 3.2 height and 6 m behind that CameraMovement is given below, so the first picture
  // already matches the following view. Change the two together.
  cameraObject.transform().SetPosition({0.0f, 3.2f, -6.0f});
  cameraObject.transform().SetEuler({14.0f, 0.0f, 0.0f});
  auto& camera = cameraObject.Add<CameraMovement>(CameraMovement::Settings{
      .target = *rider.object, .startDirection = {0, 0, 1}, .speed = 20.0f, .distanceToCharacter = -6.0f, .height = 3.2f});

  minigames::Kit kit = minigames::AddKit(s, "Pizza");
  Object& ui = kit.canvas->object();
  s.Create("Installer").Add<minigames::MiniGameInstaller>(*kit.coinFrame);
  // Nothing on the ride earns coins, so no counter stands over it.
  kit.coinFrame->object().SetActive(false);
  engine::Button& left = AddLaneButton(ui, "ui/button_arrow_left", "Left", engine::Anchor::BottomLeft, {180, 170});
  engine::Button& right = AddLaneButton(ui, "ui/button_arrow_right", "Right", engine::Anchor::BottomRight, {-180, 170});
  minigames::PutGiftOverRoad(s);

  // sideValue is the same kLane that AddLines uses, so a sideways step ends in line with the
  // obstacle points. The package reference is empty, as AddRider leaves that pointer null.
  auto& runner = rider.object->Add<RunnerDelivery>(RunnerDelivery::Settings{
      .cameraMovement = camera, .collider = *rider.collider, .speed = kSpeed, .sideValue = kLane, .view = *rider.view,
      .character = *rider.animator, .skeleton = *rider.rig, .carCrash = engine::AudioClip::Load("delivery_crash"),
      .townBG = engine::AudioClip::Load("pizza_ride"), .pointer = *kit.helper, .progressBar = *kit.bar, .left = left, .right = right,
      .exitPopup = *kit.gameView->exitPopup(),
      .package = rider.package ? engine::Ref<Object>(*rider.package) : engine::Ref<Object>()});

  MapScreen map = AddMapScreen(ui);
  // Under home, its popup and the result: the child can leave from the map too.
  map.root->SetSiblingIndex(0);
  // Made after the map has moved to the bottom of the canvas, so the hand is drawn above the
  // cards. StartDeliveryView and PizzaDeliveryHelper share it.
  minigames::Helper& mapHint = minigames::MakeHelper(ui, {}, "Map Helper");
  std::vector<StartDeliveryView::Road> roads;
  // Only templates are stored here; no road exists until one of them is called on an object.
  for (const RoutePlan& plan : Routes()) roads.push_back({.roadView = plan.card, .roadObject = RouteTemplate(plan)});
  map.root->Add<StartDeliveryView>(StartDeliveryView::Settings{.selectFirstWay = *map.first, .selectSecondWay = *map.second,
                                                               .runnerDelivery = runner, .resultView = *kit.result,
                                                               .roads = std::move(roads), .leftPointer = mapHint});
  map.root->Add<PizzaDeliveryHelper>(PizzaDeliveryHelper::Settings{.firstRoad = map.first->object(), .leftPointer = mapHint});
}

// Ties the builder to the scene's name; nothing is built at this point.
void RegisterRunnerScene(engine::Engine& e) { e.RegisterScene(kRunnerScene, BuildDelivery); }

}  // namespace pizzeria
