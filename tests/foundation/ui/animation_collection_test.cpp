// Reward icons flying into their counter, the attention pump, and a world point on a canvas.
#include "foundation/ui/rewards/animation_collection.h"

#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/render/camera.h"

namespace foundation {
namespace {

using engine::Object;

// Checks how reward icons fly from one point to another, how a button is pumped for attention and
// how a world point maps onto a canvas. Each test starts with a canvas holding a hidden coin to
// copy and a counter to hit, then steps the engine and reads positions, scales and angles at
// chosen moments. The first flight test measures its moments from a tick count that it zeroes for
// each case, while the pump test keeps a count of its own.
class AnimationCollectionTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    hud = &Hud();
    coin = &engine::MakeImage(hud->object(), "ui/icon_coin", "Coin").object();
    coin->SetActive(false);
    counter = &engine::MakeImage(hud->object(), "ui/counter_coins", "Counter").object();
    counter->Get<engine::RectTransform>()->Place(engine::Anchor::TopRight, {-40, -40});
    engine->Tick();
  }

  /// The flying copies under the canvas: every child named after the icon but the icon itself.
  std::vector<Object*> Copies() const {
    std::vector<Object*> out;
    for (size_t i = 0; i < hud->object().childCount(); ++i) {
      Object& c = hud->object().child(i);
      // The icon shares its name with its copies, so it is told apart by address. A copy already
      // asked to go may still be listed as a child, and counts as gone.
      if (&c != coin && c.name() == "Coin" && !c.destroyRequested()) out.push_back(&c);
    }
    return out;
  }

  // Runs on to a time measured from when elapsed was last zero, at 60 ticks a second. Rounding the
  // total rather than each step keeps errors from adding up: from 0.58 to 0.85 is tick 35 to tick
  // 51, so 16 ticks.
  void Until(double seconds) {
    engine->RunTicks(static_cast<int>(seconds * 60 + 0.5) - elapsed);
    elapsed = static_cast<int>(seconds * 60 + 0.5);
  }

  engine::Canvas* hud = nullptr;
  Object* coin = nullptr;
  Object* counter = nullptr;
  int elapsed = 0;
  const glm::vec3 from{400, 300, 0};
  const glm::vec3 to{1500, 900, 0};
};

TEST_F(AnimationCollectionTest, AtMostFiveIconsFlyOneByOneIntoTheCounterWhichBouncesAsEachLands) {
  struct Case {
    int amount;
    float delay;
    size_t copies;
  };
  for (Case c : {Case{1, 0.0f, 1}, Case{12, 0.0f, 5}, Case{3, 0.5f, 3}, Case{0, 0.0f, 0}, Case{-4, 0.0f, 0}}) {
    SCOPED_TRACE(c.amount);
    elapsed = 0;
    AnimationCollection::Animate(*coin, hud->object(), c.amount, from, to, counter, c.delay);
    auto copies = Copies();
    ASSERT_EQ(copies.size(), c.copies);
    // With no copies, back() would have nothing to return and copies - 1 would wrap round to a
    // huge number, as size_t has no negatives.
    if (copies.empty()) continue;
    for (Object* o : copies) EXPECT_FALSE(o->activeSelf()) << "made hidden";
    Until(1.0 / 60);
    for (Object* o : copies) {
      EXPECT_TRUE(o->activeSelf()) << "all shown together at the start";
      EXPECT_NEAR(o->transform().position().x, from.x, 0.01f);
      EXPECT_NEAR(o->transform().position().y, from.y, 0.01f);
    }
    // Copies leave 0.15 s apart once the delay is over: of twelve coins the fifth and last leaves
    // at 0.6, and of three with a delay of 0.5 the last leaves at 0.8.
    const double last = c.delay + 0.15 * (c.copies - 1);
    Until(last - 0.02);
    EXPECT_NEAR(copies.back()->transform().position().x, from.x, 0.01f) << "the last has not left yet";
    Until(last + 0.25);
    EXPECT_GT(copies.back()->transform().position().x, from.x + 1.0f) << "and then it has";
    EXPECT_LT(copies.back()->transform().localScale().x, 1.0f) << "shrinking as it goes";
    Until(last + 0.5);
    EXPECT_NEAR(copies.back()->transform().position().x, to.x, 0.01f) << "it lands on the counter";
    EXPECT_NEAR(copies.back()->transform().position().y, to.y, 0.01f);
    EXPECT_NEAR(copies.back()->transform().localScale().x, 0.7f, 1e-4f);
    Until(last + 0.53);
    EXPECT_GT(counter->transform().localScale().x, 1.03f) << "the counter bounces as it lands";
    Until(last + 0.57);
    EXPECT_FALSE(copies.back()->activeSelf()) << "hidden once landed";
    Until(last + 0.7);
    EXPECT_TRUE(Copies().empty()) << "and gone";
    EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1.0f);
  }
}

TEST_F(AnimationCollectionTest, TheFlightDipsToTheSideBeforeItTurnsForTheCounter) {
  struct Case {
    glm::vec3 d;
    glm::vec2 control;
  };
  // The control point lies 35 to the side for 100 travelled. Flights to the left and to the right
  // both bend downwards, so the side is not simply the direction given a quarter turn.
  for (Case c : {Case{{100, 0, 0}, {0, -35}}, Case{{-100, 0, 0}, {0, -35}}, Case{{0, 100, 0}, {-35, 0}},
                 Case{{0, -100, 0}, {35, 0}}, Case{{100, 100, 0}, {35, -35}}}) {
    glm::vec3 s{10, 20, 3};
    glm::vec3 cp = AnimationCollection::FlightControlPoint(s, s + c.d);
    EXPECT_NEAR(cp.x - s.x, c.control.x, 1e-4f) << c.d.x << "," << c.d.y;
    EXPECT_NEAR(cp.y - s.y, c.control.y, 1e-4f) << c.d.x << "," << c.d.y;
    EXPECT_EQ(cp.z, s.z);
  }
  glm::vec3 s{0, 0, 0}, e{100, 0, 0};
  EXPECT_LT(AnimationCollection::FlightPoint(s, e, 0.3f).y, -5.0f) << "a flight to the right dips below";
  EXPECT_EQ(AnimationCollection::FlightPoint(s, e, 0.0f), s);
  EXPECT_EQ(AnimationCollection::FlightPoint(s, e, 1.0f), e);
}

TEST_F(AnimationCollectionTest, AnIconWithNoWidthFliesAtHalfItsDrawnSize) {
  coin->Get<engine::RectTransform>()->SetSizeDelta({0, 65});
  // With no counter to bounce, the flight must still finish: the second copy leaves at 0.15 and
  // lands at 0.65, inside the one second run below.
  AnimationCollection::Animate(*coin, hud->object(), 2, from, to, nullptr, 0);
  for (Object* o : Copies()) EXPECT_EQ(o->Get<engine::RectTransform>()->sizeDelta(), glm::vec2(32.5f, 32.5f));
  engine->RunSeconds(1.0);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(AnimationCollectionTest, ThePumpSwellsAndWobblesThenRestsAndStopsAfterItsCount) {
  Object& button = engine::MakeButton(hud->object(), "ui/button_play", nullptr, "Play").object();
  button.transform().SetLocalScale(0.6f);
  engine::tween::ScaleTo(button.transform(), 2.0f, 5.0f);
  auto& host = scene().Create("Host").Add<engine::testing::Journaled>(journal);
  engine::RoutineHandle pumping = host.StartRoutine(AnimationCollection::PumpAndRotate(button, 2));
  // No tick has passed since the routine started, so the tween must be stopped and the scale put
  // to 1 before StartRoutine returns. The 0.6 set earlier is not kept.
  EXPECT_EQ(button.transform().localScale().x, 1.0f) << "what ran on it stops; it starts from its own size";

  // Marks a value that is not checked at that moment; 99 is well away from the scales and angles
  // expected below.
  constexpr float kAny = 99;
  struct Sample {
    double at;
    float scale;
    float angle;
  };
  auto angle = [&] {
    float a = button.transform().localAngle();
    return a > 180 ? a - 360 : a;
  };
  // Two swells of 0.35 s each way over 1.4 s; the wobble goes to -5, swings to +5 and back three
  // times, and settles; then three seconds' rest before the second pump.
  int t = 0;
  // The second pump repeats the first three seconds later, counted from start to start: the peak
  // at 0.35 comes again at 3.35, and the end at 1.4 comes again at 4.4.
  for (Sample s : {Sample{0.1, kAny, -5}, Sample{0.3, kAny, 5}, Sample{0.35, 1.1f, kAny}, Sample{0.7, 1.0f, kAny},
                   Sample{1.05, 1.1f, kAny}, Sample{1.3, kAny, -5}, Sample{1.4, 1.0f, 0}, Sample{2.5, 1.0f, 0},
                   Sample{3.35, 1.1f, kAny}, Sample{4.4, 1.0f, 0}}) {
    int ticks = static_cast<int>(s.at * 60 + 0.5);
    engine->RunTicks(ticks - t);
    t = ticks;
    if (s.scale != kAny) {
      EXPECT_NEAR(button.transform().localScale().x, s.scale, 2e-3f) << s.at;
    }
    if (s.angle != kAny) {
      EXPECT_NEAR(angle(), s.angle, 0.05f) << s.at;
    }
  }
  EXPECT_TRUE(pumping.running());
  engine->RunSeconds(2.0);
  EXPECT_FALSE(pumping.running()) << "done after its last rest";
  EXPECT_EQ(button.transform().localScale().x, 1.0f);
}

TEST_F(AnimationCollectionTest, AWorldPointIsPlacedFromTheCanvasCentre) {
  Object& cam = scene().Create("Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<engine::Camera>();
  // A world unit comes out as 100 canvas units with this camera, and the depth is dropped to 0.
  glm::vec3 p = AnimationCollection::WorldToCanvasPoint(*hud, {4.8f, -2.7f, 0});
  EXPECT_NEAR(p.x, 480.0f, 0.01f);
  EXPECT_NEAR(p.y, -270.0f, 0.01f);
  EXPECT_EQ(p.z, 0.0f);
}

}  // namespace
}  // namespace foundation
