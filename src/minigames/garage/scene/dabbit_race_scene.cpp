/*
 * Builds the race once, in BuildDabbitRace, and leaves the racing itself to the components it
 * wires together. One set of lane measures feeds both a fine loop for the drawn road and a coarse
 * one for the gates, start places and pick-ups, so they lie on each other. Cars and gates carry
 * tags, while the pick-up sounds go by object names. The track must exist before the pick-ups and
 * cars, which read its points. The screen parts come next, then the controllers that use them, and
 * the race manager last, because it takes references to the rest.
 */
#include "minigames/garage/scene/dabbit_race_scene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "characters/needs/characters_needs_controller.h"
#include "economy/drops/drops_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/rig.h"
#include "engine/physics/physics3d.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "engine/core/engine.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/helper_settings_data.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/garage/race/car.h"
#include "minigames/garage/race/race_camera_controller.h"
#include "minigames/garage/race/race_car_control.h"
#include "minigames/garage/race/race_cars_ai_manager.h"
#include "minigames/garage/race/race_cars_manager.h"
#include "minigames/garage/race/race_control_ui.h"
#include "minigames/garage/race/track_path.h"
#include "minigames/framework/scene/runner_cameras.h"

namespace garage {
namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using garage::DabbitRace::Car;

// The loop: an oval round a park, lanes 2.5 apart, a point every few metres.
constexpr glm::vec2 kTrackHalfSize{40.0f, 24.0f};
// AddGround and AddTrack each call OvalLanes, and both must pass this radius with the same half
// size and lane width. If one call differed, the drawn road would no longer lie under the gates,
// cars and pick-ups.
constexpr float kCornerRadius = 15.0f;
constexpr float kLaneWidth = 2.5f;
// The point numbers in kCoins and kBottles index lanes made with this count, and the lookup is
// unchecked. Lowering it to 37 would leave points 0 to 36, so the last coin, at point 37, would
// read past the end of its lane.
constexpr int kPointsPerLane = 40;
// The road is drawn finer than the cars steer, so its curves are round.
constexpr int kRoadSamples = 320;
// Three lanes 2.5 apart have their centres at -2.5, 0 and 2.5, and each reaches 1.25 to either
// side, so the road ends 3.75 from the middle lane. A fourth lane would need this factor changed,
// and the fixed lane indices 1 and 2 used further down as well.
constexpr float kRoadHalfWidth = 1.5f * kLaneWidth;
constexpr float kKerbWidth = 0.6f;
constexpr float kLineWidth = 0.14f;
constexpr float kPointTriggerDepth = 1.0f;
constexpr float kTriggerHeight = 3.0f;

constexpr Color kGrass = Color::Hex(0x9ED366);
constexpr Color kAsphalt = Color::Hex(0x9AA3BA);
constexpr Color kPaint = Color::Hex(0xFFF6E5);
constexpr Color kKerb = Color::Hex(0xFF6B5E);
constexpr Color kInk = Color::Hex(0x4A3D5C);

// The friends' cars are a little slower than Dabbit's and their nitro is milder, so a small child
// who taps the buttons now and then still finishes among them.
constexpr float kFriendSpeed = 14.0f;
// Base speeds travel through CarLook into each Car, while the nitro factors go elsewhere:
// kDabbitNitro to the RaceCarControl and kFriendNitro to the RaceCarsAIManager. Balancing the race
// therefore means looking at both pairs.
constexpr float kDabbitSpeed = 15.0f;
constexpr float kFriendNitro = 1.25f;
constexpr float kDabbitNitro = 1.8f;

// One row per car. Row order matters: BuildDabbitRace gives row 0 to the player's control, the
// camera and the race sounds, and hands the remaining rows to the AI manager.
struct CarLook {
  const char* name;
  Color body;
  const char* driver;
  int lane;
  /// Metres behind the start point.
  float back;
  // Only Dabbit's row gives a sixth value, so the friends fall back to this default.
  float speed = kFriendSpeed;
};
// Dabbit first, in the middle lane; the other friends beside and behind, clear of the camera.
constexpr std::array<CarLook, 4> kCars = {{
    {"Dabbit's Car", Color::Hex(0xFF6B5E), "dabbit", 1, 0.0f, kDabbitSpeed},
    {"Blue Car", Color::Hex(0x6FA8FF), "torvik", 0, 0.0f},
    {"Yellow Car", Color::Hex(0xFFD04A), "jelvy", 2, 0.0f},
    {"Green Car", Color::Hex(0x7ED39B), "dunmo", 0, 5.0f},
}};
// The collider and the front point are derived from this box, but the body mesh in AddCar repeats
// 1.7 and 2.9 as literals. A car of another size needs both places changed.
constexpr glm::vec3 kCarBox{1.7f, 1.3f, 2.9f};
constexpr float kDriverScale = 0.32f;

// Pick-ups along the lap, as (point index, lane); coins are many, bottles few.
constexpr std::array<std::pair<int, int>, 18> kCoins = {{{3, 1}, {4, 1}, {5, 1}, {8, 0}, {9, 0}, {12, 2}, {13, 2}, {16, 1},
                                                         {17, 1}, {21, 0}, {22, 0}, {25, 2}, {26, 2}, {29, 1}, {30, 1},
                                                         {33, 0}, {36, 2}, {37, 2}}};
// The array length is written by hand here and for the coins. A length larger than the list fills
// the remainder with {0, 0}, which would put extra pick-ups at point 0 of lane 0, by the start; a
// smaller one does not compile.
constexpr std::array<std::pair<int, int>, 3> kBottles = {{{7, 2}, {19, 1}, {32, 2}}};
constexpr float kPickUpHeight = 0.8f;
constexpr float kPickUpRadius = 0.7f;

// Shares of the lane width across the road, from the inside out.
struct Band {
  // Distances in world units from the centre line, measured along a unit vector: negative is
  // towards lane 0 and positive towards lane 2. Keep from below to, since swapping them reverses
  // the winding of the triangles.
  float from, to;
  Color color;
  /// 0: solid; otherwise every second stretch of this many samples is left out (dashes) or,
  /// with `stripe`, drawn in `other` (kerbs).
  int every = 0;
  bool stripe = false;
  Color other = kPaint;
};

// Appends one flat quad for each stretch between neighbouring samples, and several strips may go
// into the same mesh. The last sample joins back to the first, which closes the loop. Both vectors
// must be equally long, as outward is read with the indices of centre. The lift raises a strip
// above those already laid, so paint is not drawn at the same depth as the asphalt.
void AddStrip(engine::Mesh& mesh, const std::vector<glm::vec3>& centre, const std::vector<glm::vec3>& outward, const Band& band,
              float lift) {
  const size_t n = centre.size();
  for (size_t k = 0; k < n; ++k) {
    size_t j = (k + 1) % n;
    // Integer division groups samples into stretches, and the odd stretches are the second kind.
    // With every = 3, samples 0 to 2 are drawn and 3 to 5 left out; with every = 2 and stripe,
    // samples 0 and 1 take color and 2 and 3 take other. The check on every comes first, so a
    // solid band never divides by zero.
    bool second = band.every > 0 && (k / static_cast<size_t>(band.every)) % 2 == 1;
    if (second && !band.stripe) continue;
    Color c = second ? band.other : band.color;
    // Taken before the four corners are added, so it is the index of the first of them. This is
    // what lets a second strip continue in a mesh that already holds one.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    glm::vec3 up{0.0f, lift, 0.0f};
    // Neighbouring quads do not share corners, so a colour can change sharply from one stretch to
    // the next instead of blending. The order is inner edge at k, inner at j, outer at k, outer at
    // j, and the indices below rely on it.
    mesh.positions.insert(mesh.positions.end(), {centre[k] + outward[k] * band.from + up, centre[j] + outward[j] * band.from + up,
                                                 centre[k] + outward[k] * band.to + up, centre[j] + outward[j] * band.to + up});
    // Normals, texture coordinates and colours run parallel to the positions, so exactly four of
    // each must follow the four corners.
    for (int v = 0; v < 4; ++v) {
      mesh.normals.push_back({0, 1, 0});
      mesh.uvs.push_back({0, 0});
      mesh.colors.push_back(c);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
  }
}

void AddGround(Scene& s) {
  Object& grass = s.Create("Grass");
  // Slightly below zero, because the asphalt and kerbs lie at height 0 and would otherwise share a
  // plane with the grass.
  grass.transform().SetPosition({0, -0.03f, 0});
  grass.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(engine::Mesh::Plane({400, 400}, kGrass))});

  auto fine = garage::OvalLanes(kTrackHalfSize, kCornerRadius, kLaneWidth, kRoadSamples);
  std::vector<glm::vec3> centre = fine[1].points, outward;
  // Sample k of lane 2 is taken to lie straight across from sample k of lane 1, so their
  // difference points across the road. Normalising turns its length of a lane width into 1, which
  // lets the bands be given in plain distances; two coinciding points would break it.
  for (size_t k = 0; k < centre.size(); ++k) outward.push_back(glm::normalize(fine[2].points[k] - centre[k]));
  engine::Mesh road;
  const float h = kRoadHalfWidth, lane = kLaneWidth * 0.5f;
  // The kerbs begin where the asphalt ends: from -4.35 to -3.75 here and from 3.75 to 4.35 on the
  // other side. With stretches of 2 among 320 samples there are 160 of them, an even number, so
  // the two colours still alternate where the loop closes.
  AddStrip(road, centre, outward, {-h - kKerbWidth, -h, kKerb, 2, true}, 0.0f);
  AddStrip(road, centre, outward, {h, h + kKerbWidth, kKerb, 2, true}, 0.0f);
  AddStrip(road, centre, outward, {-h, h, kAsphalt}, 0.0f);
  AddStrip(road, centre, outward, {-h + 0.25f, -h + 0.25f + kLineWidth, kPaint}, 0.01f);
  AddStrip(road, centre, outward, {h - 0.25f - kLineWidth, h - 0.25f, kPaint}, 0.01f);
  // The dashes are centred on -1.25 and 1.25, halfway between neighbouring lane centres, and their
  // width is split evenly to both sides. They are lifted by 0.01 like the edge lines.
  for (float at : {-lane, lane}) AddStrip(road, centre, outward, {at - kLineWidth * 0.5f, at + kLineWidth * 0.5f, kPaint, 3}, 0.01f);
  Object& roadObject = s.Create("Road");
  roadObject.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(road))});

  // Trees and bushes round the outside and in the park inside the loop.
  for (int i = 0; i < 44; ++i) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / 44.0f;
    // The trees stand on two ellipses, with half axes 49 and 33 for even i and 1.12 times that for
    // odd i. Size and picture follow i % 3 and i % 4, so the mixture repeats only after twelve
    // trees, yet it is the same in each build because nothing is random.
    float ring = i % 2 == 0 ? 1.0f : 1.12f;
    glm::vec3 at{std::cos(a) * (kTrackHalfSize.x + 9.0f) * ring, 0.0f, std::sin(a) * (kTrackHalfSize.y + 9.0f) * ring};
    Object& tree = s.Create("Tree");
    tree.transform().SetPosition(at);
    tree.transform().SetLocalScale(i % 3 == 0 ? 2.2f : 1.7f);
    tree.Add<engine::Billboard>(engine::Billboard::Settings{.sprite = i % 4 == 1 ? "town/tree_tall" : "town/tree_round"});
  }
  for (int i = 0; i < 14; ++i) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / 14.0f;
    glm::vec3 at{std::cos(a) * (kTrackHalfSize.x - 12.0f), 0.0f, std::sin(a) * (kTrackHalfSize.y - 11.0f)};
    Object& bush = s.Create("Bush");
    bush.transform().SetPosition(at);
    bush.transform().SetLocalScale(1.5f);
    bush.Add<engine::Billboard>(engine::Billboard::Settings{.sprite = i % 2 == 0 ? "town/bush_flowers" : "town/bush_round"});
  }
}

// A box across all three lanes at a point of the loop, facing along the road there.
Object& AddGate(Scene& s, Object& parent, std::string name, const char* tag, glm::vec3 at, glm::vec3 along) {
  Object& gate = s.Create(std::move(name), &parent);
  gate.SetTag(tag);
  gate.transform().SetPosition(at);
  gate.transform().SetRotation(garage::LookRotation(along));
  // The collider is centred half its height above the gate's position, so it stands on the road
  // instead of being half sunk in it. Its width is 2 * (3.75 + 0.6) = 8.7, kerb to kerb, so a car
  // meets the gate whichever lane it is in.
  gate.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{
      .size = {2.0f * (kRoadHalfWidth + kKerbWidth), kTriggerHeight, kPointTriggerDepth}, .center = {0, kTriggerHeight * 0.5f, 0}, .isTrigger = true});
  return gate;
}

// Makes the lanes that cars and pick-ups are placed on, with one gate for each point of the middle
// lane. The triggers are stored in the order of the points, so trigger k belongs to point k.
garage::TrackPath& AddTrack(Scene& s) {
  auto lanes = garage::OvalLanes(kTrackHalfSize, kCornerRadius, kLaneWidth, kPointsPerLane);
  Object& holder = s.Create("Track");
  const auto& middle = lanes[1].points;
  const size_t n = middle.size();
  std::vector<engine::Ref<engine::BoxCollider3D>> triggers;
  for (size_t k = 0; k < n; ++k) {
    // The direction at a point runs from its neighbour behind to its neighbour ahead, which turns
    // the gate evenly in the curves. Adding n before subtracting 1 keeps the unsigned index from
    // wrapping below zero: with 40 points, k = 0 gives 39.
    glm::vec3 along = middle[(k + 1) % n] - middle[(k + n - 1) % n];
    Object& gate = AddGate(s, holder, "Point " + std::to_string(k), Car::kPointTag, middle[k], along);
    triggers.emplace_back(*gate.Get<engine::BoxCollider3D>());
  }
  // The line lies halfway from the start point to point 1, so the first crossing comes first.
  glm::vec3 line = (middle[0] + middle[1]) * 0.5f;
  AddGate(s, holder, "Finish", Car::kFinishTag, line, middle[1] - middle[0]);
  engine::Mesh chequer;
  constexpr int kSquares = 12;
  // Twelve squares share the asphalt's width of 7.5, so each is 0.625 wide. The half steps below
  // centre them: the first lies at -3.4375 and the last at 3.4375, and the two rows lie 0.3125
  // before and behind the line.
  const float square = 2.0f * kRoadHalfWidth / kSquares;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kSquares; ++i) {
      Color c = (i + row) % 2 == 0 ? kPaint : kInk;
      glm::mat4 m = glm::translate(glm::mat4(1.0f), {-kRoadHalfWidth + square * (static_cast<float>(i) + 0.5f), 0.02f,
                                                     square * (static_cast<float>(row) - 0.5f)});
      chequer.Append(engine::Mesh::Plane({square, square}, c), m);
    }
  }
  Object& finishLine = s.Create("Finish Line", &holder);
  finishLine.transform().SetPosition(line);
  finishLine.transform().SetRotation(garage::LookRotation(middle[1] - middle[0]));
  finishLine.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(chequer))});
  // The lanes are moved away only here, at the end, because middle refers into them and is used
  // right up to the lines above. Nothing may read middle after this.
  return holder.Add<garage::TrackPath>(garage::TrackPath::Settings{.paths = std::move(lanes), .triggers = std::move(triggers), .triggersHolder = holder});
}

void AddPart(Scene& s, Object& parent, const char* name, engine::Mesh mesh, glm::vec3 at, glm::vec3 euler = {}) {
  Object& o = s.Create(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalEuler(euler);
  o.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(mesh))});
}

// Builds a car out of simple meshes, with its origin on the road and +z forward, so the bumper,
// tail lights and nitro flame have negative z. The lane in the look must be a valid index into the
// track's paths, as it is not checked.
Car& AddCar(Scene& s, const CarLook& look, const garage::TrackPath& track) {
  const auto& lane = track.paths()[static_cast<size_t>(look.lane)].points;
  glm::vec3 ahead = glm::normalize(lane[1] - lane[0]);
  Object& car = s.Create(look.name);
  car.SetTag(Car::kCarTag);
  // Moves back in a straight line along the starting direction. Blue and Green share lane 0: Green
  // starts 5 behind and a car is 2.9 long, which leaves 2.1 between them.
  car.transform().SetPosition(lane[0] - ahead * look.back);
  car.transform().SetRotation(garage::LookRotation(ahead));
  const Color cream = Color::Hex(0xFFF6E5), glass = Color::Hex(0xBFEAF8), sun = Color::Hex(0xFFD04A);
  Object& shadow = s.Create("Shadow", &car);
  shadow.transform().SetLocalPosition({0, 0.02f, -0.1f});
  shadow.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{
      .mesh = engine::ShareMesh(engine::Mesh::Plane({2.3f, 3.6f})), .sprite = "town/shadow_soft", .lit = false, .seeThrough = true});
  AddPart(s, car, "Body", engine::Mesh::Box({1.7f, 0.62f, 2.9f}, look.body, 0.26f), {0, 0.62f, 0});
  AddPart(s, car, "Seat Back", engine::Mesh::Box({1.2f, 0.5f, 0.3f}, look.body, 0.12f), {0, 1.05f, -0.75f});
  AddPart(s, car, "Windscreen", engine::Mesh::Box({1.3f, 0.42f, 0.08f}, glass, 0.04f), {0, 1.12f, 0.55f}, {-15, 0, 0});
  AddPart(s, car, "Bumper", engine::Mesh::Box({1.6f, 0.2f, 0.26f}, cream, 0.1f), {0, 0.38f, -1.44f});
  for (float side : {-1.0f, 1.0f}) {
    AddPart(s, car, "Tail Light", engine::Mesh::Box({0.3f, 0.16f, 0.08f}, sun, 0.06f), {side * 0.56f, 0.74f, -1.45f});
    for (float end : {-1.0f, 1.0f}) {
      // The wheel's centre height repeats the 0.38 given to the cylinder, so a wheel of another
      // size needs both changed.
      AddPart(s, car, "Wheel", engine::Mesh::Cylinder(0.38f, 0.34f, kInk, 28), {side * 0.78f, 0.38f, end * 0.95f}, {0, 0, 90});
    }
  }
  // The driver sits in the open seat, facing the way the car goes: a cast rig seen from behind
  // shows its head and ears above the seat back.
  Object& driver = s.Create("Driver", &car);
  driver.transform().SetLocalPosition({0, 0.5f, -0.3f});
  driver.transform().SetLocalScale(kDriverScale);
  driver.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = look.driver});
  Object& front = s.Create("Front Point", &car);
  // Half the length of the box ahead of the origin, 1.45, which is the car's nose.
  front.transform().SetLocalPosition({0, 0, kCarBox.z * 0.5f});
  Object& flame = s.Create("Nitro", &car);
  flame.transform().SetLocalPosition({0, 0.45f, -1.7f});
  flame.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 30, .lifetimeMin = 0.15f, .lifetimeMax = 0.3f, .speedMin = 0.4f, .speedMax = 0.9f, .direction = 90, .spread = 50,
      .radius = 0.25f, .gravity = {0, 0}, .startSize = 0.35f, .endSize = 0.0f, .startColor = Color::Hex(0xFFD04A), .endColor = Color::Hex(0xFF6B5E, 0.0f),
      .sprite = "ui/sparkle_dot"});
  car.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = kCarBox, .center = {0, kCarBox.y * 0.5f, 0}, .isTrigger = true});
  // The starting lane and the lane width must agree with the track the car was placed on, since
  // the car gets its own copy of these figures here.
  return car.Add<Car>(Car::Settings{.currentLine = look.lane, .frontPoint = front, .motorSpeed = look.speed, .nitroEffect = flame,
                                    .lineWidth = kLaneWidth});
}

// A coin floats at the height of the car's nose; a nitro can stands on the road.
void AddPickUp(Scene& s, Object& parent, std::string name, const char* sprite, glm::vec3 at, float scale, bool floating) {
  Object& o = s.Create(std::move(name), &parent);
  o.transform().SetPosition(at + glm::vec3(0, floating ? kPickUpHeight : 0.0f, 0));
  o.transform().SetLocalScale(scale);
  o.Add<engine::Billboard>(engine::Billboard::Settings{
      .sprite = sprite, .facing = floating ? engine::Billboard::Facing::Camera : engine::Billboard::Facing::Upright});
  // A coin's object is already lifted to 0.8, so its collider needs no offset. A can's object
  // stands on the road, so its collider is raised instead. Both end up 0.8 above the road, within
  // the 1.3 height of a car's box.
  glm::vec3 centre{0, floating ? 0.0f : kPickUpHeight / scale, 0};
  // Dividing by the scale cancels the scaling of the object, so the radius is 0.7 in the world for
  // both kinds. For a can at scale 0.8 the local radius is 0.875 and the local height 1.0, which
  // scale back to 0.7 and 0.8. The scale must not be zero.
  o.Add<engine::SphereCollider3D>(engine::SphereCollider3D::Settings{.radius = kPickUpRadius / scale, .center = centre, .isTrigger = true});
}

// The names given here are also read by AddRaceSounds, which looks for Coin and Nitrogen in them.
// Renaming the pick-ups would silence them.
void AddPickUps(Scene& s, const garage::TrackPath& track) {
  Object& holder = s.Create("Pick-ups");
  int n = 0;
  for (auto [k, lane] : kCoins) {
    AddPickUp(s, holder, "Coin " + std::to_string(++n), "ui/icon_coin", track.paths()[static_cast<size_t>(lane)].points[static_cast<size_t>(k)], 1.1f, true);
  }
  n = 0;
  for (auto [k, lane] : kBottles) {
    AddPickUp(s, holder, "Nitrogen " + std::to_string(++n), "garage/nitro_can", track.paths()[static_cast<size_t>(lane)].points[static_cast<size_t>(k)], 0.8f, false);
  }
}

// Returns the camera object so that BuildDabbitRace can add the race camera controller later, once
// there is a car for it to follow.
engine::Object& AddCameras(Scene& s) {
  return minigames::AddRunnerCameras(s, "Race Camera", 600.0f,
                                     {{"town/sky_sun", -15.0f, 11.5f, 7.0f}, {"town/cloud_1", -30.0f, 10.0f, 12.0f}, {"town/cloud_3", 16.0f, 14.0f, 16.0f},
             {"town/cloud_2", 40.0f, 9.0f, 9.0f},   {"town/cloud_2", 150.0f, 8.0f, 9.0f},  {"town/cloud_1", -120.0f, 12.0f, 11.0f}});
}

engine::Button& AddRoundButton(Object& canvas, const char* sprite, const char* name, engine::Anchor at, glm::vec2 offset) {
  auto& b = engine::MakeButton(canvas, sprite, nullptr, name);
  b.rect().CentreOn(at, offset);
  b.rect().SetSizeDelta({220, 220});
  return b;
}

engine::Label& AddNumber(Object& parent, const char* name, float size, engine::Anchor at, glm::vec2 offset, glm::vec2 box) {
  auto& label = engine::MakeLabel(parent, "0", engine::Label::Settings{.size = size, .color = kPaint, .outline = 6.0f}, name);
  label.rect().CentreOn(at, offset);
  label.rect().SetSizeDelta(box);
  return label;
}

// Where a spot of a sprite's drawing lies in an image of it `size` big, from the image's centre.
glm::vec2 SpotInImage(const engine::Sprite& sprite, glm::vec2 world, glm::vec2 size) {
  // The pivot is in pixels, so the spot is turned into pixels too before adding. Take a 200 by 100
  // sprite with its pivot at (100, 50) and 100 pixels per unit: the spot (0.5, -0.2) becomes (150,
  // 30), which is (0.75, 0.3) of the picture and (0.25, -0.2) from its middle. In an image of 130
  // by 60 that is (32.5, -12).
  glm::vec2 inRect = sprite.pivot + world * sprite.pixelsPerUnit;
  return (inRect / glm::vec2(static_cast<float>(sprite.rect.w), static_cast<float>(sprite.rect.h)) - 0.5f) * size;
}

// Pictures that say what the dashboard's figures count: a small car with its wheels on beside the
// number of cars, a flame of speed beside the speed.
std::array<Object*, 2> AddFigurePictures(Object& canvas) {
  constexpr glm::vec2 kCarSize{130.0f, 60.0f};
  auto& car = engine::MakeImage(canvas, "garage/car_body", "Cars Picture");
  car.rect().CentreOn(engine::Anchor::TopLeft, {445, -300});
  car.rect().SetSizeDelta(kCarSize);
  car.SetRaycastTarget(false);
  // The wheels are placed from spots marked on the body sprite. Without the sprite the car is
  // shown without wheels, and a missing spot leaves out just that wheel.
  if (const engine::Sprite* body = car.sprite()) {
    for (const char* spot : {"wheel_front", "wheel_back"}) {
      auto at = body->Anchor(spot);
      if (!at) continue;
      auto& wheel = engine::MakeImage(car.object(), "garage/car_wheel", spot);
      wheel.rect().CentreOn(engine::Anchor::Centre, SpotInImage(*body, *at, kCarSize));
      // Keeps the wheel in proportion to the body: a wheel 0.5 wide on a body 2.6 wide gives 130 *
      // 0.5 / 2.6 = 25. The single number sets width and height alike, so the wheel image is
      // square.
      if (const engine::Sprite* w = wheel.sprite()) wheel.rect().SetSizeDelta(glm::vec2(kCarSize.x * w->size().x / body->size().x));
      wheel.SetRaycastTarget(false);
    }
  }
  auto& flame = engine::MakeImage(canvas, "garage/race_nitro_flame", "Speed Picture");
  flame.rect().CentreOn(engine::Anchor::TopLeft, {385, -420});
  flame.rect().SetSizeDelta({137.0f, 60.0f});
  flame.SetRaycastTarget(false);
  return {&car.object(), &flame.object()};
}

// What Dabbit's car meets and does is heard: a coin or a can picked up, the nitro fired, the line
// crossed at the end.
void AddRaceSounds(Car& player, garage::RaceControlUI& ui) {
  // Captures nothing, so the handlers can keep copies of it after this function returns. The audio
  // service is looked up at each sound, and with no engine or no service the call does nothing.
  auto play = [](const char* clip) {
    if (!engine::Engine::Exists()) return;
    if (auto* audio = engine::Engine::Current().appContext().TryResolve<foundation::AudioService>()) audio->PlaySoundByName(clip);
  };
  player.onCollision.Add(player, [play](engine::Collider3D& other) {
    const std::string& name = other.object().name();
    if (name.find("Coin") != std::string::npos) play("coin_pickup");
    if (name.find("Nitrogen") != std::string::npos) play("nitro");
  });
  ui.OnClickNitroButton.Add(ui, [play] { play("nitro"); });
  player.OnFinishReached.Add(player, [play] { play("race_finish"); });
}

void AddRaceSoundTable(Scene& s) {
  Object& sounds = s.Create("Sounds");
  // The clips that AddRaceSounds plays by name, nitro, coin_pickup and race_finish, are listed
  // here; keep the two in step.
  auto& table = sounds.Add<foundation::AudioSceneData>(
      foundation::AudioSceneData::Settings{.clips = {"tap", "click", "pop", "whoosh", "coin", "prize", "coins_paying",
                                                     "nitro", "coin_pickup", "race_finish"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = engine::Ref(table)});
  sounds.Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "town"});
}

// What the child drives with and reads while racing: the lane arrows and the nitro with its
// cooldown shade, the place with its trophy, the number of cars, the speed, and the prize shown
// at the finish.
struct Dashboard {
  // These are references to parts owned by the scene, so a Dashboard is only a bundle for passing
  // them on. It has to be filled in one go and cannot be reassigned.
  engine::Button& left;
  engine::Button& right;
  engine::Button& nitro;
  engine::Image& cooldown;
  engine::Label& position;
  engine::Image& trophy;
  engine::Label& count;
  engine::Label& speed;
  /// What the count and the speed count, drawn beside them.
  std::array<Object*, 2> figurePictures;
  engine::Image& prize;
};

Dashboard AddDashboard(Object& canvas) {
  engine::Button& left = AddRoundButton(canvas, "ui/button_arrow_left", "Left", engine::Anchor::BottomLeft, {180, 170});
  engine::Button& right = AddRoundButton(canvas, "ui/button_arrow_right", "Right", engine::Anchor::BottomRight, {-180, 170});
  engine::Button& nitro = AddRoundButton(canvas, "garage/race_nitro_button", "Nitro", engine::Anchor::BottomRight, {-430, 170});
  auto& cooldown = engine::MakeImage(nitro.object(), "ui/tap_ring", "Cooldown");
  cooldown.rect().Stretch();
  cooldown.SetType(engine::ImageType::Filled);
  cooldown.SetFill(engine::FillMethod::Radial360);
  // The shade covers the part of the wait still to go; nothing while the nitro is ready.
  cooldown.SetColor(Color{0.23f, 0.17f, 0.29f, 0.6f});
  cooldown.SetFillAmount(0.0f);
  // The ring covers the whole nitro button, so it must let taps through to the button underneath.
  cooldown.SetRaycastTarget(false);
  engine::Label& position = AddNumber(canvas, "Position", 110, engine::Anchor::TopLeft, {260, -290}, {160, 140});
  auto& trophy = engine::MakeImage(canvas, "ui/icon_trophy", "Place Trophy");
  trophy.rect().CentreOn(engine::Anchor::TopLeft, {130, -290});
  trophy.rect().SetSizeDelta({110, 110});
  trophy.SetRaycastTarget(false);
  engine::Label& count = AddNumber(canvas, "Cars Count", 60, engine::Anchor::TopLeft, {350, -310}, {90, 80});
  engine::Label& speed = AddNumber(canvas, "Speed", 64, engine::Anchor::TopLeft, {200, -420}, {260, 90});
  std::array<Object*, 2> pictures = AddFigurePictures(canvas);
  auto& prize = engine::MakeImage(canvas, "garage/trophy", "Prize");
  prize.rect().CentreOn(engine::Anchor::Centre, {0, 80});
  prize.rect().SetSizeDelta({360, 360});
  prize.SetRaycastTarget(false);
  prize.object().SetActive(false);
  // The values follow the order of the struct's members. Several share a type, so swapping left
  // and right, for example, would still compile.
  return {left, right, nitro, cooldown, position, trophy, count, speed, pictures, prize};
}

engine::ParticleEmitter& AddConfetti(Scene& s) {
  Object& confettiObject = s.Create("Confetti");
  confettiObject.transform().SetPosition({0, 5.6f, 0});
  auto& confetti = confettiObject.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 60, .lifetimeMin = 2.0f, .lifetimeMax = 3.0f, .speedMin = 1.0f, .speedMax = 3.0f, .direction = -90, .spread = 70,
      .radius = 9.0f, .gravity = {0, -1.5f}, .startSize = 0.3f, .endSize = 0.25f, .startColor = Color::Hex(0xFFD04A),
      .endColor = Color::Hex(0xFF6B5E), .sprite = "ui/sparkle_star", .playOnStart = false, .sortingLayer = "UI", .sortingOrder = 30});
  // The emitter is off twice over, by playOnStart and by its inactive object, so whoever starts it
  // must wake the object first.
  confettiObject.SetActive(false);
  return confetti;
}

// What every game lays over itself: home and its exit popup, the result, the hint and the stage
// bar, whose gift sits under the race's interface layer.
struct RaceKit {
  minigames::GameView& view;
  minigames::ResultView& result;
  minigames::Helper& helper;
  minigames::ActivityProgressBar& bar;
};

RaceKit AddRaceKit(Scene& s, Object& canvas, minigames::CoinFrame& coins, const Dashboard& board) {
  minigames::GameView& view = minigames::MakeGameView(canvas);
  // Home can be missing, and a null pointer is then passed on to both the result view and the hide
  // list.
  engine::Object* home = view.home() ? &view.home()->object() : nullptr;
  minigames::ResultView& result = minigames::MakeResultView(canvas, &coins, home);
  minigames::Helper& helper = minigames::MakeHelper(canvas);
  minigames::ActivityProgressBar& bar = minigames::MakeActivityProgressBar(
      canvas, minigames::StageBarWiring{.game = "Garage", .miniGameCounter = &coins, .resultView = &result,
                                        // The race's own controls and figures leave with Home when the gift opens.
                                        .toHideWhenGiftStart = {home, &board.left.object(), &board.right.object(),
                                                                &board.nitro.object(), &board.position.object(),
                                                                &board.trophy.object(), &board.count.object(),
                                                                &board.speed.object(), board.figurePictures[0],
                                                                board.figurePictures[1]}});
  minigames::PutGiftOverRoad(s);
  return {view, result, helper, bar};
}

}  // namespace

// The scene's entry point. The order follows who needs whom: lanes, then pick-ups and cars, then
// the board, then the kit that hides the board, then the controllers.
void BuildDabbitRace(Scene& s) {
  AddRaceSoundTable(s);
  Object& cameraObject = AddCameras(s);
  AddGround(s);
  garage::TrackPath& track = AddTrack(s);
  AddPickUps(s, track);

  Object& drivers = s.Create("Drivers");
  std::vector<engine::Ref<Car>> cars, others;
  for (const CarLook& look : kCars) cars.emplace_back(AddCar(s, look, track));
  // Starts at 1 to leave out Dabbit's car, which must be driven by the buttons and not by the AI
  // as well.
  for (size_t i = 1; i < cars.size(); ++i) others.push_back(cars[i]);
  auto& ai = drivers.Add<garage::RaceCarsAIManager>(garage::RaceCarsAIManager::Settings{.cars = others, .nitroSpeedMultiplier = kFriendNitro});

  engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
  minigames::CoinFrame& coins = minigames::MakeCoinFrame(canvas.object());
  s.Create("Installer").Add<minigames::MiniGameInstaller>(coins);
  s.Create("Input").Add<minigames::InputController>(minigames::InputController::Settings{.graphicRaycaster = canvas});
  Dashboard board = AddDashboard(canvas.object());
  engine::ParticleEmitter& confetti = AddConfetti(s);
  RaceKit kit = AddRaceKit(s, canvas.object(), coins, board);
  // Replaces the layer chosen in AddConfetti with one placed relative to the race's interface
  // layer.
  minigames::SetLayerBelow(confetti.object(), minigames::kRunnerInterfaceLayer);

  auto& ui = canvas.object().Add<garage::RaceControlUI>(garage::RaceControlUI::Settings{
      .leftButton = board.left, .rightButton = board.right, .nitroButton = board.nitro, .nitroCooldownImage = board.cooldown,
      .prizeImage = board.prize, .carsCount = board.count, .position = board.position, .speedText = board.speed,
      .confity = confetti, .prizeSprites = {"garage/trophy", "ui/icon_star"}, .coinFrame = coins, .pointerHelper = kit.helper});
  auto& control = drivers.Add<garage::RaceCarControl>(garage::RaceCarControl::Settings{.raceControlUI = ui, .playerCar = cars[0], .nitroSpeedMultiplier = kDabbitNitro});
  auto& camera = cameraObject.Add<garage::RaceCameraController>(garage::RaceCameraController::Settings{.target = cars[0]->object()});
  // Created after the parts it takes. The car list is copied, not moved, because the sounds below
  // still need its first entry.
  s.Create("Race").Add<garage::RaceCarsManager>(
      minigames::MiniGame::Settings{.gameName = foundation::BuildingName::Garage},
      garage::RaceCarsManager::Parts{.raceCarControl = control, .raceCarsAIManager = ai, .raceControlUI = ui, .trackPath = track,
                                     .cars = cars, .resultView = kit.result, .exitPopup = engine::Ref<minigames::ExitPopup>(*kit.view.exitPopup()),
                                     .progressBar = kit.bar, .raceCameraController = camera});
  AddRaceSounds(*cars[0], ui);
}

}  // namespace garage
