/*
 * Turns parsed json into templates, which are functions that build a level or a backdrop under the
 * root they are given. LevelTemplate checks the road first and copies what it needs into the
 * returned function, so the json need not outlive the call. When the template runs, it lays the
 * road and the start wall, then passes each object in the order of the data to the Add function
 * for its kind. Those functions ask RoadLine::HeightAt where the road is, so moving a road point
 * moves what stands on it.
 */
#include "minigames/car_race/level/level_builder.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "foundation/save/save_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/car_race/level/layers.h"
#include "minigames/car_race/level/level_objects.h"
#include "minigames/car_race/level/scenery.h"

namespace car_race {
namespace {

using nlohmann::json;
using engine::Object;

// The ground picture repeats every 4 units each way; the road's strip is 0.8 high and lies a
// little above the solid surface, so the wheels roll on its lane.
constexpr float kTile = 4.0f;
// The widest piece the road pictures are cut into.
constexpr float kColumn = 1.0f;
constexpr float kStripAbove = 0.2f;
constexpr float kStripBelow = 0.6f;
constexpr float kCoinScale = 1.2f;
// The radius in level units; AddCoins divides it by the coin's scale.
constexpr float kCoinRadius = 0.4f;
constexpr float kCoinLift = 0.9f;
constexpr float kBubbleLift = 1.2f;
constexpr float kWaterDepth = 1.0f;
constexpr float kWallHeight = 4.16f;
// How far the platform's deck lies above its own origin. AddLift subtracts it wherever the deck
// has to meet a height.
constexpr float kPlatformTop = 0.55f;
constexpr float kFerryDeck = 0.98f;
// The ferry is drawn larger than its sheet picture, long enough for the car to stop on.
constexpr float kFerryScale = 1.6f;
// In level units, with the scale already applied: 4.36 * 1.6 = 6.976.
constexpr float kFerryWidth = 4.36f * kFerryScale;
constexpr float kLiftWidth = 4.4f;
constexpr float kDropHeight = 4.0f;

constexpr engine::Color kGroundBase = engine::Color::Hex(0xD9B98A);

// The position counts from the parent, so things under the root use level coordinates and parts of
// a lift use the lift's own.
Object& Child(Object& parent, std::string name, glm::vec2 at, float z = 0.0f) {
  Object& o = parent.CreateChild(std::move(name));
  o.transform().SetLocalPosition({at.x, at.y, z});
  return o;
}

engine::SpriteRenderer& Picture(Object& o, std::string sprite, int order, const char* layer = "Default") {
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
}

engine::BoxCollider2D& Box(Object& o, glm::vec2 size, glm::vec2 offset, bool trigger) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = trigger});
}

void Quad(engine::Mesh& mesh, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc, glm::vec2 ud,
          engine::Color color = engine::Color::White()) {
  // Taken before the corners are added, so that the indices point at this quad's own four. With 8
  // vertices in the mesh already, the triangles are 8 9 10 and 8 10 11.
  auto base = static_cast<uint32_t>(mesh.positions.size());
  for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}, std::pair{d, ud}}) {
    mesh.positions.emplace_back(p, 0.0f);
    mesh.normals.emplace_back(0.0f, 0.0f, -1.0f);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
  }
  // a b c d run round counter-clockwise from the bottom left.
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddMeshPicture(Object& parent, const char* name, engine::Mesh mesh, const std::string& sprite, int order) {
  Object& o = parent.CreateChild(name);
  o.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{
      .mesh = engine::ShareMesh(std::move(mesh)), .sprite = sprite, .lit = false, .seeThrough = true, .sortingLayer = "Default", .sortingOrder = order});
}

// The road: a solid outline over the floor, the ground picture tile by tile inside it and the
// strip along its top.
void AddRoad(Object& root, const RoadLine& line, float floor, const RoadLook& look, const std::vector<glm::vec2>& underWater) {
  const auto& p = line.all();
  const auto n = static_cast<uint32_t>(p.size());
  // The outline holds the n road points first and then the n floor points below them, so point i
  // and its foot are i and n + i.
  engine::Mesh outline;
  for (glm::vec2 top : p) {
    outline.positions.emplace_back(top, 0.0f);
  }
  for (glm::vec2 top : p) outline.positions.emplace_back(top.x, floor, 0.0f);
  for (uint32_t i = 0; i < 2 * n; ++i) {
    outline.normals.emplace_back(0.0f, 0.0f, -1.0f);
    outline.uvs.emplace_back(0.0f, 0.0f);
    outline.colors.push_back(kGroundBase);
  }
  // Two triangles for each stretch of road: with three points the first stretch uses 0 3 1 and 1 3
  // 4. Writing i + 1 < n instead of i < n - 1 keeps the unsigned count from wrapping at zero.
  for (uint32_t i = 0; i + 1 < n; ++i) {
    outline.indices.insert(outline.indices.end(), {i, n + i, i + 1, i + 1, n + i, n + i + 1});
  }
  Object& road = root.CreateChild("Road");
  // The ray that places the car in GameController::SetCarPosition looks at this layer alone, so a
  // road on another layer would leave the car without a start.
  road.SetLayer(kGroundLayer);
  road.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{
      .mesh = engine::ShareMesh(std::move(outline)), .lit = false, .sortingLayer = "Default", .sortingOrder = 0});
  road.Add<ColliderCreator>().SetStartOrder(-20);

  engine::Mesh fill, strip;
  const float left = line.left();
  for (uint32_t i = 0; i + 1 < n; ++i) {
    glm::vec2 a = p[i], b = p[i + 1];
    // A cliff is two points with the same x. It has no width to fill, and the slope below would
    // divide by zero.
    if (b.x - a.x <= 1e-4f) continue;
    // Cuts the stretch into columns that end after kColumn, at a tile's edge or at the stretch's
    // end, whichever comes first, so the picture never repeats inside one quad. With the road
    // starting at 0, a stretch from 3.5 to 6 gives 3.5 to 4, 4 to 5 and 5 to 6.
    for (float xa = a.x; xa < b.x - 1e-4f;) {
      // The small addition is for an x that rounding left just short of a tile's edge. Without it
      // 3.99999 would fall in the tile from 0 to 4, and the next column would have almost no
      // width.
      float tileX = left + std::floor((xa - left) / kTile + 1e-4f) * kTile;
      float xb = std::min({b.x, xa + kColumn, tileX + kTile});
      // The road's height at both sides of the column, on the straight line from a to b.
      float sa = a.y + (b.y - a.y) * (xa - a.x) / (b.x - a.x);
      float sb = a.y + (b.y - a.y) * (xb - a.x) / (b.x - a.x);
      float ua = (xa - tileX) / kTile, ub = (xb - tileX) / kTile;
      // Stacks tiles from the floor up to the road and cuts the last one along the slope. With a
      // floor at -12 and heights 1 and 3, the top row runs from 0 to 4, and its upper corners take
      // the picture at (4 - 1) / 4 = 0.75 and (4 - 3) / 4 = 0.25. The picture's 1 is at its
      // bottom.
      for (float ya = floor; ya < std::max(sa, sb); ya += kTile) {
        float yb = ya + kTile;
        float ta = std::min(yb, sa), tb = std::min(yb, sb);
        if (ta <= ya && tb <= ya) continue;
        ta = std::max(ta, ya);
        tb = std::max(tb, ya);
        Quad(fill, {xa, ya}, {xb, ya}, {xb, tb}, {xa, ta}, {ua, 1.0f}, {ub, 1.0f}, {ub, (yb - tb) / kTile}, {ua, (yb - ta) / kTile});
      }
      bool wet = false;
      // Each entry holds the start in x and the end in y. A column loses its strip only when it
      // lies wholly within the water, widened by 0.2 at each end: for water from 10 to 14 that is
      // 9.8 to 14.2.
      for (glm::vec2 w : underWater) wet = wet || (xa >= w.x - 0.2f && xb <= w.y + 0.2f);
      if (!wet) Quad(strip, {xa, sa - kStripBelow}, {xb, sb - kStripBelow}, {xb, sb + kStripAbove}, {xa, sa + kStripAbove}, {ua, 1.0f}, {ub, 1.0f},
           {ub, 0.0f}, {ua, 0.0f});
      xa = xb;
    }
  }
  AddMeshPicture(road, "Ground", std::move(fill), look.fill, 1);
  AddMeshPicture(road, "Road Top", std::move(strip), look.top, 2);
}

void AddStartWall(Object& root, const RoadLine& line) {
  float x = line.left();
  // The offset is half the wall's width, so its outer face stands exactly on the road's left end.
  Object& wall = Child(root, "Start Wall", {x + 0.48f, line.HeightAt(x)});
  wall.SetLayer(kGroundLayer);
  Picture(wall, "carrace/cr_start_wall", 4);
  Box(wall, {0.96f, kWallHeight}, {0.0f, kWallHeight * 0.5f}, false);
}

// Lies on the road itself; the controller adds the car's height when it puts the car there.
Object& RevivePoint(Object& parent, const RoadLine& line, float x) { return Child(parent, "Revive Point", {x, line.HeightAt(x)}); }

// The count runs on through all rows of the level, so no two coins share a name. Each coin asks
// for the road's height at its own x, which makes a row follow the hills: from 10 with step 0.9,
// three coins stand at 10, 10.9 and 11.8.
void AddCoins(Object& root, const RoadLine& line, const json& o, int& count) {
  const float from = o.value("from", 0.0f), step = o.value("step", 0.9f), lift = o.value("lift", kCoinLift);
  const int n = o.value("count", 1);
  for (int i = 0; i < n; ++i) {
    float x = from + step * static_cast<float>(i);
    Object& coin = Child(root, "Coin " + std::to_string(++count), {x, line.HeightAt(x) + lift});
    coin.transform().SetLocalScale(kCoinScale);
    Picture(coin, "ui/icon_coin", 6);
    // The collider is scaled along with the coin, so 0.4 / 1.2 is given here to end up with a
    // radius of 0.4 in the level.
    coin.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kCoinRadius / kCoinScale, .isTrigger = true});
    Object& sparkle = coin.CreateChild("Sparkle");
    sparkle.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
        .rate = 40, .lifetimeMin = 0.3f, .lifetimeMax = 0.6f, .speedMin = 1.0f, .speedMax = 2.5f, .direction = 90, .spread = 180,
        .radius = 0.2f, .gravity = {0, 0}, .startSize = 0.4f, .endSize = 0.0f, .startColor = engine::Color::Hex(0xFFE27A),
        .endColor = engine::Color::Hex(0xFFF6E5, 0.0f), .sprite = "carrace/cr_sparkle", .playOnStart = false, .sortingLayer = "Effects"});
    coin.Add<ScoreItem>(ScoreItem::Settings{.Score = o.value("score", 1)});
  }
}

void AddFuel(Object& root, const RoadLine& line, float x) {
  Object& can = Child(root, "Fuel", {x, line.HeightAt(x)});
  Picture(can, "carrace/cr_fuel_can", 5);
  Box(can, {1.1f, 1.3f}, {0.0f, 0.6f}, true);
  can.Add<FuelItem>();
}

void AddBubble(Object& root, const RoadLine& line, float x) {
  // The circle's own radius is added to the lift, so the bubble's lower edge, not its middle,
  // hangs 1.2 above the road.
  Object& bubble = Child(root, "Spin Bubble", {x, line.HeightAt(x) + kBubbleLift + 0.72f});
  Picture(bubble, "carrace/cr_bubble", 6);
  Object& spin = bubble.CreateChild("Spin");
  spin.transform().SetLocalScale(0.7f);
  Picture(spin, "ui/icon_spin", 7);
  bubble.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.72f, .isTrigger = true});
  bubble.Add<SpinnerBubble>(SpinnerBubble::Settings{.clip = engine::AudioClip::Load("pop")});
}

void AddFlag(Object& root, const RoadLine& line, float x) {
  Object& flag = Child(root, "Flag", {x, line.HeightAt(x)});
  Picture(flag, "carrace/cr_flag", 5);
  // Reaches from 1 below the road to 7 above it, so a car in the middle of a jump still touches
  // the flag.
  Box(flag, {1.0f, 8.0f}, {0.0f, 3.0f}, true);
  flag.Add<EndFlag>();
}

void AddTrap(Object& root, const RoadLine& line, const json& o) {
  const std::string kind = o.value("kind", "water");
  // What the data leaves out follows from the start: a trap from 20 ends at 22 and revives the car
  // at 26, past the trap.
  const float from = o.value("from", 0.0f), to = o.value("to", from + 2.0f);
  Object& revive = RevivePoint(root, line, o.value("revive", to + 4.0f));
  GameOverTrigger::GameOverReason reason = kind == "fire"     ? GameOverTrigger::GameOverReason::FIRE
                                           : kind == "sticks" ? GameOverTrigger::GameOverReason::STICKS
                                                              : GameOverTrigger::GameOverReason::WATER;
  const float mid = (from + to) * 0.5f, width = to - from;
  Object& trap = Child(root, kind == "water" ? "Water" : kind == "fire" ? "Fire" : "Sticks", {mid, line.HeightAt(mid)});
  if (reason == GameOverTrigger::GameOverReason::WATER) {
    // The pit's floor lies under the water, the surface a unit above it.
    float bottom = line.HeightAt(mid);
    // Water is placed by its left end and not by its middle like the other traps, so the box below
    // is shifted by half the width. For water from 20 to 24 over a floor at -2, the origin is (20,
    // -1).
    trap.transform().SetLocalPosition({from, bottom + kWaterDepth, 0.0f});
    trap.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "carrace/cr_trap_water", .sortingLayer = "Default", .sortingOrder = 5,
                                                                      .drawMode = engine::SpriteDrawMode::Tiled, .size = {width, 1.0f}});
    // From 1.2 below the surface to 0.2 above it; in the same example that is y -2.2 to -0.8, so
    // the box reaches just under the pit's floor.
    Box(trap, {width, kWaterDepth + 0.4f}, {width * 0.5f, -kWaterDepth * 0.5f}, true);
  } else {
    auto& picture = Picture(trap, reason == GameOverTrigger::GameOverReason::FIRE ? "carrace/cr_trap_fire" : "carrace/cr_trap_sticks", 5);
    float drawn = picture.sprite() ? picture.sprite()->size().x : 2.0f;
    // The picture is stretched to the trap's width, and the box with it. A picture 2 wide for a
    // trap of 3 is scaled by 1.5, and the box of 1.6 becomes 2.4 wide, which leaves a little of
    // each end harmless.
    trap.transform().SetLocalScale({width / drawn, 1.0f, 1.0f});
    // Low, so a car that jumps in time passes over it.
    Box(trap, {drawn * 0.8f, 0.5f}, {0.0f, 0.25f}, true);
  }
  trap.Add<GameOverTrigger>(GameOverTrigger::Settings{.gameOverReason = reason, .revivePoint = engine::Ref(revive)});
}

// A lift at the foot of a cliff: the platform lies flush with the road and carries the car up to
// the top, where it drives off.
void AddLift(Object& root, const RoadLine& line, const json& o) {
  // The given x is the cliff, and the platform's middle lies half its width and a gap of 0.05
  // before it: a cliff at 50 puts the middle at 47.75 and the platform from 45.55 to 49.95. The
  // upper height is read half a unit past the cliff and the lower one a full lift's width before
  // the middle, both clear of the edge.
  const float wall = o.value("x", 0.0f);
  const float top = o.value("top", line.HeightAt(wall + 0.5f));
  const float x = wall - kLiftWidth * 0.5f - 0.05f;
  const float ground = o.value("ground", line.HeightAt(x - kLiftWidth));
  Object& lift = Child(root, "Lift", {x, ground});
  Object& post = Child(lift, "Post", {-kLiftWidth * 0.5f - 0.5f, 0.0f});
  auto& postPicture = Picture(post, "carrace/cr_lift_post", 3);
  glm::vec2 lampAt = postPicture.sprite() && postPicture.sprite()->Anchor("lamp") ? *postPicture.sprite()->Anchor("lamp") : glm::vec2(0.0f, 5.0f);
  Object& off = Child(post, "Lamp Off", lampAt);
  Picture(off, "carrace/cr_lift_lamp_off", 4);
  Object& on = Child(post, "Lamp On", lampAt);
  Picture(on, "carrace/cr_lift_lamp_on", 4);
  // Starts with the unlit lamp showing; the Elevator is given both.
  on.SetActive(false);
  // Sunk by the deck's height, so that the top of the box below is level with the road and the car
  // rolls on without a step.
  Object& platform = Child(lift, "Platform", {0.0f, -kPlatformTop});
  platform.SetLayer(kRoadObjectsLayer);
  auto& picture = Picture(platform, "carrace/cr_lift_platform", 4);
  float drawn = picture.sprite() ? picture.sprite()->size().x : kLiftWidth;
  platform.transform().SetLocalScale({kLiftWidth / drawn, 1.0f, 1.0f});
  Box(platform, {drawn, 0.5f}, {0.0f, kPlatformTop - 0.25f}, false);
  // Where the platform's origin ends up, not its deck. With the ground at 0 and the top at 5 it is
  // 4.45, which brings the deck to 5.
  Object& target = Child(lift, "Lift Top", {0.0f, top - ground - kPlatformTop});
  // The shaft: the car is inside from the moment its nose is over the platform's far end until
  // it drives off at the top.
  lift.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{
      .size = {1.2f, top - ground + 2.5f}, .offset = {kLiftWidth * 0.5f - 0.6f, (top - ground + 2.5f) * 0.5f}, .isTrigger = true});
  lift.Add<Elevator>(Elevator::Settings{.onImage = engine::Ref(on), .offImage = engine::Ref(off), .baseImage = engine::Ref(platform),
                                        .type = Elevator::ElevatorDirection::VERTICAL, .target = engine::Ref(target),
                                        .clip = engine::AudioClip::Load("car_lift")});
  Object& revive = RevivePoint(root, line, wall + 3.0f);
  (void)revive;
}

// A river between two banks, with a ferry at the near bank whose deck is level with the road.
void AddFerry(Object& root, const RoadLine& line, const json& o) {
  const float from = o.value("from", 0.0f), to = o.value("to", from + 8.0f);
  // Read half a unit before the river, because at its edge the road may already be falling towards
  // the bed.
  const float bank = line.HeightAt(from - 0.5f);
  Object& revive = RevivePoint(root, line, to + 3.0f);
  Object& river = Child(root, "River", {from, bank - 0.5f});
  river.transform().SetLocalPosition({from, bank - 0.45f, 0.0f});
  river.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "carrace/cr_river", .sortingLayer = "Default", .sortingOrder = 5,
                                                                     .drawMode = engine::SpriteDrawMode::Tiled, .size = {to - from, 2.0f}});
  // The box's upper edge lies 0.75 below the bank, so a car on the deck, which is level with the
  // bank, stays clear of it and one that falls in does not.
  Box(river, {to - from, 1.2f}, {(to - from) * 0.5f, -0.9f}, true);
  river.Add<GameOverTrigger>(GameOverTrigger::Settings{.gameOverReason = GameOverTrigger::GameOverReason::WATER, .revivePoint = engine::Ref(revive)});
  // The ferry's left end lies 0.05 off the near bank, and its origin is lowered by the deck's
  // height.
  Object& ferry = Child(root, "Ferry", {from + kFerryWidth * 0.5f + 0.05f, bank - kFerryDeck});
  ferry.SetLayer(kRoadObjectsLayer);
  ferry.transform().SetLocalScale(kFerryScale);
  Picture(ferry, "carrace/cr_ferry", 6);
  // In the ferry's own units: the deck, and the spot over its near half where the car is held.
  const float half = kFerryWidth * 0.5f / kFerryScale;
  // The deck's height is divided by the scale, since the box is scaled with the ferry: 0.98 / 1.6
  // = 0.6125 here gives 0.98 in the level again.
  Box(ferry, {2.0f * half - 0.06f, 0.3f}, {0.0f, kFerryDeck / kFerryScale - 0.15f}, false);
  // Half is 2.18 here, so this trigger runs from -1.88 to 0. The car has to be 0.3 past the
  // ferry's near end before it counts as aboard.
  Box(ferry, {half - 0.3f, 2.0f}, {-half * 0.5f - 0.15f + 0.3f, kFerryDeck / kFerryScale + 1.0f}, true);
  // The ferry's origin is its middle, so the target lies half a ferry short of the far side and
  // the bow stops 0.05 before the bank.
  Object& far = Child(root, "Far Bank", {to - kFerryWidth * 0.5f - 0.05f, bank - kFerryDeck});
  ferry.Add<RiverBench>(RiverBench::Settings{.target = engine::Ref(far)});
}

void AddCone(Object& root, const RoadLine& line, float x) {
  // Starts slightly above the road so that its solid box does not begin inside the ground; it
  // settles by its own weight.
  Object& cone = Child(root, "Cone", {x, line.HeightAt(x) + 0.05f});
  Picture(cone, "carrace/cr_cone", 5);
  cone.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = 0.2f});
  Box(cone, {0.9f, 1.2f}, {0.0f, 0.6f}, false);
  cone.Add<KonosItem>(KonosItem::Settings{.clip = engine::AudioClip::Load("car_cone")});
}

void AddDroppingLog(Object& root, const RoadLine& line, float x) {
  Object& log = Child(root, "Log", {x, line.HeightAt(x) + kDropHeight});
  log.transform().SetLocalScale(0.5f);
  Picture(log, "carrace/cr_obstacle_log", 5);
  // Without gravity the log hangs at its height until the sensor's trigger acts on this body,
  // which is why the sensor gets a handle to it.
  auto& body = log.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = 0.5f, .gravityScale = 0.0f});
  log.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.55f});
  // It falls once the car has passed under it, onto the road behind.
  Object& sensor = Child(root, "Log Sensor", {x + 1.5f, line.HeightAt(x + 1.5f)});
  Box(sensor, {1.0f, 4.0f}, {0.0f, 2.0f}, true);
  sensor.Add<TriggeredObstable>(TriggeredObstable::Settings{.target = engine::Ref(body)});
}

void AddBalloon(Object& root, const RoadLine& line, const json& o, int& count) {
  static const char* kColours[] = {"toys/balloon_red", "toys/balloon_sun", "toys/balloon_mint"};
  float x = o.value("x", 0.0f);
  Object& balloon = Child(root, "Balloon " + std::to_string(count + 1), {x, line.HeightAt(x) + o.value("lift", 3.0f)});
  // The count was used for the name just above and moves on only here: the first balloon is called
  // Balloon 1 and takes colour 0, and the fourth takes colour 0 again.
  Picture(balloon, kColours[count++ % 3], 3);
  balloon.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = 10.0f, .gravityScale = 0.0f, .drag = 0.3f, .angularDrag = 2.0f});
  balloon.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.5f, .offset = {0.0f, 1.9f}, .isTrigger = true});
  balloon.Add<BalloonController>();
}

void AddCampFire(Object& root, const RoadLine& line, float x) {
  Object& fire = Child(root, "Camp Fire", {x, line.HeightAt(x)});
  Picture(fire, "carrace/cr_campfire", 3);
  fire.Add<CampFire>();
}

}  // namespace

// The map's name is part of the picture names, so a new map needs both pictures: city gives
// carrace/cr_road_city_top and carrace/cr_road_city_fill.
RoadLook RoadLookOf(const std::string& map) { return {"carrace/cr_road_" + map + "_top", "carrace/cr_road_" + map + "_fill"}; }

// Before the first point and after the last the road goes on level, and without points it lies at
// 0. In between, each stretch that covers x is asked and the highest answer wins. That matters at
// a cliff: with points (10, 0) and (10, 3), things at x 10 stand at 3, on top.
float RoadLine::HeightAt(float x) const {
  if (points.empty()) return 0.0f;
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;
  float best = -1e9f;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    glm::vec2 a = points[i], b = points[i + 1];
    if (x < a.x || x > b.x) continue;
    float y = b.x - a.x < 1e-6f ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    best = std::max(best, y);
  }
  return best;
}

// Gives nothing when the road is missing, has fewer than two points or holds a point that is not a
// pair of numbers, so the code that builds the road can count on at least one stretch.
std::optional<engine::Template> LevelTemplate(const json& data, const std::string& map) {
  if (!data.is_object() || !data.contains("road") || !data["road"].is_array() || data["road"].size() < 2) {
    engine::log::Error("a level of {} has no road", map);
    return std::nullopt;
  }
  std::vector<glm::vec2> points;
  for (const auto& p : data["road"]) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      engine::log::Error("a level of {} has a road point that is not two numbers", map);
      return std::nullopt;
    }
    points.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  RoadLine line(std::move(points));
  const float floor = data.value("floor", -12.0f);
  const json objects = data.value("objects", json::array());
  RoadLook look = RoadLookOf(map);
  // The floors of pits that hold water show no road.
  std::vector<glm::vec2> underWater;
  // The water has to be known before the road is laid, so the objects are gone through once here
  // and again when the template runs. Each entry has to be a json object, as value() throws on
  // other types.
  for (const auto& o : objects) {
    std::string kind = o.value("kind", "");
    if (kind == "water" || kind == "ferry") underWater.emplace_back(o.value("from", 0.0f), o.value("to", 0.0f));
  }
  // Everything is captured by value, because the template is called after this function has
  // returned.
  return [line, floor, objects, look, underWater](Object& root) {
    AddRoad(root, line, floor, look, underWater);
    AddStartWall(root, line);
    // Local to one run of the template, so the numbering starts anew for each level built.
    int coins = 0, balloons = 0;
    for (const auto& o : objects) {
      const std::string kind = o.value("kind", "");
      const float x = o.value("x", 0.0f);
      if (kind == "coins") AddCoins(root, line, o, coins);
      else if (kind == "fuel") AddFuel(root, line, x);
      else if (kind == "bubble") AddBubble(root, line, x);
      else if (kind == "flag") AddFlag(root, line, x);
      else if (kind == "water" || kind == "fire" || kind == "sticks") AddTrap(root, line, o);
      else if (kind == "lift") AddLift(root, line, o);
      else if (kind == "ferry") AddFerry(root, line, o);
      else if (kind == "cone") AddCone(root, line, x);
      else if (kind == "log") AddDroppingLog(root, line, x);
      else if (kind == "balloon") AddBalloon(root, line, o, balloons);
      else if (kind == "campfire") AddCampFire(root, line, x);
      else engine::log::Warning("a level thing of an unknown kind '{}' is left out", kind);
    }
  };
}

std::optional<engine::Template> BackgroundTemplate(const json& data) {
  if (!data.is_object()) return std::nullopt;
  struct Layer {
    std::string sprite;
    float speedRatio;
    int order;
    float bottom;
  };
  std::vector<Layer> layers;
  // Left out values get defaults that still draw: order -10 is below the 10 that SetPlayerLayer
  // gives a car moved to this same Background layer, so the car stays in front of the backdrop.
  for (const auto& l : data.value("layers", json::array())) {
    layers.push_back({l.value("sprite", ""), l.value("speedRatio", 1.0f), l.value("order", -10), l.value("bottom", 0.0f)});
  }
  // A backdrop without layers counts as missing, and the caller gets nothing instead of a template
  // that builds an empty object.
  if (layers.empty()) return std::nullopt;
  return [layers](Object& root) {
    for (const Layer& layer : layers) {
      Object& holder = root.CreateChild("Layer " + layer.sprite);
      // The picture sits on a child and the scrolling on its holder, which is handed the tile and
      // the layer's own speed.
      Object& tile = holder.CreateChild("Tile");
      Picture(tile, layer.sprite, layer.order, "Background");
      holder.Add<ScrollingBackground>(ScrollingBackground::Settings{
          .speedRatio = layer.speedRatio, .backgroundAlignment = ScrollingBackground::BackgroundAlignmentMode::Top, .tileObjects = {engine::Ref(tile)}, .bottom = layer.bottom});
    }
  };
}

}  // namespace car_race
