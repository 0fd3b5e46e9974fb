// A small race drawn with the baked sheets: a three-lane road running to the horizon under the
// sky, a toy car of rounded boxes and wheels seen from behind by a chase camera, coins and beach
// balls as billboards, trees along the verge, and a coin counter drawn over it all by an
// interface camera. The shot is left in the build folder (shots/race.png) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "../core/test_support.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/asset_store.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/chase_camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"

namespace engine::testing {
namespace {

// The race camera's mask leaves this layer out and the interface camera's mask holds nothing else,
// so an object is drawn by one of the two according to its layer.
constexpr int kUiLayer = 5;

std::string Show(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
// The road, the coins, the balls and the driver all use this width, so the lanes they mean stay
// the same: centres at x -2.4, 0 and 2.4.
constexpr float kLane = 2.4f;
constexpr float kRoadLength = 400.0f;

// Drives the car down the road at a steady speed, easing from the middle lane to the right one.
class Driver : public Component {
 public:
  float speed = 9.0f;

 private:
  // Works from the engine's clock alone, so equal runs put the car in equal places, which the
  // comparison of two races relies on.
  void Tick() override {
    glm::vec3 p = transform().position();
    float t = static_cast<float>(Time::time());
    // The wanted x stays 0 until 0.3 s, is halfway at 0.8 s (1.2) and reaches the right lane's 2.4
    // at 1.3 s.
    float lane = kLane * glm::smoothstep(0.3f, 1.3f, t);
    // A sideways speed in proportion to the distance still to go, so the car trails the wanted x
    // and eases in: 1.2 units off gives 0.72 units a second.
    float steer = (lane - p.x) * 0.6f;
    p += glm::vec3(steer, 0.0f, speed) * Time::delta();
    transform().SetPosition(p);
    // Turns the nose along the path actually driven: 0.72 sideways against 9 forwards is a yaw of
    // about 4.6 degrees.
    transform().SetRotation(glm::angleAxis(std::atan2(steer, speed), glm::vec3(0, 1, 0)));
  }
};

// The place and angles are relative to the parent, so a part follows whatever moves its parent.
// The new object is returned so that further parts can hang from it, as the hubs do from the
// wheels.
Object& Part(Scene& scene, Object& parent, const char* name, Mesh mesh, glm::vec3 at, glm::vec3 euler = {}) {
  Object& o = scene.Create(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalEuler(euler);
  o.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(std::move(mesh))});
  return o;
}

void AddSky(Object& camera) {
  Sky::Settings s;
  // The numbers are yaw, elevation and width; a negative yaw puts a picture left of straight
  // ahead. One cloud picture serves twice, at 40 and at -52.
  s.far = {{"town/sky_sun", -15.0f, 11.5f, 7.0f},
           {"town/cloud_1", -30.0f, 10.0f, 12.0f},
           {"town/cloud_3", 16.0f, 14.0f, 16.0f},
           {"town/cloud_2", 40.0f, 9.0f, 9.0f},
           {"town/cloud_2", -52.0f, 7.0f, 8.0f}};
  s.bands = {{.sprite = "town/hills_far", .repeats = 7, .bottom = -1.5f, .height = 7.0f, .yaw = 10.0f},
             {.sprite = "town/hills_near", .repeats = 9, .bottom = -1.5f, .height = 3.5f}};
  camera.Add<Sky>(s);
}

void AddGround(Scene& scene) {
  Object& grass = scene.Create("Grass");
  // Just below the road's height of 0, so the two flat surfaces do not compete for the same depth
  // and flicker.
  grass.transform().SetPosition({0, -0.02f, kRoadLength * 0.5f - 20.0f});
  grass.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Plane({600, kRoadLength + 40}, Color::Hex(0x9ED366)))});
  Object& road = scene.Create("Road");
  road.transform().SetPosition({0, 0, -10});
  road.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Road({.length = kRoadLength, .laneWidth = kLane}))});
}

// Everything hangs from one object at road level, so the driver moves and turns the whole car by
// moving that one. The car faces +z, which puts its rear parts at negative z.
Object& AddCar(Scene& scene) {
  Object& car = scene.Create("Car");
  car.transform().SetPosition({0, 0, 0});
  const Color coral = Color::Hex(0xFF6B5E), cream = Color::Hex(0xFFF6E5), glass = Color::Hex(0xBFEAF8);
  const Color tyre = Color::Hex(0x4A3D5C), sun = Color::Hex(0xFFD04A);
  Object& shadow = scene.Create("Shadow", &car);
  // Lifted a little off the road for the same reason that the grass is sunk below it.
  shadow.transform().SetLocalPosition({0, 0.02f, -0.1f});
  shadow.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Plane({2.3f, 3.6f})), .sprite = "town/shadow_soft",
                                                  .lit = false, .seeThrough = true});
  Part(scene, car, "Body", Mesh::Box({1.7f, 0.62f, 2.9f}, coral, 0.26f), {0, 0.62f, 0});
  Part(scene, car, "Cabin", Mesh::Box({1.36f, 0.62f, 1.45f}, coral, 0.3f), {0, 1.12f, -0.2f});
  // The cabin's back face is at -0.2 - 1.45 / 2 = -0.925; centred at -0.92 and 0.1 thick, the pane
  // stands out of it by about 0.045.
  Part(scene, car, "RearWindow", Mesh::Box({1.02f, 0.36f, 0.1f}, glass, 0.05f), {0, 1.15f, -0.92f});
  Part(scene, car, "Bumper", Mesh::Box({1.6f, 0.2f, 0.26f}, cream, 0.1f), {0, 0.38f, -1.44f});
  for (float side : {-1.0f, 1.0f}) {
    Part(scene, car, "TailLight", Mesh::Box({0.3f, 0.16f, 0.08f}, sun, 0.06f), {side * 0.56f, 0.74f, -1.45f});
    for (float end : {-1.0f, 1.0f}) {
      // The height of the centre equals the radius, 0.38, so the wheel just touches the road. The
      // quarter turn about z lays the cylinder's axis across the car.
      Object& wheel = Part(scene, car, "Wheel", Mesh::Cylinder(0.38f, 0.34f, tyre, 28), {side * 0.78f, 0.38f, end * 0.95f},
                           {0, 0, 90});
      // Slightly longer than the wheel (0.36 against 0.34), so it shows 0.01 proud on each side.
      // It needs no turn of its own because it takes the wheel's.
      Part(scene, wheel, "Hub", Mesh::Cylinder(0.17f, 0.36f, cream, 20), {0, 0, 0});
    }
  }
  car.Add<Driver>();
  return car;
}

void AddTrack(Scene& scene) {
  for (int i = 0; i < 14; ++i) {
    float z = 14.0f + 5.0f * static_cast<float>(i);
    // Whole-number division keeps three coins in a row in one lane: i 0 to 2 give lane -1, 3 to 5
    // the middle, 6 to 8 the right, then it starts again at the left.
    int lane = (i / 3) % 3 - 1;
    Object& coin = scene.Create("Coin");
    coin.transform().SetPosition({static_cast<float>(lane) * kLane, 0.75f, z});
    coin.transform().SetLocalScale(1.3f);
    coin.Add<Billboard>(Billboard::Settings{.sprite = "ui/icon_coin"});
  }
  for (int i = 0; i < 5; ++i) {
    Object& ball = scene.Create("Ball");
    // The factor -1 runs the lanes the other way from the coins: right, middle, left, then right
    // and middle again.
    ball.transform().SetPosition({static_cast<float>(i % 3 - 1) * kLane * -1.0f, 0.63f, 26.0f + 17.0f * static_cast<float>(i)});
    ball.Add<Billboard>(Billboard::Settings{.sprite = "toys/ball_beach"});
  }
  for (int i = 0; i < 24; ++i) {
    float side = i % 2 == 0 ? -1.0f : 1.0f;
    Object& tree = scene.Create("Tree");
    // i / 2 gives both trees of a pair the same z: 4 and 5 both stand at 4 + 9 * 2 = 22, on
    // opposite sides. i % 3 varies the distance from the road between 7 and 9.
    tree.transform().SetPosition({side * (7.0f + static_cast<float>(i % 3)), 0.0f, 4.0f + 9.0f * static_cast<float>(i / 2)});
    tree.transform().SetLocalScale(1.6f);
    // i % 4 == 1 picks odd numbers only, so the tall trees all stand on the right, at every other
    // place there.
    tree.Add<Billboard>(Billboard::Settings{.sprite = i % 4 == 1 ? "town/tree_tall" : "town/tree_round"});
  }
}

void AddHud(Scene& scene) {
  Object& hud = scene.Create("HudCamera");
  hud.transform().SetPosition({0, 0, -10});
  // The higher depth draws this camera after the race. Clearing depth alone keeps the race's
  // colours while stopping its nearer surfaces from hiding the counter.
  hud.Add<Camera>(Camera::Settings{.clear = Camera::ClearMode::DepthOnly, .depth = 1, .cullingMask = 1u << kUiLayer});
  Object& counter = scene.Create("CoinCounter");
  counter.SetLayer(kUiLayer);
  counter.transform().SetPosition({-8.2f, 4.4f, 0});
  counter.transform().SetLocalScale(1.4f);
  counter.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "ui/icon_coin", .sortingLayer = "UI"});
}

// The chase camera takes the car as its target, so it can be added only once the car exists,
// although its object is made first.
void BuildRace(Scene& scene) {
  Object& camera = scene.Create("RaceCamera");
  camera.SetTag("MainCamera");
  camera.Add<Camera>(Camera::Settings{.projection = Camera::Projection::Perspective, .nearClip = 0.3f, .farClip = 600.0f,
                                      .cullingMask = ~(1u << kUiLayer)});
  AddSky(camera);
  AddGround(scene);
  Object& car = AddCar(scene);
  camera.Add<ChaseCamera>(ChaseCamera::Settings{.target = car});
  AddTrack(scene);
  AddHud(scene);
}

class RaceScene : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    store = std::make_shared<AssetStore>(PUDDLEWICK_BUILD_DIR "/assets");
    // A fatal failure here keeps the test body from running without its pictures.
    ASSERT_TRUE(store->Exists("art/town.atlas.json")) << "the sheets are baked with the build";
    std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
  }
  void TearDown() override {
    AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }

  // A fresh engine drives the race for a second and a half and draws it.
  PixelImage Race(glm::ivec2 size = {960, 540}) {
    // The engine lives only for this call, so no state passes from one race to the next; the store
    // is shared between them and outlives both. The picture is returned by value.
    Engine engine(ManualSettings());
    auto& render = engine.AddSystem<RenderSystem>(RenderSettings{.output = RenderSettings::Output::Offscreen, .size = size, .multisample = 4, .assets = store});
    // The fatal kind of check needs a function that returns nothing, so this one only records the
    // failure.
    EXPECT_TRUE(render.drawing());
    engine.RegisterScene("Race", BuildRace);
    engine.Start("Race");
    engine.RunSeconds(1.5);
    return render.ReadPixels();
  }

  std::shared_ptr<AssetStore> store;
};

TEST_F(RaceScene, DrawsARoadToTheHorizonTheSameEveryTime) {
  PixelImage shot = Race();
  // The checks below read pixels at fixed places, which an empty picture does not have.
  ASSERT_FALSE(shot.empty());
  shot.SavePng(PUDDLEWICK_BUILD_DIR "/shots/race.png");
  // Rows from the bottom: the road's grey-blue asphalt narrows towards the horizon, the sky is
  // blue above it and the grass green beside it.
  auto asphalt = [&](int row) {
    int n = 0;
    for (int x = 0; x < shot.width(); ++x) {
      Rgba8 p = shot.Get(x, row);
      // Counts a pixel whose red and green are close, whose blue is 9 to 44 above red and whose
      // brightness is middling. (120, 125, 140) counts; the grass's own colour, (158, 211, 102),
      // fails at once with green 53 above red.
      n += std::abs(p.r - p.g) < 16 && p.b - p.r > 8 && p.b - p.r < 45 && p.r > 100 && p.r < 200;
    }
    return n;
  };
  // Ratios between rows, not exact widths, show the narrowing: row 200 must hold less than half of
  // row 40's asphalt, and row 330 less than a quarter of row 200's.
  EXPECT_GT(asphalt(40), 500);
  EXPECT_GT(asphalt(40), 2 * asphalt(200));
  EXPECT_GT(asphalt(200), 4 * asphalt(330));
  Rgba8 sky = shot.Get(700, 530), grass = shot.Get(20, 250);
  EXPECT_TRUE(sky.b > 230 && sky.r < 210) << Show(sky);
  EXPECT_TRUE(grass.g > grass.r + 40 && grass.g > grass.b + 40) << Show(grass);
  PixelImage again = Race();
  EXPECT_TRUE(std::ranges::equal(shot.pixels(), again.pixels())) << "the same race gives the same bytes";
}

}  // namespace
}  // namespace engine::testing
