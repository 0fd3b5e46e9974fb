// The real world providers: flat and 3D colliders seen through the main camera.
#include "input_fixture.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using testing::InputTest;
using testing::Journal;
using testing::Recorder;

// The camera looks along +z from z = -10 and shows 100 logical pixels to the world unit, so the
// screen point (960 + 100x, 540 + 100y) looks at the world point (x, y) under an orthographic camera.
class ColliderHitsTest : public InputTest {
 protected:
  void SetUp() override {
    Screen::SetOutputSize({1920, 1080});
    engine.AddSystem<PhysicsSystem>();
    InputTest::SetUp();
  }

  void AddCamera(Scene& s, bool perspective) {
    Object& o = s.Create("Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition({0, 0, -10});
    Camera::Settings c;
    if (perspective) c.projection = Camera::Projection::Perspective;
    camera = &o.Add<Camera>(c);
  }
  Object& Flat(Scene& s, const std::string& name, glm::vec3 at, glm::vec2 size = {1, 1},
               const char* layer = "Default", int order = 0, Object* parent = nullptr) {
    Object& o = s.Create(name, parent);
    o.transform().SetPosition(at);
    o.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = size});
    o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sortingLayer = layer, .sortingOrder = order});
    return o;
  }
  Object& Box3D(Scene& s, const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1)) {
    Object& o = s.Create(name);
    o.transform().SetPosition(at);
    o.Add<BoxCollider3D>(BoxCollider3D::Settings{.size = size});
    return o;
  }
  std::vector<std::string> HitNames(glm::vec2 screen) {
    std::vector<std::string> out;
    for (auto& h : Input::RaycastAll(screen)) out.push_back(h.object->name());
    return out;
  }

  Camera* camera = nullptr;
};

TEST_F(ColliderHitsTest, UnderAnOrthographicCameraSortingDecidesThenDepth) {
  Build([&](Scene& s) {
    AddCamera(s, false);
    Flat(s, "Street", {0, 0, 1}, {4, 4}, "Street", 0);
    Flat(s, "Far", {0, 0, 5}, {4, 4}, "Props", 3);
    Flat(s, "Near", {0, 0, 2}, {4, 4}, "Props", 3);
    Flat(s, "Order", {0, 0, 9}, {4, 4}, "Props", 4);
    Box3D(s, "Crate", {0, 0, 0});  // no renderer: the default layer, below the street
    // A character sorted as one: its parts' own layers do not lift it, their orders sort them inside it.
    Object& body = s.Create("Body");
    body.Add<SortingGroup>(SortingGroup::Settings{.sortingLayer = "Props", .sortingOrder = 2});
    Flat(s, "Arm", {0, 0, 1}, {1, 1}, "Effects", 9, &body);
    Flat(s, "Leg", {0, 0, 8}, {1, 1}, "Effects", 1, &body);
    Flat(s, "Squashed", {0, 0, 0}, {4, 4}, "UI", 0).transform().SetLocalScale({0, 1, 1});
    Flat(s, "Unseen", {0, 0, 0}, {4, 4}, "UI", 0).SetLayer(3);
  });
  camera->settings.cullingMask = ~(1u << 3);
  EXPECT_EQ(HitNames({960, 540}), (std::vector<std::string>{"Order", "Near", "Far", "Arm", "Leg", "Street", "Crate"}));
  EXPECT_EQ(HitNames({960 + 150, 540}), (std::vector<std::string>{"Order", "Near", "Far", "Street"}));
  EXPECT_EQ(HitNames({960 + 250, 540}), std::vector<std::string>{});
}

TEST_F(ColliderHitsTest, UnderAPerspectiveCameraDistanceDecidesAndFlatThingsCountAtTheirOwnDepth) {
  // One ray from the eye at z = -10 through the world point (1, 0, 0) meets (1.5, 0, 5) and (2, 0, 10).
  Build([&](Scene& s) {
    AddCamera(s, true);
    Flat(s, "Near", {1, 0, 0}, {0.2f, 0.2f}, "Background", 0);
    Box3D(s, "Crate", {1.5f, 0, 5}, glm::vec3(0.2f));
    Flat(s, "Far", {2, 0, 10}, {0.2f, 0.2f}, "UI", 9);
    Flat(s, "Beside", {1, 0, 10}, {0.2f, 0.2f}, "UI", 9);  // straight behind Near in the world, not on the ray
  });
  glm::vec2 at = glm::vec2(camera->WorldToScreenPoint({1, 0, 0}));
  EXPECT_EQ(HitNames(at), (std::vector<std::string>{"Near", "Crate", "Far"}));
  auto hits = Input::RaycastAll(at);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[2].worldPosition.x, 2.0f, 1e-3);
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(ColliderHitsTest, PressesAndTheRawChannelReachRealColliders) {
  Build([&](Scene& s) {
    AddCamera(s, false);
    Flat(s, "Duck", {0, 0, 0}, {2, 2}, "Props").Add<Recorder>(journal);
    Box3D(s, "Ball", {4, 0, 0}).Add<Recorder>(journal);
  });
  Tap({960, 540});
  Tap({960 + 400, 540});
  Journal presses;
  for (auto& j : Take()) {
    if (j.ends_with("Down") || j.ends_with("Click") || j.ends_with("MousePressed")) presses.push_back(j);
  }
  EXPECT_EQ(presses, (Journal{"Duck:MousePressed", "Duck:Down", "Duck:Click", "Ball:MousePressed", "Ball:Down",
                              "Ball:Click"}));
  EXPECT_FALSE(Input::IsPointerOverInterface());
}

TEST_F(ColliderHitsTest, TargetsGiveTheCollidersRectanglesInWindowPixels) {
  Build([&](Scene& s) {
    AddCamera(s, false);
    Flat(s, "Duck", {-2, 1, 0}, {2, 1}).Add<Recorder>(journal);
    Box3D(s, "Ball", {3, 0, 0}).Add<Recorder>(journal);
    Flat(s, "Covered", {3, 0, 0}, {0.5f, 0.5f}, "Background").Add<Recorder>(journal);  // under the ball
    Flat(s, "Offscreen", {30, 0, 0}).Add<Recorder>(journal);
    Flat(s, "Kerb", {-2, -3, 0}, {2, 1});  // nothing answers a press on it
  });
  auto targets = input->Targets();
  ASSERT_EQ(targets.size(), 2u);
  // The window is 960 x 540, half the logical screen.
  EXPECT_EQ(targets[0].path, "Duck");
  EXPECT_NEAR(targets[0].centre.x, (960 - 200) / 2.0f, 0.01);
  EXPECT_NEAR(targets[0].centre.y, (1080 - 540 - 100) / 2.0f, 0.01);
  // Flat bounds carry the physics' thin skin around every polygon: a pixel or so.
  EXPECT_NEAR(targets[0].size.x, 100.0f, 1.5);
  EXPECT_NEAR(targets[0].size.y, 50.0f, 1.5);
  EXPECT_EQ(targets[1].path, "Ball");
  EXPECT_NEAR(targets[1].size.x, 50.0f, 0.01);
}

// A pressable thing drawn smaller than a finger takes presses a finger's breadth round its
// centre, and the driver gives it that size; a thing nothing answers stays as it is drawn.
TEST_F(ColliderHitsTest, ASmallPressableThingTakesAFingersWorthOfPresses) {
  Build([&](Scene& s) {
    AddCamera(s, false);
    Flat(s, "Nail", {0, 0, 0}, {0.3f, 0.3f}).Add<Recorder>(journal);
    Flat(s, "Pebble", {4, 0, 0}, {0.3f, 0.3f});
  });
  // 40 logical pixels right of the nail's centre: outside its picture, inside a fingertip.
  EXPECT_EQ(HitNames({960 + 40, 540}), std::vector<std::string>{"Nail"});
  EXPECT_TRUE(HitNames({960 + 50, 540}).empty());
  EXPECT_TRUE(HitNames({960 + 400 + 40, 540}).empty()) << "nothing answers the pebble";
  Tap({960 + 40, 540 - 40});
  Journal presses;
  for (auto& j : Take())
    if (j.ends_with("Click")) presses.push_back(j);
  EXPECT_EQ(presses, Journal{"Nail:Click"});
  auto targets = input->Targets();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_NEAR(targets[0].size.x, kFingerPixels / 2.0f, 0.01) << "the window is half the logical screen";
  EXPECT_NEAR(targets[0].size.y, kFingerPixels / 2.0f, 0.01);
}

}  // namespace
}  // namespace engine
