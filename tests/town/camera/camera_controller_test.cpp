// The town camera under a finger: taps against drags, the scroll range, the glide after a flick,
// scripted scrolls, the lock while a popup is open and a carried friend near a screen edge.
#include "characters/camera/camera_controller.h"

#include "../town_fixture.h"
#include "characters/drag/drag_drop_tracker.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "foundation/ui/i_clicable.h"

namespace town {
namespace {

// The centre of a 1920 by 1080 screen, the size the carrying test also counts with. With the
// camera at x 0 a press here lands on the box, and with the camera at x 20 it lands on the friend.
constexpr glm::vec2 kMiddle{960, 540};

class Tappable : public engine::Component, public foundation::IClicable {
 public:
  void Click() override { ++clicks; }
  int clicks = 0;
};

class CameraControllerTest : public testing::TownTest {
 protected:
  // The box reaches from x -2 to 2 and the friend from 19 to 21, so a press at the middle of the
  // screen meets one or the other depending on where the camera stands, never both.
  void SetUp() override {
    TownTest::SetUp();
    Build([this](engine::Scene& s) {
      engine::Camera& cam = AddMainCamera(s);
      camera = &cam.object().Add<CameraController>(CameraController::Settings{.m_camera = cam});
      engine::Object& box = s.Create("Box");
      box.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {4, 4}, .isTrigger = true});
      tappable = &box.Add<Tappable>();
      engine::Object& friendObject = s.Create("Friend");
      friendObject.transform().SetLocalPosition(20, 0);
      friendObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
      friendObject.Add<characters::DragDropTracker>();
    });
    // Wide enough that drags from 0 and the carry from 20 stay clear of the ends; tests about the
    // limits set a narrower range themselves.
    camera->SetMinMaxScroll(-50, 50);
  }
  float CameraX() const { return camera->transform().position().x; }
  void SetCameraX(float x) { camera->transform().SetLocalPosition({x, 0, -10}); }

  CameraController* camera = nullptr;
  Tappable* tappable = nullptr;
};

// The same rule as every other tap: never further from the press than the drag threshold, in
// any direction, even on the way back.
TEST_F(CameraControllerTest, OnlyAPressThatStaysWithinTheDragThresholdIsATap) {
  struct Case {
    std::vector<glm::vec2> path;
    bool tap;
  };
  // A move of exactly the threshold is still a tap and one pixel more is not. The diagonal case
  // ends about 9.9 pixels from the press, and the last case returns to the press point after 60
  // pixels, yet must not click.
  const float t = engine::kDragThreshold;
  for (const Case& c : {Case{{}, true}, Case{{{t, 0}}, true}, Case{{{-7, -7}}, true}, Case{{{t + 1, 0}}, false},
                        Case{{{-t - 1, 0}}, false}, Case{{{0, t + 1}}, false}, Case{{{60, 0}, {0, 0}}, false}}) {
    SetCameraX(0);
    // Clicks add up over the cases, so each case looks at the difference.
    int before = tappable->clicks;
    Down(kMiddle);
    glm::vec2 last = kMiddle;
    for (glm::vec2 step : c.path) Move(last = kMiddle + step);
    Up(last);
    glm::vec2 end = last - kMiddle;
    EXPECT_EQ(tappable->clicks - before, c.tap ? 1 : 0) << c.path.size() << " moves, ending at " << end.x << ", " << end.y;
    // Cases that turn into drags leave the street gliding; three seconds let it come to rest
    // before the next case puts the camera back over the box.
    engine->RunSeconds(3.0);
  }
}

TEST_F(CameraControllerTest, SettingTheRangePullsTheCameraIntoItAndTellsListeners) {
  std::vector<std::pair<float, float>> heard;
  // Added after SetUp has set its own range, so exactly one pair may be heard.
  camera->OnScrollRangeChange.Add([&](float min, float max) { heard.emplace_back(min, max); });
  // 12 is allowed by the old range of -50 to 50 but lies outside 0 to 10, so the new range has to
  // pull it to 10.
  SetCameraX(12);
  camera->SetMinMaxScroll(0, 10);
  EXPECT_FLOAT_EQ(CameraX(), 10);
  EXPECT_FLOAT_EQ(camera->MinX(), 0);
  EXPECT_FLOAT_EQ(camera->MaxX(), 10);
  EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{0.0f, 10.0f}}));
}

TEST_F(CameraControllerTest, TheStreetFollowsTheFingerThenGlidesSlowerUntilItStops) {
  SetCameraX(0);
  // The finger goes left, so the camera goes right: 300 pixels at 100 pixels a unit. The press
  // starts on the box, which is why the end of the test checks that nothing was clicked.
  Drag(kMiddle, kMiddle - glm::vec2(300, 0), 10);
  float released = CameraX();
  EXPECT_NEAR(released, 3.0f, 0.35f) << "300 pixels of finger are three world units";
  engine->RunSeconds(0.5);
  float glided = CameraX();
  EXPECT_GT(glided, released + 0.5f);
  engine->RunSeconds(0.5);
  // Compares two half seconds in a row: the second must cover less ground than the first.
  EXPECT_LT(CameraX() - glided, glided - released) << "the glide slows down";
  engine->RunSeconds(4.0);
  float rest = CameraX();
  engine->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(CameraX(), rest);
  EXPECT_EQ(camera->speed(), glm::vec3(0.0f));
  EXPECT_EQ(tappable->clicks, 0);
}

TEST_F(CameraControllerTest, DraggingNeverPassesTheRangeAndAGlideStopsShortOfItsEnd) {
  camera->SetMinMaxScroll(0, 4);
  SetCameraX(0);
  // 900 pixels would be nine units, so the drag itself runs into the end at 4.
  Drag(kMiddle, kMiddle - glm::vec2(900, 0), 10);
  EXPECT_FLOAT_EQ(CameraX(), 4.0f);
  SetCameraX(1);
  // From 1, 200 pixels bring the camera to about 3, and the glide must use up less than the one
  // unit left.
  Drag(kMiddle, kMiddle - glm::vec2(200, 0), 5);
  engine->RunSeconds(3.0);
  EXPECT_LT(CameraX(), 4.0f);
  EXPECT_GT(CameraX(), 3.0f);
}

TEST_F(CameraControllerTest, AScriptedScrollTakesItsTimeOrLongerWithTheGlidingEffect) {
  camera->SetMinMaxScroll(0, 100);
  struct Case {
    bool effect;
    double seconds;
  };
  // Both scrolls ask for 0.5 seconds. With the effect the callback comes after 2 seconds, without
  // it after 0.5; each is checked 0.1 seconds before and 0.05 seconds after its time.
  for (Case c : {Case{true, 2.0}, Case{false, 0.5}}) {
    SetCameraX(0);
    bool done = false;
    camera->ScrollTo(70, 0.5f, [&] { done = true; }, c.effect);
    engine->RunSeconds(c.seconds - 0.1);
    EXPECT_FALSE(done);
    EXPECT_LT(CameraX(), 70);
    engine->RunSeconds(0.15);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(CameraX(), 70);
  }
  SetCameraX(0);
  camera->ScrollTo(300, 0.2f);
  engine->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(CameraX(), 100) << "a scripted scroll stays in the range";
}

TEST_F(CameraControllerTest, WhileAPopupIsOpenNeitherDragsNorTapsDoAnything) {
  camera->UIStateHandler(true);
  SetCameraX(0);
  Drag(kMiddle, kMiddle - glm::vec2(300, 0), 5);
  Down(kMiddle);
  Up(kMiddle);
  EXPECT_FLOAT_EQ(CameraX(), 0);
  EXPECT_EQ(tappable->clicks, 0);
  camera->UIStateHandler(false);
  // The same press that did nothing a moment ago now clicks, so it was the lock that held it back.
  Down(kMiddle);
  Up(kMiddle);
  EXPECT_EQ(tappable->clicks, 1);
}

TEST_F(CameraControllerTest, ACarriedFriendScrollsTheStreetOnlyNearAnEdgeAfterASecond) {
  // Puts the friend under the middle of the screen, so the press picks it up.
  SetCameraX(20);
  Down(kMiddle);
  Move(kMiddle + glm::vec2(400, 0));
  EXPECT_FLOAT_EQ(CameraX(), 20) << "dragging a friend does not drag the street";
  // x 1824, near the right edge; the earlier move to 1360 was not near enough to scroll.
  glm::vec2 edge{0.95f * 1920, 540};
  Move(edge);
  engine->RunSeconds(0.9);
  EXPECT_FLOAT_EQ(CameraX(), 20);
  // 0.9 and 0.2 seconds make 1.1, just past the one second the finger has to wait at the edge.
  engine->RunSeconds(0.2);
  float moving = CameraX();
  EXPECT_GT(moving, 20);
  engine->RunTicks(10);
  // 0.05 * 1920 / 200 is 0.48 units a tick, so ten ticks move the street 4.8.
  EXPECT_NEAR(CameraX() - moving, 10 * 0.05f * 1920 / 200, 1e-3);
  Up(edge);
  EXPECT_EQ(tappable->clicks, 0);
  engine->RunSeconds(1.0);
  float after = CameraX();
  engine->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(CameraX(), after) << "a carry leaves no glide behind";
}

}  // namespace
}  // namespace town
